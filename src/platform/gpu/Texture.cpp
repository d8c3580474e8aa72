#include "platform/gpu/Texture.h"

#include "platform/codec/DecodeTask.h"
#include "platform/codec/Deflate.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/gpu/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Window.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

namespace mq::gpu {

namespace {

constexpr int LAST_MIPMAP_LEVEL = RootTexture::LAST_REDUCED_LEVEL;
/// The side of the block of pixels that gives one pixel of the last reduced copy.
constexpr int MIPMAP_BLOCK = 1 << LAST_MIPMAP_LEVEL;
/// Read back at a time to make the first reduced copy: even, so that each band halves on its own.
constexpr int MIPMAP_BAND_ROWS = 128;

/// How many reduced copies in a row, up to LAST_MIPMAP_LEVEL, take every pixel along this side from exactly two of
/// the level above, or from the only one. The driver's linear filter then weighs them equally, a rounded average of
/// the two, and those copies can be made here without the program that a software renderer compiles for its own
/// reduction.
int levelsHalvedEvenly(int side)
{
    int levels = 0;
    for (; levels < LAST_MIPMAP_LEVEL && (side == 1 || side % 2 == 0); ++levels)
        side = std::max(1, side / 2);
    return levels;
}

/// How many reduced copies of a picture of this size can be made here.
int levelsHalvedEvenly(int width, int height)
{
    return std::min(levelsHalvedEvenly(width), levelsHalvedEvenly(height));
}

/// The blocks of MIPMAP_BLOCK pixels that `area` touches, within a picture whose sides are multiples of the block.
Rectangle blocksOf(const Rectangle& area, int width, int height)
{
    const auto down = [](double value) { return std::floor(value / MIPMAP_BLOCK) * MIPMAP_BLOCK; };
    const auto up = [](double value) { return std::ceil(value / MIPMAP_BLOCK) * MIPMAP_BLOCK; };
    const double left = std::max(0.0, down(area.x));
    const double top = std::max(0.0, down(area.y));
    const double right = std::min(static_cast<double>(width), up(area.right()));
    const double bottom = std::min(static_cast<double>(height), up(area.bottom()));
    if (!(right > left && bottom > top))
        return {};
    return {left, top, right - left, bottom - top};
}

/// The rounded-up average of each of the four bytes of two pixels, as the driver blends two neighbours.
std::uint32_t average(std::uint32_t a, std::uint32_t b)
{
    return (a | b) - (((a ^ b) >> 1) & 0x7F7F7F7FU);
}

/// Rows of the next reduced copy of a picture whose sides halve evenly, from `firstRow` of `reduced` on, for `rows` of
/// the picture from `pictureRow` on (all, when negative): each pixel the average of its two neighbours in the upper row
/// with the average of its two in the lower, in that order, as the driver rounds them.
void halveInto(const BitmapData& picture, BitmapData& reduced, int firstRow = 0, int rows = -1, int pictureRow = 0)
{
    const int right = picture.width() > 1 ? 1 : 0;
    const int below = picture.height() > 1 ? 1 : 0;
    const int reducedRows = std::max(1, (rows < 0 ? picture.height() : rows) / 2);
    for (int y = 0; y < reducedRows; ++y) {
        const std::uint32_t* upper = picture.row(pictureRow + 2 * y * below);
        const std::uint32_t* lower = picture.row(pictureRow + 2 * y * below + below);
        std::uint32_t* out = reduced.row(firstRow + y);
        if (right == 0) {
            for (int x = 0; x < reduced.width(); ++x)
                out[x] = average(upper[0], lower[0]);
            continue;
        }
        // Pairs side by side, which the compiler takes several at a time: a page is millions of pixels.
        for (int x = 0; x < reduced.width(); ++x, upper += 2, lower += 2)
            out[x] = average(average(upper[0], upper[1]), average(lower[0], lower[1]));
    }
}

BitmapData halved(const BitmapData& picture, int rows = -1)
{
    BitmapData reduced(std::max(1, picture.width() / 2), std::max(1, picture.height() / 2));
    halveInto(picture, reduced, 0, rows);
    return reduced;
}

/// The first reduced copy and those after it, `levels` in all, or fewer when one is a single pixel; each made of the
/// top rows of the one before, `rows` of the first and half as many at each step (all, when negative), the rows below
/// left clear.
std::vector<BitmapData> copiesFrom(BitmapData first, int levels, int rows = -1)
{
    std::vector<BitmapData> copies;
    copies.push_back(std::move(first));
    while (static_cast<int>(copies.size()) < levels && std::max(copies.back().width(), copies.back().height()) > 1) {
        copies.push_back(halved(copies.back(), rows));
        rows = rows < 0 ? rows : rows / 2;
    }
    return copies;
}

/// How many reduced copies of the picture are made here: none for one that is a single pixel.
int copyLevelsOf(const BitmapData& picture)
{
    return std::max(picture.width(), picture.height()) == 1 ? 0 : levelsHalvedEvenly(picture.width(), picture.height());
}

/// As RootTexture::reducedCopiesOf(), of the top `rows` of a picture that is in the driver already; the rows below are
/// clear, as are those of its copies then: a page that takes a taller storage is reduced only where it has been drawn
/// on. The memory of the picture's rows goes back to the system a band at a time as they are reduced, so that the
/// first copy grows as the picture shrinks: a page's picture, its copies and its storage in the driver, tens of
/// megabytes each, are never all held at once.
std::vector<BitmapData> reducedCopiesGivingBack(BitmapData& picture, int rows)
{
    const int levels = copyLevelsOf(picture);
    if (levels == 0)
        return {};
    BitmapData first(std::max(1, picture.width() / 2), std::max(1, picture.height() / 2));
    for (int top = 0; top < rows; top += MIPMAP_BAND_ROWS) {
        const int band = std::min(MIPMAP_BAND_ROWS, rows - top);
        // A last odd row below others has no pair, and is left out as a reduction of all the rows leaves it out.
        if (band > 1 || top == 0)
            halveInto(picture, first, top / 2, band, top);
        picture.giveBackRowsAbove(top + band);
    }
    return copiesFrom(std::move(first), levels, rows / 2);
}

/// Lends the framebuffer binding to a level of a texture for `use`, and gives it back as it found it. Quads that wait
/// in the renderer go to their own target later, so they may stay queued.
template <class Use> void onLevel(unsigned texture, int level, const Use& use)
{
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    use();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
}

std::unordered_set<const RootTexture*>& livingRoots()
{
    // Never destroyed: textures held by other statics may go after it.
    static auto* roots = new std::unordered_set<const RootTexture*>;
    return *roots;
}

/// The storage of a shared page that nothing shows any more, kept for the next page: a software renderer touches every
/// byte of a texture's storage as it makes it, tens of milliseconds for a page, and a battle's pages are made while its
/// loading sign is up, in frames that should be as short as the others.
struct KeptStorage {
    unsigned name;
    int width;
    int height;
    int levels;
    /// Made ahead for one page, which asks for it; not taken by any other page that fits.
    bool isMadeAhead = false;
};
/// As many as a battle's pages: more would hold memory that the next battle does not take.
constexpr std::size_t MOST_KEPT_STORAGES = 4;

std::vector<KeptStorage>& keptStorages()
{
    // Never destroyed, as the roots: a page may go after it.
    static auto* kept = new std::vector<KeptStorage>;
    return *kept;
}

/// The oldest goes beyond MOST_KEPT_STORAGES.
void keep(const KeptStorage& storage)
{
    std::vector<KeptStorage>& kept = keptStorages();
    kept.push_back(storage);
    if (kept.size() > MOST_KEPT_STORAGES) {
        glDeleteTextures(1, &kept.front().name);
        kept.erase(kept.begin());
    }
}

std::int64_t pictureBytes(int width, int height, int levels)
{
    std::int64_t bytes = 0;
    for (int level = 0; level <= levels; ++level)
        bytes += std::int64_t{std::max(1, width >> level)} * std::max(1, height >> level) * 4;
    return bytes;
}

} // namespace

/// A picture packed away, and its pixels as they are unpacked ahead. The decoding threads touch only `data`.
struct RootTexture::Packed {
    struct Data {
        /// The picture until it is deflated, then the deflated bytes.
        BitmapData pixels;
        Bytes bytes;
        /// Unpacked by unpackAhead().
        BitmapData unpacked;
    };
    std::shared_ptr<Data> data = std::make_shared<Data>();
    /// Outside it the picture is clear.
    Rectangle drawnOn;
    std::shared_ptr<codec::DecodeTask> deflating;
    std::shared_ptr<codec::DecodeTask> inflating;
};

namespace {

/// The packed picture of that size, unpacked: its bytes written straight into the picture's own.
BitmapData unpacked(const Bytes& bytes, int width, int height)
{
    BitmapData pixels(width, height);
    const std::span<std::uint8_t> out(reinterpret_cast<std::uint8_t*>(pixels.pixels()),
                                      static_cast<std::size_t>(pixels.stride()) * height);
    if (!codec::inflateRawInto(bytes, out))
        throw Error(fmt::format("A packed picture of {}x{} does not unpack", width, height));
    return pixels;
}

} // namespace

Ref<RootTexture> Texture::fromBitmapData(BitmapData bitmap, double scale)
{
    return create<RootTexture>(bitmap.width(), bitmap.height(), scale, std::move(bitmap));
}

Ref<RootTexture> Texture::empty(int width, int height, double scale)
{
    return create<RootTexture>(width, height, scale);
}

Ref<RootTexture> Texture::drawnWhenNeeded(int width, int height, double scale, std::function<void(BitmapData&)> draw)
{
    const Ref<RootTexture> texture = create<RootTexture>(width, height, scale);
    texture->_draw = std::move(draw);
    Renderer::instance().uploadWhenIdle(texture);
    return texture;
}

Ref<RootTexture> Texture::withPixelsToCome(int width, int height, double scale, std::function<BitmapData()> arrive)
{
    const Ref<RootTexture> texture = create<RootTexture>(width, height, scale);
    texture->_arrive = [arrive = std::move(arrive)] { return RootTexture::Picture{arrive(), {}}; };
    return texture;
}

Ref<Texture> Texture::fromColor(double width, double height, std::uint32_t rgb, double alpha)
{
    const auto opacity = static_cast<std::uint32_t>(std::clamp(trunc32(alpha * 255 + 0.5), 0, 255));
    const Ref<Texture> texture = fromBitmapData(BitmapData(1, 1, opacity << 24 | (rgb & 0xFFFFFF)));
    texture->_width = width;
    texture->_height = height;
    texture->_content = {0, 0, width, height};
    return texture;
}

Ref<SubTexture> Texture::fromTexture(Ref<Texture> parent, const Rectangle& region,
                                     const std::optional<Rectangle>& frame)
{
    return create<SubTexture>(std::move(parent), region, frame);
}

RootTexture::RootTexture(int pixelWidth, int pixelHeight, double scale, BitmapData pixels)
    : _pixelWidth(pixelWidth), _pixelHeight(pixelHeight), _waiting(std::move(pixels)), _waitingArea(_waiting.rect())
{
    if (std::min(pixelWidth, pixelHeight) < 1 || std::max(pixelWidth, pixelHeight) > MAX_SIZE || !(scale > 0))
        throw Error(fmt::format("A texture cannot be {}x{} at scale {}", pixelWidth, pixelHeight, scale));
    _width = pixelWidth / scale;
    _height = pixelHeight / scale;
    _scale = scale;
    _root = this;
    _content = {0, 0, _width, _height};
    _rootArea = WHOLE_TEXTURE;
    livingRoots().insert(this);
}

RootTexture::~RootTexture()
{
    livingRoots().erase(this);
    release();
}

std::vector<const RootTexture*> RootTexture::living()
{
    return {livingRoots().begin(), livingRoots().end()};
}

std::int64_t RootTexture::driverBytes() const
{
    return _name ? pictureBytes(_pixelWidth, _pixelHeight, _storedLevels) : 0;
}

std::int64_t RootTexture::keptStorageBytes()
{
    std::int64_t bytes = 0;
    for (const KeptStorage& kept : keptStorages())
        bytes += pictureBytes(kept.width, kept.height, kept.levels);
    return bytes;
}

std::int64_t RootTexture::waitingBytes() const
{
    std::int64_t bytes = _waiting.width() > 0 ? pictureBytes(_waiting.width(), _waiting.height(), 0) : 0;
    for (const BitmapData& copy : _waitingCopies)
        bytes += pictureBytes(copy.width(), copy.height(), 0);
    return bytes;
}

std::int64_t RootTexture::waitingResidentBytes() const
{
    std::int64_t bytes = _waiting.residentBytes();
    for (const BitmapData& copy : _waitingCopies)
        bytes += copy.residentBytes();
    return bytes;
}

void RootTexture::uploadBitmapData(const BitmapData& bitmap, const std::optional<Rectangle>& area)
{
    const Rectangle part =
        bitmap.clipped(area.value_or(bitmap.rect()))
            .intersection({0, 0, static_cast<double>(_pixelWidth), static_cast<double>(_pixelHeight)});
    if (part.isEmpty() || _isDisposed)
        return;
    _uploadedPixels += trunc64(part.width * part.height);
    _isDrawnOn = true;

    // Quads that are already queued were meant to show the pixels as they are now.
    Renderer::instance().flush();
    if (_name) {
        transfer(bitmap, part);
        return;
    }
    drawWaitingPicture();
    _waitingCopies.clear();
    if (_waiting.width() == 0)
        _waiting = BitmapData(_pixelWidth, _pixelHeight);
    _waiting.copyPixels(bitmap, part, part.topLeft());
    _waitingArea = _waitingArea.united(part);
}

void RootTexture::copyPixels(const BitmapData& bitmap, const Rectangle& sourceArea, Point destination)
{
    const Rectangle from = bitmap.clipped(sourceArea);
    const Point shift{std::trunc(destination.x) - std::trunc(sourceArea.x),
                      std::trunc(destination.y) - std::trunc(sourceArea.y)};
    const Rectangle to = Rectangle{from.x + shift.x, from.y + shift.y, from.width, from.height}.intersection(
        {0, 0, static_cast<double>(_pixelWidth), static_cast<double>(_pixelHeight)});
    if (to.isEmpty() || _isDisposed)
        return;
    _uploadedPixels += trunc64(to.width * to.height);
    _isDrawnOn = true;

    Renderer::instance().flush();
    const Rectangle part{to.x - shift.x, to.y - shift.y, to.width, to.height};
    if (_name) {
        transfer(bitmap, part, to.topLeft());
        return;
    }
    drawWaitingPicture();
    _waitingCopies.clear();
    // Made here, a shared page's waiting picture is transparent everywhere else, and goes up whole, in one piece: its
    // pictures fill it. It grows as they arrive: its rows below wait in the same memory, untouched until drawn on, so
    // that growing copies nothing. Any other, as a cache's page, is mostly empty when it is sent: only what has been
    // drawn on goes up.
    if (_waiting.width() == 0) {
        _waiting = _isSharedPage ? BitmapData::withRoomToGrow(_pixelWidth, _pixelHeight, MAX_SIZE)
                                 : BitmapData(_pixelWidth, _pixelHeight);
        _waitingArea = _isSharedPage ? _waiting.rect() : Rectangle();
    }
    _waiting.copyPixels(bitmap, part, to.topLeft());
    _waitingArea = _waitingArea.united(to);
}

BitmapData RootTexture::pixelsIn(const Rectangle& area)
{
    const Rectangle whole{0, 0, static_cast<double>(_pixelWidth), static_cast<double>(_pixelHeight)};
    BitmapData pixels(trunc32(area.width), trunc32(area.height));
    const Rectangle inside = area.intersection(whole);
    if (inside.isEmpty() || _isDisposed)
        return pixels;
    const Point at{inside.x - std::trunc(area.x), inside.y - std::trunc(area.y)};
    if (!_name) {
        drawWaitingPicture();
        if (_waiting.width() > 0)
            pixels.copyPixels(_waiting, inside, at);
        return pixels;
    }
    // What is queued may draw into it.
    Renderer::instance().flush();
    BitmapData read(trunc32(inside.width), trunc32(inside.height));
    onLevel(_name, 0, [&] {
        glReadPixels(trunc32(inside.x), trunc32(inside.y), read.width(), read.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                     read.pixels());
    });
    if (inside == area)
        return read;
    pixels.copyPixels(read, read.rect(), at);
    return pixels;
}

void RootTexture::clear()
{
    Renderer::instance().flush();
    _isDrawnOn = true;
    _waitingCopies.clear();
    if (!_name) {
        _draw = {};
        _arrive = {};
        _packed.reset();
        _isAway = false;
        _waiting = {};
        _waitingArea = {};
        return;
    }
    clearStorage();
    // Its reduced copies are made again, of what is painted from now on, when a drawing next needs them.
    _paintedArea = {};
    _reducedLevels = 0;
}

void RootTexture::growTaller(int pixelHeight)
{
    // A packed picture grows as it would have, once unpacked.
    if (_packed)
        drawWaitingPicture();
    if (_draw || _arrive || pixelHeight < _pixelHeight || pixelHeight > MAX_SIZE)
        throw Error(fmt::format("A texture of {}x{} cannot grow to {} rows", _pixelWidth, _pixelHeight, pixelHeight));
    if (_name) {
        growStorage(pixelHeight);
    } else if (_waiting.width() > 0) {
        if (!_waiting.growTaller(pixelHeight)) {
            // Only what has been drawn on: the rest of a cache's page is clear, and copying it would take memory.
            BitmapData taller(_pixelWidth, pixelHeight);
            taller.copyPixels(_waiting, _waitingArea, _waitingArea.topLeft());
            _waiting = std::move(taller);
        }
        if (_waitingArea.height == _pixelHeight)
            _waitingArea = _waiting.rect();
    }
    _waitingCopies.clear();
    _pixelHeight = pixelHeight;
    _height = pixelHeight / _scale;
    _content = {0, 0, _width, _height};
}

void RootTexture::dispose()
{
    Renderer::instance().flush();
    _isDisposed = true;
    release();
}

unsigned RootTexture::bind(int reducedLevel)
{
    if (_isDisposed)
        throw Error("The texture has been disposed");
    _lastDrawnFrame = runtime::frameNumber();
    if (!_name)
        allocate();
    glBindTexture(GL_TEXTURE_2D, _name);
    const int level = std::clamp(reducedLevel, 0, LAST_MIPMAP_LEVEL);
    _deepestLevelDrawn = std::max(_deepestLevelDrawn, level);
    if (level > _reducedLevels)
        makeMipmaps(level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, level > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    return _name;
}

bool RootTexture::upload()
{
    if (_name || _isDisposed || _picturesAreOnPage || !runtime::Window::shown())
        return false;
    allocate();
    return true;
}

void RootTexture::uploadWhenShown()
{
    if (!_name && !_isDisposed)
        _waitsToBeShown = true;
}

void RootTexture::noteShown()
{
    if (std::exchange(_waitsToBeShown, false) && !_name && !_isDisposed)
        Renderer::instance().uploadWhenIdle(Ref<RootTexture>(this));
}

void RootTexture::allocate()
{
    runtime::Window::requireContext();
    _waitsToBeShown = false;
    if (const std::optional<int> rows = takeKeptStorage())
        return sendIntoKeptStorage(*rows);
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The driver sizes the storage by the levels asked for at the first upload: with more than one it makes room for
    // every reduced copy, down to a pixel, a third more than the picture. Most pictures are never drawn small enough
    // for the copies, so they are asked for when the first drawing needs them (bind()). Adding them later moves the
    // picture into new storage, which for a large one takes longer than reducing it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, _reducesWhenSent ? LAST_MIPMAP_LEVEL : 0);
    _storedLevels = _reducesWhenSent ? LAST_MIPMAP_LEVEL : 0;

    drawWaitingPicture();
    BitmapData pixels = std::exchange(_waiting, {});
    const Rectangle drawnOn = std::exchange(_waitingArea, {});
    std::vector<BitmapData> copies = std::exchange(_waitingCopies, {});
    _paintedArea = drawnOn;
    if (drawnOn == pixels.rect() && !drawnOn.isEmpty()) {
        // A side that halves only once takes the driver's reduction at once, below.
        const bool reducesHere = copies.empty() && _reducesWhenSent && halvesEvenlyToTheLastCopy() &&
                                 std::max(_pixelWidth, _pixelHeight) > 1;
        // With the copies asked for first, the driver sizes the storage for them at once.
        const int levels = copies.empty() && !reducesHere ? 0 : levelsHalvedEvenly(_pixelWidth, _pixelHeight);
        if (levels > 0) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
            _storedLevels = levels;
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _pixelWidth, _pixelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.pixels());
        if (reducesHere)
            copies = reducedCopiesGivingBack(pixels, _pixelHeight);
        if (levels > 0) {
            sendReducedCopies(copies, levels);
            return;
        }
    } else {
        // An atlas page is sent when it is still mostly or wholly empty. A software renderer copies a picture of zeros
        // on this thread, megabytes of it, where its own clear is shared among its threads.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _pixelWidth, _pixelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        clearStorage();
        if (!drawnOn.isEmpty())
            transfer(pixels, drawnOn);
    }
    if (_reducesWhenSent && _reducedLevels == 0)
        makeMipmaps(LAST_MIPMAP_LEVEL);
}

void RootTexture::keepStorageForPage(int width, int height, bool withCopies)
{
    runtime::Window::requireContext();
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // As allocate() makes a page's that is reduced when sent: the levels asked for first, then each level's image.
    const int levels = withCopies ? LAST_MIPMAP_LEVEL : 0;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
    for (int level = 0; level <= levels; ++level)
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, std::max(1, width >> level), std::max(1, height >> level), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    keep({name, width, height, levels, true});
}

void RootTexture::releaseKeptStorageBut(int width, int height, bool withCopies)
{
    const int levels = withCopies ? LAST_MIPMAP_LEVEL : 0;
    bool keptOne = false;
    std::erase_if(keptStorages(), [&](const KeptStorage& storage) {
        const bool stays = !keptOne && storage.width == width && storage.height == height && storage.levels == levels;
        keptOne = keptOne || stays;
        if (!stays)
            glDeleteTextures(1, &storage.name);
        return !stays;
    });
}

bool RootTexture::uploadIntoStorageMadeAhead()
{
    _takesStorageMadeAhead = true;
    const bool sent = upload();
    _takesStorageMadeAhead = false;
    return sent;
}

bool RootTexture::hasKeptStorageFor(int width, int height, bool withCopies)
{
    const int levels = withCopies ? LAST_MIPMAP_LEVEL : 0;
    return std::ranges::any_of(keptStorages(), [&](const KeptStorage& storage) {
        return storage.width == width && storage.height == height && storage.levels == levels;
    });
}

std::optional<int> RootTexture::takeKeptStorage()
{
    if (!_isSharedPage || _draw || _arrive)
        return std::nullopt;
    const int levels = _reducesWhenSent ? LAST_MIPMAP_LEVEL : 0;
    std::vector<KeptStorage>& kept = keptStorages();
    // The least that the page fits in; its rows below stay clear, and take pictures once it is sent.
    const auto fits = [&](const KeptStorage& storage) {
        return storage.width == _pixelWidth && storage.levels == levels && storage.height >= _pixelHeight &&
               (!storage.isMadeAhead || _takesStorageMadeAhead);
    };
    auto best = kept.end();
    for (auto storage = kept.begin(); storage != kept.end(); ++storage) {
        if (fits(*storage) && (best == kept.end() || storage->height < best->height))
            best = storage;
    }
    if (best == kept.end())
        return std::nullopt;
    const KeptStorage storage = *best;
    kept.erase(best);
    const int rows = _pixelHeight;
    if (storage.height > rows)
        growTaller(storage.height);
    _name = storage.name;
    _storedLevels = storage.levels;
    return rows;
}

void RootTexture::sendIntoKeptStorage(int rows)
{
    glBindTexture(GL_TEXTURE_2D, _name);
    BitmapData pixels = std::exchange(_waiting, {});
    const Rectangle drawnOn = std::exchange(_waitingArea, {});
    std::vector<BitmapData> copies = std::exchange(_waitingCopies, {});
    _reducedLevels = 0;
    _paintedArea = {};
    const bool isWhole = drawnOn == pixels.rect() && !drawnOn.isEmpty();
    // The storage still holds the last page's pixels, and its copies theirs.
    if (!isWhole)
        clearStorage();
    if (!drawnOn.isEmpty())
        transfer(pixels, drawnOn);
    if (!_reducesWhenSent)
        return;
    if (isWhole && copies.empty() && halvesEvenlyToTheLastCopy())
        copies = reducedCopiesGivingBack(pixels, rows);
    if (isWhole && static_cast<int>(copies.size()) == LAST_MIPMAP_LEVEL)
        sendReducedCopies(copies, LAST_MIPMAP_LEVEL);
    else
        makeMipmaps(LAST_MIPMAP_LEVEL);
}

void RootTexture::clearStorage() const
{
    const GLboolean wasScissored = glIsEnabled(GL_SCISSOR_TEST);
    onLevel(_name, 0, [] {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    if (wasScissored)
        glEnable(GL_SCISSOR_TEST);
}

void RootTexture::growStorage(int pixelHeight)
{
    // Quads that wait were meant for the storage as it is.
    Renderer::instance().flush();
    GLuint taller = 0;
    glGenTextures(1, &taller);
    glBindTexture(GL_TEXTURE_2D, taller);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, _storedLevels);
    const GLboolean wasScissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    for (int level = 0; level <= _storedLevels; ++level) {
        const int width = std::max(1, _pixelWidth >> level);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, std::max(1, pixelHeight >> level), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        onLevel(taller, level, [] { glClear(GL_COLOR_BUFFER_BIT); });
        // The reduced copies move as they are, whether they are up to date or to be made again.
        onLevel(_name, level, [&] {
            glBindTexture(GL_TEXTURE_2D, taller);
            glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, width, std::max(1, _pixelHeight >> level));
        });
    }
    if (wasScissored)
        glEnable(GL_SCISSOR_TEST);
    glDeleteTextures(1, &_name);
    _name = taller;
}

void RootTexture::makeMipmaps(int level)
{
    if (const Handler<> handler = std::exchange(_whenFirstReduced, {}))
        handler();
    const int halvedEvenly = levelsHalvedEvenly(_pixelWidth, _pixelHeight);
    if (level > halvedEvenly) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LAST_MIPMAP_LEVEL);
        glGenerateMipmap(GL_TEXTURE_2D);
        _reducedLevels = LAST_MIPMAP_LEVEL;
        _storedLevels = LAST_MIPMAP_LEVEL;
        return;
    }
    // An atlas page is mostly empty when it is first drawn small: its copies are cleared, and only the part that has
    // been painted on is read back and reduced.
    const Rectangle whole{0, 0, static_cast<double>(_pixelWidth), static_cast<double>(_pixelHeight)};
    if (reducesByBlocks() && _paintedArea != whole) {
        const GLboolean wasScissored = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        for (int level = 1; level <= LAST_MIPMAP_LEVEL; ++level) {
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, _pixelWidth >> level, _pixelHeight >> level, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
            onLevel(_name, level, [] { glClear(GL_COLOR_BUFFER_BIT); });
        }
        if (wasScissored)
            glEnable(GL_SCISSOR_TEST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LAST_MIPMAP_LEVEL);
        remakeMipmaps(_paintedArea);
        _reducedLevels = LAST_MIPMAP_LEVEL;
        _storedLevels = LAST_MIPMAP_LEVEL;
        return;
    }
    // Those that halve evenly are made all at once: the deeper one costs a sixteenth more. A side that halves only
    // once leaves the driver's reduction, and its program, until a drawing is small enough for the second copy.
    std::vector<BitmapData> copies;
    // A reduced copy is a level of its own down to a single pixel only.
    if (std::max(_pixelWidth, _pixelHeight) > 1) {
        // The picture is only on the GPU by now. Reading it back is a copy, where the driver's reduction would hold
        // the frame for as long as it takes to compile its program; a band at a time, so that little more memory is
        // needed.
        BitmapData first(std::max(1, _pixelWidth / 2), std::max(1, _pixelHeight / 2));
        onLevel(_name, 0, [&] {
            BitmapData band;
            for (int top = 0; top < _pixelHeight; top += MIPMAP_BAND_ROWS) {
                const int rows = std::min(MIPMAP_BAND_ROWS, _pixelHeight - top);
                if (band.height() != rows)
                    band = BitmapData(_pixelWidth, rows);
                glReadPixels(0, top, _pixelWidth, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.pixels());
                halveInto(band, first, top / 2);
            }
        });
        copies = copiesFrom(std::move(first), halvedEvenly);
    }
    sendReducedCopies(copies, halvedEvenly);
}

void RootTexture::sendReducedCopies(const std::vector<BitmapData>& copies, int levels)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
    for (std::size_t index = 0; index < copies.size(); ++index) {
        const BitmapData& copy = copies[index];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(index + 1), GL_RGBA8, copy.width(), copy.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, copy.pixels());
    }
    _reducedLevels = levels;
    _storedLevels = std::max(_storedLevels, levels);
}

std::vector<BitmapData> RootTexture::reducedCopiesOf(const BitmapData& picture)
{
    const int levels = copyLevelsOf(picture);
    return levels == 0 ? std::vector<BitmapData>() : copiesFrom(halved(picture), levels);
}

void RootTexture::sendReducedCopiesWithPicture(std::vector<BitmapData> copies)
{
    _waitingCopies = std::move(copies);
}

bool RootTexture::leaveDriver(std::function<Picture()> arrive)
{
    if (!_name || _isDisposed || _isSharedPage || _isDrawnOn)
        return false;
    giveStorageBack();
    _arrive = std::move(arrive);
    _isAway = true;
    return true;
}

void RootTexture::giveStorageBack()
{
    if (_name) {
        // Quads that wait draw from the storage that goes.
        Renderer::instance().flush();
        glDeleteTextures(1, &_name);
    }
    _name = 0;
    _storedLevels = 0;
    _reducedLevels = 0;
    _paintedArea = {};
    _waitingCopies.clear();
}

void RootTexture::takePicturesOffPage(std::function<Picture()> arrive)
{
    givePicturesToPage();
    _picturesAreOnPage = false;
    _arrive = std::move(arrive);
    _isAway = true;
}

void RootTexture::givePicturesToPage()
{
    giveStorageBack();
    _waiting = {};
    _waitingArea = {};
    _arrive = {};
    _isAway = false;
    _picturesAreOnPage = true;
}

bool RootTexture::packAway()
{
    if (_isDisposed || _isSharedPage || _draw || _arrive)
        return false;
    const auto packed = std::make_shared<Packed>();
    if (_name) {
        // Quads that wait draw from the storage that goes.
        Renderer::instance().flush();
        packed->data->pixels = BitmapData(_pixelWidth, _pixelHeight);
        onLevel(_name, 0, [&] {
            glReadPixels(0, 0, _pixelWidth, _pixelHeight, GL_RGBA, GL_UNSIGNED_BYTE, packed->data->pixels.pixels());
        });
        packed->drawnOn = _paintedArea;
        glDeleteTextures(1, &_name);
        _name = 0;
        _storedLevels = 0;
        _reducedLevels = 0;
        _paintedArea = {};
    } else if (_waiting.width() > 0 && _waitingCopies.empty()) {
        packed->data->pixels = std::exchange(_waiting, {});
        packed->drawnOn = std::exchange(_waitingArea, {});
    } else {
        return false;
    }
    // Deflating a large picture takes tens of milliseconds, which the frames that load a battle cannot spare.
    packed->deflating = codec::DecodeTask::start([data = packed->data] {
        const BitmapData& pixels = data->pixels;
        data->bytes = codec::deflateRaw({reinterpret_cast<const std::uint8_t*>(pixels.pixels()),
                                         static_cast<std::size_t>(pixels.stride()) * pixels.height()});
        data->bytes.shrink_to_fit();
        data->pixels = {};
    });
    _packed = packed;
    _arrive = [packed, width = _pixelWidth, height = _pixelHeight] {
        if (packed->inflating) {
            packed->inflating->finish();
            return Picture{std::move(packed->data->unpacked), {}};
        }
        packed->deflating->finish();
        return Picture{unpacked(packed->data->bytes, width, height), {}};
    };
    return true;
}

void RootTexture::unpackAhead()
{
    if (!_packed || _packed->inflating)
        return;
    // Work starts in the order in which it was queued: the deflating has begun, and this waits for it.
    _packed->inflating = codec::DecodeTask::start(
        [data = _packed->data, deflating = _packed->deflating, width = _pixelWidth, height = _pixelHeight] {
            deflating->finish();
            data->unpacked = unpacked(data->bytes, width, height);
        });
    sendOnceUnpacked(Weak<RootTexture>(this), _packed);
}

void RootTexture::sendOnceUnpacked(const Weak<RootTexture>& texture, const std::shared_ptr<Packed>& packed)
{
    runtime::callAfterFrames(1, unowned([texture, packed] {
                                 const Ref<RootTexture> root = texture.lock();
                                 // Unpacked already by what needed it, or packed again since.
                                 if (!root || root->_packed != packed)
                                     return;
                                 if (!packed->inflating->isDone())
                                     return sendOnceUnpacked(texture, packed);
                                 Renderer::instance().uploadWhenIdle(root);
                             }));
}

void RootTexture::whenFirstReduced(Handler<> handler)
{
    _whenFirstReduced = std::move(handler);
}

void RootTexture::whenDrawnSmallerOnPage(Handler<int> handler)
{
    _whenDrawnSmallerOnPage = std::move(handler);
}

void RootTexture::drawnDeeperOnPage(int level)
{
    _deepestLevelDrawn = std::min(level, LAST_MIPMAP_LEVEL);
    // A copy: the handler may replace itself.
    const Handler<int> handler = _whenDrawnSmallerOnPage;
    handler(_deepestLevelDrawn);
}

bool RootTexture::halvesEvenlyToTheLastCopy() const
{
    return levelsHalvedEvenly(_pixelWidth, _pixelHeight) == LAST_MIPMAP_LEVEL;
}

bool RootTexture::reducesByBlocks() const
{
    return _pixelWidth % MIPMAP_BLOCK == 0 && _pixelHeight % MIPMAP_BLOCK == 0;
}

void RootTexture::remakeMipmaps(const Rectangle& area) const
{
    const Rectangle blocks = blocksOf(area, _pixelWidth, _pixelHeight);
    if (blocks.isEmpty())
        return;
    const int left = trunc32(blocks.x);
    const int width = trunc32(blocks.width);
    const int bottom = trunc32(blocks.bottom());
    // A band at a time, as for the whole picture; each band is whole blocks.
    onLevel(_name, 0, [&] {
        BitmapData band;
        for (int top = trunc32(blocks.y); top < bottom; top += MIPMAP_BAND_ROWS) {
            const int rows = std::min(MIPMAP_BAND_ROWS, bottom - top);
            if (band.height() != rows)
                band = BitmapData(width, rows);
            glReadPixels(left, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.pixels());
            BitmapData level = halved(band);
            for (int index = 1; index <= LAST_MIPMAP_LEVEL; ++index) {
                if (index > 1)
                    level = halved(level);
                glTexSubImage2D(GL_TEXTURE_2D, index, left >> index, top >> index, level.width(), level.height(),
                                GL_RGBA, GL_UNSIGNED_BYTE, level.pixels());
            }
        }
    });
}

void RootTexture::invalidateMipmaps()
{
    _isDrawnOn = true;
    _reducedLevels = 0;
    _paintedArea = {0, 0, static_cast<double>(_pixelWidth), static_cast<double>(_pixelHeight)};
}

void RootTexture::drawWaitingPicture()
{
    if (_arrive) {
        _isAway = false;
        Picture picture = std::exchange(_arrive, {})();
        if (picture.pixels.width() != _pixelWidth || picture.pixels.height() != _pixelHeight)
            throw Error(fmt::format("Pixels of {}x{} came for a texture of {}x{}", picture.pixels.width(),
                                    picture.pixels.height(), _pixelWidth, _pixelHeight));
        _waiting = std::move(picture.pixels);
        _waitingArea = _waiting.rect();
        _waitingCopies = std::move(picture.reducedCopies);
        if (const std::shared_ptr<Packed> packed = std::exchange(_packed, nullptr))
            _waitingArea = packed->drawnOn;
    }
    if (!_draw)
        return;
    _waiting = BitmapData(_pixelWidth, _pixelHeight);
    _waitingArea = _waiting.rect();
    std::exchange(_draw, {})(_waiting);
}

void RootTexture::transfer(const BitmapData& bitmap, const Rectangle& area, std::optional<Point> destination)
{
    const int left = trunc32(area.x);
    const int top = trunc32(area.y);
    const Rectangle target = destination ? Rectangle{destination->x, destination->y, area.width, area.height} : area;
    glBindTexture(GL_TEXTURE_2D, _name);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, trunc32(target.x), trunc32(target.y), trunc32(area.width), trunc32(area.height),
                    GL_RGBA, GL_UNSIGNED_BYTE, bitmap.row(top) + left);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    _paintedArea = _paintedArea.united(target);
    // A label placed on an atlas page that is already drawn small changes a few blocks of its copies, not all. A whole
    // new picture waits for a drawing that needs its copies.
    const Rectangle whole{0, 0, static_cast<double>(_pixelWidth), static_cast<double>(_pixelHeight)};
    if (_reducedLevels > 0 && reducesByBlocks() && target != whole)
        remakeMipmaps(target);
    else
        _reducedLevels = 0;
}

void RootTexture::release()
{
    _waitingCopies.clear();
    _whenFirstReduced = {};
    _whenDrawnSmallerOnPage = {};
    _waiting = {};
    _waitingArea = {};
    _draw = {};
    _arrive = {};
    _packed.reset();
    _isAway = false;
    if (_name && _isSharedPage) {
        keep({_name, _pixelWidth, _pixelHeight, _storedLevels});
    } else if (_name) {
        glDeleteTextures(1, &_name);
    }
    _name = 0;
    _storedLevels = 0;
}

SubTexture::SubTexture(Ref<Texture> parent, const Rectangle& region, const std::optional<Rectangle>& frame)
    : _parent(std::move(parent)), _region(region), _frame(frame)
{
    _root = _parent->root();
    _scale = _parent->scale();
    _pagePlace = _parent->_pagePlace;
    locate();
}

void SubTexture::placeOnPage(Ref<RootTexture> page, int x, int y)
{
    // Quads that wait were meant for the page as it was, which may go now.
    if (_page)
        Renderer::flushIfMade();
    if (!_pagePlace)
        _pagePlace = std::make_shared<PagePlace>();
    *_pagePlace = PagePlace{page.get(), x, y};
    _page = std::move(page);
}

void SubTexture::leavePage()
{
    if (_page)
        Renderer::flushIfMade();
    if (_pagePlace)
        _pagePlace->page = nullptr;
    _page = nullptr;
}

void SubTexture::setRegion(const Rectangle& region)
{
    _region = region;
    locate();
    const Ref self(this);
    onChanged.send();
}

void SubTexture::locate()
{
    const Rectangle frame = _frame.value_or(Rectangle{0, 0, _region.width, _region.height});
    _width = frame.width;
    _height = frame.height;

    const Rectangle& available = _parent->content();
    const Rectangle present = _region.intersection(available);
    _content = {present.x - _region.x - frame.x, present.y - _region.y - frame.y, present.width, present.height};

    const Rectangle& area = _parent->rootArea();
    const double perPointX = area.width / available.width;
    const double perPointY = area.height / available.height;
    _rootArea = {area.x + (present.x - available.x) * perPointX, area.y + (present.y - available.y) * perPointY,
                 present.width * perPointX, present.height * perPointY};
}

} // namespace mq::gpu

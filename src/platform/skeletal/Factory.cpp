#include "platform/skeletal/Factory.h"

#include "platform/codec/DecodeTask.h"
#include "platform/core/ScopeExit.h"
#include "platform/gpu/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/skeletal/SheetPages.h"
#include "platform/storage/Folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <memory>

namespace mq::skeletal {

namespace {

/// A frame that has spent this many milliseconds on finishing parses leaves the rest of the queue to the next one.
/// The file and its atlas picture are decoded on a decoding thread; what is left for the frame is building the
/// textures and the skeleton, which a screen that asks for a dozen files at once would otherwise do all in one frame.
/// On the virtual clock no time passes within a frame, so there every waiting parse runs in the next frame, as each
/// file always has, waiting for its decoding if need be.
constexpr std::int64_t PARSE_TIME_PER_FRAME = 20;
/// On the real clock a parse is begun only while the frame has spent less than this many milliseconds of this thread's
/// time: a large atlas takes ten to twenty to send, and a frame that has answers, handshakes or a new screen of its own
/// would stall the picture for as long as both.
constexpr double PARSE_START_LIMIT = 8;
/// A frame that is heavy all the same finishes one parse after this many frames have finished none, so that a queue
/// behind frames that are always busy still empties.
constexpr int FRAMES_A_PARSE_WAITS = 3;
/// The parses of files whose pictures go onto shared pages that are decoded, or being decoded, before those ahead of
/// them in line are built. Such a picture is only a step on the way to the pages: it waits in memory until its parse
/// is built, and a battle asks for a dozen such files at once, which all decoded together would hold for the instant
/// before the frame builds them. As many as the decoding threads can take at once keeps them busy. An atlas of its own
/// keeps its decoded picture until it is sent, and is decoded at once, which a start that asks for a dozen of them
/// needs.
constexpr std::size_t PAGE_PARSES_DECODED_AHEAD = 4;
/// One at a time when pictures that have left their pages are placed again: a battle's loading places a dozen, whose
/// memory comes on top of that of the pages, which are whole by then, and a second decoded beside the one being placed
/// made the highest instant of the loading. Decoded one after another, they did not make the loading longer.
constexpr std::size_t PLACED_AGAIN_DECODED_AHEAD = 1;
/// In the device's storage, where the atlas pictures that may be decoded again are kept, in files without names.
constexpr const char* KEPT_PICTURES_FOLDER = "atlases";

/// A file to decode, its decoding once begun, and what the frame does with it once decoded.
struct WaitingParse {
    bool sharesPages = false;
    /// Pictures that have left their pages, to place again.
    bool placesAgain = false;
    std::function<void()> decode;
    std::shared_ptr<codec::DecodeTask> decoding;
    Handler<> finish;
};

/// Parses wait here in the order in which they were asked for, and are finished in that order.
struct WaitingParses {
    std::deque<WaitingParse> parses;
    bool isScheduled = false;
    /// Frames in a row that had a parse ready and finished none.
    int framesWaited = 0;
};

WaitingParses& waiting()
{
    static WaitingParses queue;
    return queue;
}

void runWaitingParses();

/// Begins the decodings that have not begun of the parses in line whose turn it is.
void startDecodingsInTurn(WaitingParses& queue)
{
    std::size_t pagesDecoding = 0;
    for (WaitingParse& parse : queue.parses) {
        const std::size_t most = parse.placesAgain ? PLACED_AGAIN_DECODED_AHEAD : PAGE_PARSES_DECODED_AHEAD;
        if (parse.sharesPages && !parse.decoding && pagesDecoding >= most)
            continue;
        pagesDecoding += parse.sharesPages ? 1 : 0;
        if (!parse.decoding)
            parse.decoding = codec::DecodeTask::start(std::exchange(parse.decode, {}));
    }
}

void scheduleWaitingParses()
{
    if (!std::exchange(waiting().isScheduled, true))
        runtime::callAfterFrames(1, unowned(&runWaitingParses));
}

/// On the real clock a frame does not wait for a decoding thread: the parse stays first in line for the next frame.
bool isReadyToFinish(const WaitingParse& parse)
{
    return runtime::isVirtualTime() || parse.decoding->isDone();
}

bool frameHasRoomForAParse(const WaitingParses& queue, std::size_t finishedThisFrame)
{
    if (runtime::isVirtualTime())
        return true;
    if (runtime::frameProcessorTime() < PARSE_START_LIMIT)
        return true;
    return finishedThisFrame == 0 && queue.framesWaited >= FRAMES_A_PARSE_WAITS;
}

void runWaitingParses()
{
    WaitingParses& queue = waiting();
    queue.isScheduled = false;
    // What these parses ask for in turn waits for the next frame.
    const std::int64_t start = runtime::getTimer();
    const std::size_t count = queue.parses.size();
    std::size_t done = 0;
    for (; done < count && isReadyToFinish(queue.parses.front()) &&
           (done == 0 || runtime::getTimer() - start < PARSE_TIME_PER_FRAME) && frameHasRoomForAParse(queue, done);
         ++done) {
        const WaitingParse parse = std::move(queue.parses.front());
        queue.parses.pop_front();
        runtime::guarded([&parse] {
            parse.decoding->finish();
            parse.finish();
        });
        // Once this one's picture has gone onto its texture or pages.
        startDecodingsInTurn(queue);
    }
    const bool oneWasReady = done > 0 || (count > 0 && isReadyToFinish(queue.parses.front()));
    queue.framesWaited = done == 0 && oneWasReady ? queue.framesWaited + 1 : 0;
    if (!queue.parses.empty())
        return scheduleWaitingParses();
    // Files asked for together, as a battle's are, have grown their shared pages in main memory; once the last of
    // them is built the pages go up, one a frame in frames with time to spare, as the screen that asked for them is
    // still being made, unless a frame draws one first. A page is far larger than an atlas: all at once, they would
    // hold up one frame for as long as all the atlases' frames together.
    if (done > 0)
        SheetPages::instance().sendWaitingPagesWhenIdle();
}

} // namespace

/// In a file of the device's storage that has no name, and goes with the last reference or the process: a picture that
/// may never be decoded again need not take memory. In memory where the storage will not take it.
struct Factory::KeptPng {
    KeptPng(Bytes png, const storage::Path& folder) : size(png.size())
    {
        std::error_code failed;
        std::filesystem::create_directories(folder, failed);
        file = failed ? -1 : ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        for (std::size_t written = 0; file >= 0 && written < png.size();) {
            const ssize_t count =
                ::pwrite(file, png.data() + written, png.size() - written, static_cast<off_t>(written));
            if (count <= 0) {
                ::close(std::exchange(file, -1));
                break;
            }
            written += static_cast<std::size_t>(count);
        }
        if (file < 0)
            inMemory = std::move(png);
    }
    KeptPng(const KeptPng&) = delete;
    KeptPng& operator=(const KeptPng&) = delete;
    ~KeptPng()
    {
        if (file >= 0)
            ::close(file);
    }

    /// On any thread. Short, if the file has been cut since: the decoding then reports a damaged picture.
    Bytes read() const
    {
        if (file < 0)
            return inMemory;
        Bytes png(size);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t count = ::pread(file, png.data() + done, size - done, static_cast<off_t>(done));
            if (count <= 0)
                break;
            done += static_cast<std::size_t>(count);
        }
        png.resize(done);
        return png;
    }

    std::size_t size;
    int file = -1;
    Bytes inMemory;
};

struct Factory::PackedPicture {
    /// Kept for as long as the texture lives: it can leave the driver and be decoded again.
    std::shared_ptr<const KeptPng> png;
    std::string url;
    int width = 0;
    int height = 0;
    Weak<gpu::RootTexture> texture;
    std::shared_ptr<codec::DecodeTask> decoding;
    /// Filled by the decoding thread, and read once the decoding is done.
    std::shared_ptr<gpu::RootTexture::Picture> picture;
    /// Whether the decoding makes the reduced copies too: the texture had them before it left the driver.
    bool makesReducedCopies = false;
    /// The frame that last asked for one of its pictures, or to decode it ahead; -1 if none has.
    std::int64_t lastAskedFrame = -1;
};

namespace {

/// Every atlas that keeps its file's picture, of every factory, its own or one whose pictures may leave their pages;
/// those that have gone are dropped as they are met.
std::vector<std::weak_ptr<void>>& packedPictures()
{
    static std::vector<std::weak_ptr<void>> pictures;
    return pictures;
}

/// Every factory whose pictures went onto pages; those that have gone are dropped as they are met.
std::vector<Weak<Factory>>& factoriesOnPages()
{
    static std::vector<Weak<Factory>> factories;
    return factories;
}

} // namespace

/// Those that leave the driver and those that come back into it, in turn.
struct Factory::ComingAndGoing {
    std::deque<std::weak_ptr<void>> leaving;
    /// The frame since which those that leave have not been drawn.
    std::int64_t since = 0;
    std::deque<std::weak_ptr<void>> coming;
    /// The one on its way back.
    std::weak_ptr<void> current;
    bool isScheduled = false;
    /// Asked for while decodings are held, in the order asked.
    std::optional<std::deque<std::weak_ptr<void>>> held;
};

Factory::ComingAndGoing& Factory::comingAndGoing()
{
    static ComingAndGoing atlases;
    return atlases;
}

void Factory::parseData(Bytes content, std::string url, const Handler<>& onComplete)
{
    const bool packs = decodesWhenAskedFor && !makesReducedCopies && !pageGroup;
    // The decoding thread owns the bytes and fills `decoded`; the frame reads it only after the task is done.
    auto decoded = std::make_shared<Decoded>();
    const storage::Path folder = storage::storageFolder() / KEPT_PICTURES_FOLDER;
    auto decode = [decoded, content = std::move(content), url, copies = makesReducedCopies, packs, folder] {
        // The asset file's own checksum covers its atlas picture.
        decoded->file = readAssetFile(content, url);
        AtlasData& atlas = decoded->file.atlas;
        // Its chunks are whole and its size is the atlas's: only a stream damaged under a good checksum could still
        // fail to unpack, and that is reported when it is decoded.
        if (packs && gpu::BitmapData::sizeOfPlainPng(atlas.png) == std::pair{atlas.width, atlas.height}) {
            decoded->isPacked = true;
            decoded->png = std::make_shared<const KeptPng>(std::exchange(atlas.png, {}), folder);
            return;
        }
        decoded->pixels = gpu::BitmapData::fromCheckedPng(atlas.png, url);
        if (copies)
            decoded->reducedCopies = gpu::RootTexture::reducedCopiesOf(decoded->pixels);
        // It may leave the driver, or its pages, and be decoded again.
        decoded->png = std::make_shared<const KeptPng>(std::exchange(atlas.png, {}), folder);
    };
    waiting().parses.push_back({pageGroup.has_value(), false, std::move(decode), nullptr,
                                unowned([self = Ref(this), decoded, url = std::move(url), onComplete] {
                                    self->build(std::move(*decoded), url);
                                    onComplete();
                                })});
    startDecodingsInTurn(waiting());
    scheduleWaitingParses();
}

void Factory::build(Decoded decoded, const std::string& url)
{
    AssetFile& file = decoded.file;
    onUnpacked(file);
    _packed.reset();
    _url = url;
    if (decoded.isPacked) {
        _packedPng = std::move(decoded.png);
    } else {
        _decodedPixels = std::move(decoded.pixels);
        _keptPng = std::move(decoded.png);
    }
    _decodedCopies = std::move(decoded.reducedCopies);
    const ScopeExit forget([this] {
        _decodedPixels.reset();
        _decodedCopies.clear();
        _packedPng.reset();
        _keptPng.reset();
    });
    _atlas = buildTextureAtlas(file.atlas, url);
    _skeleton = create<SkeletonData>(std::move(file.skeleton));
    _textureNames.clear();
    _textureNames.reserve(file.atlas.regions.size());
    for (AtlasRegion& region : file.atlas.regions)
        _textureNames.push_back(std::move(region.name));
}

Ref<gpu::TextureAtlas> Factory::buildTextureAtlas(const AtlasData& data, const std::string& url)
{
    const double scale = scaleForTexture;
    const auto inUnits = [scale](int x, int y, int width, int height) {
        return Rectangle{x / scale, y / scale, width / scale, height / scale};
    };
    Ref<gpu::RootTexture> texture;
    if (_packedPng) {
        texture = textureOfPackedPicture(std::exchange(_packedPng, {}), data, url);
    } else {
        gpu::BitmapData pixels = _decodedPixels ? std::move(*_decodedPixels) : gpu::BitmapData::fromPng(data.png, url);
        if (pixels.width() != data.width || pixels.height() != data.height ||
            std::max(data.width, data.height) > gpu::Texture::MAX_SIZE)
            throw AssetError("Can't read asset library " + url + ": its atlas picture has a wrong size");
        if (pageGroup) {
            if (const Ref<gpu::TextureAtlas> shared = buildSharedAtlas(pixels, data, *pageGroup))
                return shared;
        }
        texture = gpu::Texture::fromBitmapData(std::move(pixels), scale);
        // Kept by the parse only: built otherwise, the atlas stays in the driver.
        if (_keptPng)
            keepPackedPicture(std::exchange(_keptPng, {}), texture, url);
        if (!_decodedCopies.empty())
            texture->sendReducedCopiesWithPicture(std::exchange(_decodedCopies, {}));
        else if (onFirstReduced)
            texture->whenFirstReduced(onFirstReduced);
        // Within the parsing's share of the frame, so that the first frame that shows the asset does not pay for it.
        // A start loads more than its first screen shows: until that screen stands, an atlas goes up with the first
        // frame that draws it, and the others in frames with time to spare afterwards.
        if (gpu::Renderer::instance().allowsWarmUps())
            texture->upload();
        else
            gpu::Renderer::instance().uploadWhenIdle(texture);
    }
    const auto atlas = create<gpu::TextureAtlas>(texture);
    for (const AtlasRegion& region : data.regions) {
        std::optional<Rectangle> frame;
        if (region.isTrimmed())
            frame = inUnits(-region.trimLeft, -region.trimTop, region.fullWidth, region.fullHeight);
        atlas->addRegion(region.name, inUnits(region.x, region.y, region.width, region.height), frame);
    }
    return atlas;
}

Ref<gpu::RootTexture> Factory::textureOfPackedPicture(std::shared_ptr<const KeptPng> png, const AtlasData& data,
                                                      const std::string& url)
{
    if (std::max(data.width, data.height) > gpu::Texture::MAX_SIZE)
        throw AssetError("Can't read asset library " + url + ": its atlas picture has a wrong size");
    _packed = keptPicture(std::move(png), data.width, data.height, url);
    const Ref<gpu::RootTexture> texture = gpu::Texture::withPixelsToCome(
        data.width, data.height, scaleForTexture, [packed = _packed] { return arrivalOf(packed).pixels; });
    _packed->texture = texture;
    if (onFirstReduced)
        texture->whenFirstReduced(onFirstReduced);
    return texture;
}

void Factory::keepPackedPicture(std::shared_ptr<const KeptPng> png, const Ref<gpu::RootTexture>& texture,
                                const std::string& url)
{
    _packed = keptPicture(std::move(png), texture->pixelWidth(), texture->pixelHeight(), url);
    _packed->texture = texture;
}

std::shared_ptr<Factory::PackedPicture> Factory::keptPicture(std::shared_ptr<const KeptPng> png, int width, int height,
                                                             const std::string& url)
{
    auto packed = std::make_shared<PackedPicture>();
    packed->png = std::move(png);
    packed->url = url;
    packed->width = width;
    packed->height = height;
    std::erase_if(packedPictures(), [](const std::weak_ptr<void>& held) { return held.expired(); });
    packedPictures().push_back(packed);
    return packed;
}

gpu::RootTexture::Picture Factory::arrivalOf(const std::shared_ptr<PackedPicture>& packed)
{
    startDecoding(packed);
    std::optional<gpu::RootTexture::Picture> picture;
    // A picture damaged under a good checksum is reported by the file's address, and stays clear.
    runtime::guarded([&] {
        packed->decoding->finish();
        picture = std::move(*packed->picture);
    });
    packed->picture.reset();
    packed->decoding.reset();
    return picture ? std::move(*picture) : gpu::RootTexture::Picture{gpu::BitmapData(packed->width, packed->height)};
}

void Factory::askFor(const std::shared_ptr<PackedPicture>& packed)
{
    packed->lastAskedFrame = runtime::frameNumber();
    const Ref<gpu::RootTexture> texture = packed->texture.lock();
    if (!texture || !texture->hasPixelsToCome())
        return;
    if (auto& held = comingAndGoing().held; held && !packed->decoding) {
        if (std::ranges::none_of(*held, [&](const std::weak_ptr<void>& one) { return one.lock() == packed; }))
            held->push_back(packed);
        return;
    }
    startDecoding(packed);
}

void Factory::startDecoding(const std::shared_ptr<PackedPicture>& packed)
{
    if (packed->decoding)
        return;
    auto picture = std::make_shared<gpu::RootTexture::Picture>();
    packed->picture = picture;
    packed->decoding =
        codec::DecodeTask::start([picture, png = packed->png, url = packed->url, copies = packed->makesReducedCopies] {
            picture->pixels = gpu::BitmapData::fromCheckedPng(png->read(), url);
            if (copies)
                picture->reducedCopies = gpu::RootTexture::reducedCopiesOf(picture->pixels);
        });
    sendOnceDecoded(packed);
}

void Factory::sendOnceDecoded(const std::shared_ptr<PackedPicture>& packed)
{
    runtime::callAfterFrames(1, unowned([packed] {
                                 const Ref<gpu::RootTexture> texture = packed->texture.lock();
                                 if (!texture || texture->isUploaded() || texture->isDisposed() || !packed->decoding)
                                     return;
                                 if (!packed->decoding->isDone())
                                     return sendOnceDecoded(packed);
                                 gpu::Renderer::instance().uploadWhenIdle(texture);
                             }));
}

void Factory::decodeAhead() const
{
    if (_packed)
        askFor(_packed);
}

void Factory::sendAwayAtlasesUnusedSince(std::int64_t since)
{
    ComingAndGoing& atlases = comingAndGoing();
    atlases.since = since;
    atlases.leaving.assign(packedPictures().begin(), packedPictures().end());
    // Those that the menus had still to bring back stay away: this battle has not drawn them. The one on its way back
    // is let come, as its decoding has begun.
    atlases.coming.clear();
    schedule(atlases);
}

void Factory::sendAwayAtlasesNeverDrawn(std::int64_t askedSince)
{
    for (const std::weak_ptr<void>& held : packedPictures()) {
        const auto packed = std::static_pointer_cast<PackedPicture>(held.lock());
        const Ref<gpu::RootTexture> texture = packed ? packed->texture.lock() : nullptr;
        if (texture && texture->lastDrawnFrame() < 0)
            sendAway(packed, askedSince);
    }
}

void Factory::bringBackAtlases()
{
    ComingAndGoing& atlases = comingAndGoing();
    atlases.leaving.clear();
    std::vector<std::pair<std::int64_t, std::weak_ptr<void>>> drawn;
    for (const std::weak_ptr<void>& held : packedPictures()) {
        const auto packed = std::static_pointer_cast<PackedPicture>(held.lock());
        const Ref<gpu::RootTexture> texture = packed ? packed->texture.lock() : nullptr;
        if (texture && texture->isAway() && texture->lastDrawnFrame() >= 0)
            drawn.emplace_back(texture->lastDrawnFrame(), packed);
    }
    // Those drawn last before they left first: the screen that comes back is the likeliest to show them at once.
    std::ranges::stable_sort(drawn, std::greater(), &std::pair<std::int64_t, std::weak_ptr<void>>::first);
    for (auto& [frame, packed] : drawn)
        atlases.coming.push_back(std::move(packed));
    schedule(atlases);
}

void Factory::holdDecodingsAsked()
{
    ComingAndGoing& atlases = comingAndGoing();
    if (!atlases.held)
        atlases.held.emplace();
}

void Factory::releaseDecodingsAsked()
{
    ComingAndGoing& atlases = comingAndGoing();
    if (!atlases.held)
        return;
    std::ranges::move(*atlases.held, std::back_inserter(atlases.coming));
    atlases.held.reset();
    schedule(atlases);
}

bool Factory::holdsDecodingsAsked()
{
    return comingAndGoing().held.has_value();
}

void Factory::schedule(ComingAndGoing& atlases)
{
    if (!std::exchange(atlases.isScheduled, true))
        runtime::callAfterFrames(1, unowned(&Factory::moveNext));
}

void Factory::moveNext()
{
    ComingAndGoing& atlases = comingAndGoing();
    atlases.isScheduled = false;
    // One a frame: a software renderer hands back a large texture's memory page by page.
    while (!atlases.leaving.empty()) {
        const auto packed = std::static_pointer_cast<PackedPicture>(atlases.leaving.front().lock());
        atlases.leaving.pop_front();
        if (packed && sendAway(packed, atlases.since))
            return schedule(atlases);
    }
    // One at a time: decoded all at once, their pixels would wait in memory beside the driver's copies.
    if (const auto current = std::static_pointer_cast<PackedPicture>(atlases.current.lock())) {
        const Ref<gpu::RootTexture> texture = current->texture.lock();
        if (texture && texture->hasPixelsToCome() && !texture->isDisposed())
            return schedule(atlases);
    }
    atlases.current.reset();
    while (!atlases.coming.empty()) {
        const auto packed = std::static_pointer_cast<PackedPicture>(atlases.coming.front().lock());
        atlases.coming.pop_front();
        const Ref<gpu::RootTexture> texture = packed ? packed->texture.lock() : nullptr;
        if (!texture || !texture->hasPixelsToCome() || texture->isDisposed())
            continue;
        startDecoding(packed);
        atlases.current = packed;
        return schedule(atlases);
    }
}

bool Factory::sendAway(const std::shared_ptr<PackedPicture>& packed, std::int64_t since)
{
    const Ref<gpu::RootTexture> texture = packed->texture.lock();
    if (!texture || texture->lastDrawnFrame() >= since || packed->lastAskedFrame >= since)
        return false;
    const bool hadCopies = texture->storedLevels() > 0;
    if (!texture->leaveDriver([packed] { return arrivalOf(packed); }))
        return false;
    packed->makesReducedCopies = hadCopies;
    packed->decoding.reset();
    packed->picture.reset();
    return true;
}

Ref<gpu::TextureAtlas> Factory::buildSharedAtlas(gpu::BitmapData& pixels, const AtlasData& data,
                                                 const std::string& group)
{
    if (data.regions.empty())
        return nullptr;
    // It stands for the atlas, and holds no pixels while its pictures are drawn from the pages.
    const Ref<gpu::RootTexture> root = gpu::Texture::empty(data.width, data.height, scaleForTexture);
    std::vector<Ref<gpu::SubTexture>> placed = placeOnPages(pixels, data.regions, root, group);
    if (placed.empty())
        return nullptr;
    root->whenDrawnSmallerOnPage(onDrawnSmallerOnPage);
    const auto atlas = create<gpu::TextureAtlas>(root);
    for (std::size_t i = 0; i < placed.size(); ++i)
        atlas->addRegion(data.regions[i].name, placed[i]);
    _pagePictures = std::move(placed);
    _pageRegions = data.regions;
    _isOffPages = false;
    // Its picture as the file holds it, for its pictures to come back from once they have left the pages.
    if (_keptPng) {
        _packed = keptPicture(std::exchange(_keptPng, {}), data.width, data.height, _url);
        _packed->texture = root;
    }
    std::erase_if(factoriesOnPages(), [](const Weak<Factory>& factory) { return !factory; });
    factoriesOnPages().emplace_back(this);
    return atlas;
}

std::vector<Ref<gpu::SubTexture>> Factory::placeOnPages(gpu::BitmapData& pixels, std::span<const AtlasRegion> regions,
                                                        const Ref<gpu::RootTexture>& root,
                                                        const std::string& group) const
{
    std::vector<Ref<gpu::SubTexture>> placed;
    // Drawn at a quarter of its size, an atlas whose side halves only once looks as its own only from a page whole.
    if (levelDrawn >= gpu::RootTexture::LAST_REDUCED_LEVEL)
        placed = SheetPages::instance().placeWhole(pixels, regions, root, group);
    // The pixels are left whole when neither takes them, for an atlas of their own.
    if (placed.empty())
        placed = SheetPages::instance().placeGivingBackRows(pixels, regions, root, group, levelDrawn);
    return placed;
}

std::vector<std::string> Factory::filesOnPages(const std::string& group)
{
    std::vector<std::string> files;
    for (const Weak<Factory>& held : factoriesOnPages()) {
        const Ref<Factory> factory = held.lock();
        if (factory && !factory->_isOffPages && factory->pageGroup == group)
            files.push_back(factory->_url);
    }
    return files;
}

std::int64_t Factory::roomOnPagesFor(const std::string& group, const std::string& url)
{
    std::int64_t total = 0;
    std::int64_t files = 0;
    for (const Weak<Factory>& held : factoriesOnPages()) {
        const Ref<Factory> factory = held.lock();
        if (!factory || factory->pageGroup != group)
            continue;
        const std::int64_t room = SheetPages::roomFor(factory->_pageRegions);
        if (factory->_url == url)
            return room;
        total += room;
        ++files;
    }
    return files > 0 ? total / files : 0;
}

void Factory::takePicturesOffPages(const std::string& group, std::span<const std::string> kept,
                                   const gpu::RootTexture* keptOn)
{
    const auto onKeptPage = [keptOn](const Ref<gpu::SubTexture>& picture) {
        return !keptOn || !picture->pagePlace() || picture->pagePlace()->page == keptOn;
    };
    for (const Weak<Factory>& held : factoriesOnPages()) {
        const Ref<Factory> factory = held.lock();
        if (!factory || factory->_isOffPages || factory->pageGroup != group || !factory->_packed ||
            (std::ranges::find(kept, factory->_url) != kept.end() &&
             std::ranges::all_of(factory->_pagePictures, onKeptPage)))
            continue;
        factory->_isOffPages = true;
        SheetPages::instance().takeBackRoomOf(factory->_pageRegions, factory->_pagePictures);
        for (const Ref<gpu::SubTexture>& picture : factory->_pagePictures)
            picture->leavePage();
        const std::shared_ptr<PackedPicture> packed = factory->_packed;
        // Drawn small on the pages, it is drawn so as an atlas of its own too.
        packed->makesReducedCopies = factory->levelDrawn > 0;
        packed->decoding.reset();
        packed->picture.reset();
        packed->texture.lock()->takePicturesOffPage([packed] { return arrivalOf(packed); });
    }
}

void Factory::placeOnPagesAgain(const Handler<>& onPlaced)
{
    if (!_isOffPages)
        return onPlaced();
    // A damaged picture leaves it clear, and its pictures off the pages, where drawing one reports the damage.
    auto pixels = std::make_shared<gpu::BitmapData>();
    auto decode = [pixels, png = _packed->png, url = _url] {
        try {
            *pixels = gpu::BitmapData::fromCheckedPng(png->read(), url);
        } catch (const Error&) {
            *pixels = {};
        }
    };
    waiting().parses.push_back({true, true, std::move(decode), nullptr, unowned([self = Ref(this), pixels, onPlaced] {
                                    self->placeAgain(*pixels);
                                    onPlaced();
                                })});
    startDecodingsInTurn(waiting());
    scheduleWaitingParses();
}

void Factory::placeAgain(gpu::BitmapData& pixels)
{
    const Ref<gpu::RootTexture> root = _packed->texture.lock();
    if (!_isOffPages || !root || !pageGroup || pixels.width() != root->pixelWidth() ||
        pixels.height() != root->pixelHeight())
        return;
    // As a parse now would find it remembered: drawn smaller since, it goes onto the pages with reduced copies.
    levelDrawn = std::max(levelDrawn, root->deepestLevelDrawn());
    const std::vector<Ref<gpu::SubTexture>> placed = placeOnPages(pixels, _pageRegions, root, *pageGroup);
    if (placed.size() != _pagePictures.size())
        return;
    _isOffPages = false;
    _packed->decoding.reset();
    _packed->picture.reset();
    root->givePicturesToPage();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const gpu::Texture::PagePlace& place = *placed[i]->pagePlace();
        _pagePictures[i]->placeOnPage(Ref(place.page), place.x, place.y);
    }
}

Ref<gpu::Texture> Factory::getTexture(std::string_view name) const
{
    Ref<gpu::Texture> texture = _atlas ? _atlas->getTexture(name) : nullptr;
    // What asks for a picture is about to show it.
    if (texture && _packed)
        askFor(_packed);
    return texture;
}

Ref<gpu::Image> Factory::getTextureDisplay(std::string_view name) const
{
    const Ref<gpu::Texture> texture = getTexture(name);
    return texture ? create<gpu::Image>(texture) : nullptr;
}

Ref<Armature> Factory::buildArmature(std::string_view name, ArmatureKind kind)
{
    const ArmatureData* data = _skeleton ? _skeleton->getArmatureData(name) : nullptr;
    if (!data)
        return nullptr;
    const Ref<Armature> armature = generateArmature(kind);
    armature->build(this, Ref<const ArmatureData>(_skeleton, data), kind);
    return armature;
}

Ref<Armature> Factory::generateArmature(ArmatureKind)
{
    return create<Armature>(create<gpu::Sprite>());
}

} // namespace mq::skeletal

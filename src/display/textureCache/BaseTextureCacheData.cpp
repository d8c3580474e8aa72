#include "display/textureCache/BaseTextureCacheData.h"

#include "platform/core/Error.h"
#include "platform/gpu/Renderer.h"

#include <algorithm>
#include <bit>

namespace mq::display {

namespace {

/// The width of the pages that dialogs open and close all the time, which are at most as tall. Each is up to some 5 MB
/// in the driver, which a software driver does not always give back when the page is deleted, so such pages are kept
/// for the next cache instead.
constexpr int SPARE_PAGE_SIDE = 1024;
constexpr std::size_t SPARE_PAGES = 2;
/// The least a page is tall.
constexpr int FIRST_PAGE_ROWS = 64;
/// Below what has been drawn, a page keeps as many clear rows as give one pixel of its last reduced copy. A drawing
/// that samples past the bottom of a page gets its last row again, where a page of the atlas's full size has clear
/// rows: they must look the same.
constexpr int CLEAR_ROWS_BELOW = 1 << gpu::RootTexture::LAST_REDUCED_LEVEL;

std::vector<Ref<gpu::RootTexture>>& sparePages()
{
    // Never destroyed: at exit there is no GL context left to delete them in.
    static auto* pages = new std::vector<Ref<gpu::RootTexture>>;
    return *pages;
}

/// False when the page is not of the kept size or already disposed; the caller then does what it would have done.
bool keepSparePage(const Ref<gpu::RootTexture>& page)
{
    if (page->pixelWidth() != SPARE_PAGE_SIDE || page->pixelHeight() > SPARE_PAGE_SIDE || page->isDisposed())
        return false;
    std::vector<Ref<gpu::RootTexture>>& pages = sparePages();
    pages.push_back(page);
    if (pages.size() > SPARE_PAGES)
        pages.erase(pages.begin());
    return true;
}

/// A kept page of that width and at most that height that nothing else draws from any longer.
Ref<gpu::RootTexture> takeSparePage(int width, int mostHeight)
{
    std::vector<Ref<gpu::RootTexture>>& pages = sparePages();
    const auto spare = std::ranges::find_if(pages, [&](const Ref<gpu::RootTexture>& page) {
        return page->pixelWidth() == width && page->pixelHeight() <= mostHeight && page.useCount() == 1;
    });
    if (spare == pages.end())
        return nullptr;
    const Ref<gpu::RootTexture> page = *spare;
    pages.erase(spare);
    return page;
}

} // namespace

BaseTextureCacheData::BaseTextureCacheData(int sizeX, int sizeY, bool allowAddition)
    : _sizeX(sizeX), _sizeY(sizeY), _allowAddition(allowAddition)
{
}

BaseTextureCacheData::~BaseTextureCacheData()
{
    for (const Atlas& atlas : _atlases)
        keepSparePage(atlas.texture);
}

bool BaseTextureCacheData::hasCacheElement(const BaseDescriptor& descriptor) const
{
    return _cacheElementByDescriptor.contains(&descriptor);
}

Ref<TextureCacheElement> BaseTextureCacheData::getCacheElement(const BaseDescriptor& descriptor)
{
    const auto found = _cacheElementByDescriptor.find(&descriptor);
    if (found == _cacheElementByDescriptor.end())
        return nullptr;
    ++found->second->_usages;
    return found->second;
}

Ref<TextureCacheElement> BaseTextureCacheData::createCacheElement(const gpu::BitmapData& bitmap,
                                                                  const BaseDescriptor& descriptor)
{
    if (Ref<TextureCacheElement> existing = getCacheElement(descriptor))
        return existing;
    checkFits(bitmap);
    for (std::size_t index = 0;; ++index) {
        if (index == _atlases.size())
            addTexture();
        if (const std::optional<Rectangle> region = place(bitmap, index)) {
            Atlas& atlas = _atlases[index];
            const auto element = create<TextureCacheElement>(this, descriptor.clone(),
                                                             gpu::Texture::fromTexture(atlas.texture, *region));
            atlas.elements.push_back(element);
            _cacheElementByDescriptor.emplace(&element->descriptor(), element);
            return element;
        }
    }
}

void BaseTextureCacheData::freeCacheElement(Ref<TextureCacheElement> element)
{
    if (!element || element->_cache != this || --element->_usages > 0)
        return;
    element->_cache.reset();
    element->texture()->dispose();
    _cacheElementByDescriptor.erase(&element->descriptor());

    std::size_t index = 0;
    while (_atlases[index].texture != element->texture()->root())
        ++index;
    std::erase(_atlases[index].elements, element);
    onPlaceFreed(element->textureRect(), index);
    if (_atlases[index].elements.empty() && _atlases.size() > 1)
        removeTexture(index);
}

void BaseTextureCacheData::makeFirstTextureAhead()
{
    if (!_atlases.empty())
        return;
    addTexture();
    // Asked for by a screen that is opening, so the page is as good as shown: it goes up in the next spare frame,
    // before the labels that fill it arrive.
    _atlases.front().texture->noteShown();
}

void BaseTextureCacheData::packPagesNotShown()
{
    for (const Atlas& atlas : _atlases) {
        if (atlas.texture->waitsToBeShown() && atlas.waiting.empty())
            atlas.texture->packAway();
    }
}

void BaseTextureCacheData::addTexture()
{
    if (!_atlases.empty() && !_allowAddition)
        throw Error("BaseTextureCacheData -> addTexture: Cache not allowed to add more than 1 texture!");
    const Ref<gpu::RootTexture> spare = takeSparePage(_sizeX, _sizeY);
    const Ref<gpu::RootTexture> texture = spare ? spare : gpu::Texture::empty(_sizeX, pageHeightFor(0));
    _atlases.push_back(Atlas{texture, {}, {}});
    // A kept page still shows what its last cache left in it, where this cache has nothing yet.
    if (spare)
        texture->clear();
    // A new page is large, and is often made ahead of the screen that first shows it; but its driver copy costs its
    // whole size, so a page for a screen that is never opened is not sent at all.
    else
        texture->uploadWhenShown();
    // Most pages hold labels that are drawn small somewhere.
    if (_reducesWhenSent)
        texture->reduceWhenSent();
    onTextureCreated.send(texture);
}

void BaseTextureCacheData::removeTexture(std::size_t atlas)
{
    const Ref<gpu::RootTexture> texture = _atlases[atlas].texture;
    onTextureDestroyed.send(texture);
    if (!keepSparePage(texture))
        texture->dispose();
    _atlases.erase(_atlases.begin() + atlas);
}

int BaseTextureCacheData::pageHeightFor(int rows) const
{
    const int needed = (rows + CLEAR_ROWS_BELOW - 1) / CLEAR_ROWS_BELOW * CLEAR_ROWS_BELOW + CLEAR_ROWS_BELOW;
    // A power of two: a place on the page is then a fraction of its height that scales exactly, and the driver samples
    // the texels that it would on a page of the atlas's full size, with the same weights.
    return std::min(_sizeY, std::max(FIRST_PAGE_ROWS, static_cast<int>(std::bit_ceil(static_cast<unsigned>(needed)))));
}

void BaseTextureCacheData::makeRoomFor(Atlas& atlas, int rows)
{
    const int height = pageHeightFor(rows);
    if (height <= atlas.texture->pixelHeight())
        return;
    // Quads queued in this frame hold their places as fractions of the page as it is: they are drawn first.
    gpu::Renderer::flushIfMade();
    atlas.texture->growTaller(height);
    // A picture's place is a fraction of the page's height.
    for (const Ref<TextureCacheElement>& element : atlas.elements)
        element->texture()->setRegion(element->textureRect());
}

void BaseTextureCacheData::write(Atlas& atlas, Piece piece)
{
    atlas.waiting.push_back(std::move(piece));
    if (!_isSuspended)
        flush();
}

gpu::BitmapData BaseTextureCacheData::pixelsIn(const Atlas& atlas, const Rectangle& area) const
{
    gpu::BitmapData pixels = atlas.texture->pixelsIn(area);
    for (const Piece& piece : atlas.waiting) {
        const Rectangle placed{piece.at.x, piece.at.y, static_cast<double>(piece.pixels.width()),
                               static_cast<double>(piece.pixels.height())};
        const Rectangle overlap = placed.intersection(area);
        if (!overlap.isEmpty())
            pixels.copyPixels(piece.pixels, {overlap.x - placed.x, overlap.y - placed.y, overlap.width, overlap.height},
                              {overlap.x - area.x, overlap.y - area.y});
    }
    return pixels;
}

void BaseTextureCacheData::resume()
{
    _isSuspended = false;
    flush();
}

void BaseTextureCacheData::flush()
{
    for (Atlas& atlas : _atlases) {
        for (const Piece& piece : std::exchange(atlas.waiting, {}))
            atlas.texture->copyPixels(piece.pixels, piece.pixels.rect(), piece.at);
    }
}

} // namespace mq::display

/*
 * Fills each atlas with pictures of any size in rows, from left to right and downward, behind a
 * cursor. Freed places are not reused one by one: when the cursor finds no room but enough area is
 * free, the remaining pictures are packed together at the top and the cursor goes on below them.
 * Each atlas has a fill record at the same index, with the cursor, the area in use and whether
 * anything changed since the last repack.
 */
#include "display/textureCache/UnstructuredTextureCacheData.h"

#include "display/textureCache/RectPackUtil.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace mq::display {

namespace {

/// Read from the atlas at a time as it is repacked.
constexpr int REPACK_BAND_ROWS = 128;

} // namespace

UnstructuredTextureCacheData::UnstructuredTextureCacheData(int sizeX, int sizeY, int padding, bool allowAddition)
    : BaseTextureCacheData(sizeX, sizeY, allowAddition), _elementsPadding(padding)
{
}

void UnstructuredTextureCacheData::checkFits(const gpu::BitmapData& bitmap) const
{
    // The first row lies one gap down, but a row may start at x 0, so the gap counts in the height
    // and not in the width.
    if (bitmap.width() > _sizeX || bitmap.height() > _sizeY - _elementsPadding) {
        throw Error(fmt::format("UnstructuredTextureCacheData -> createCacheElementInternal : Source size {}x{} is "
                                "bigger than possible cache size {}x{}",
                                bitmap.width(), bitmap.height(), _sizeX, _sizeY));
    }
}

std::optional<Rectangle> UnstructuredTextureCacheData::place(const gpu::BitmapData& bitmap, std::size_t index)
{
    Atlas& atlas = _atlases[index];
    Fill& fill = _fills[index];
    const int area = bitmap.width() * bitmap.height();

    std::optional<Point> corner = advanceCursor(fill, bitmap.width(), bitmap.height());
    // The busy area leaves out the gaps, so this only hints that a repack may help. One that did
    // not help is not repeated until a picture is added or freed.
    if (!corner && _sizeX * _sizeY - fill.busyArea > area && fill.hasChangedSinceRepack) {
        fill.hasChangedSinceRepack = false;
        defragmentateTexture(atlas, fill);
        corner = advanceCursor(fill, bitmap.width(), bitmap.height());
    }
    if (!corner)
        return std::nullopt;
    fill.busyArea += area;
    fill.hasChangedSinceRepack = true;

    // The gap is cleared on every side: what an earlier picture left there would bleed in when this one is scaled.
    const Rectangle region{corner->x, corner->y, bitmap.rect().width, bitmap.rect().height};
    const Rectangle withGap = region.inflated(_elementsPadding, _elementsPadding)
                                  .intersection({0, 0, static_cast<double>(_sizeX), static_cast<double>(_sizeY)});
    makeRoomFor(atlas, trunc32(withGap.bottom()));
    gpu::BitmapData pixels(trunc32(withGap.width), trunc32(withGap.height));
    pixels.copyPixels(bitmap, bitmap.rect(), {region.x - withGap.x, region.y - withGap.y});
    write(atlas, {withGap.topLeft(), std::move(pixels)});
    return region;
}

// In an atlas 100 wide with padding 2 and the cursor at 0, a 60x10 picture goes to (2, 2). A 40x10
// one after it would end at 104, so it starts the next row at (0, 14). The cursor stays as it was
// when there is no room, so a smaller picture may still fit.
std::optional<Point> UnstructuredTextureCacheData::advanceCursor(Fill& fill, int width, int height) const
{
    int x = fill.rowEnd + _elementsPadding;
    if (x + width > _sizeX || fill.rowTop + _elementsPadding + height >= _sizeY) {
        if (fill.rowBottom + _elementsPadding + height > _sizeY)
            return std::nullopt;
        fill.rowTop = fill.rowBottom;
        x = 0;
    }
    const int y = fill.rowTop + _elementsPadding;
    fill.rowEnd = x + width;
    fill.rowBottom = std::max(fill.rowBottom, y + height);
    return Point{static_cast<double>(x), static_cast<double>(y)};
}

void UnstructuredTextureCacheData::defragmentateTexture(Atlas& atlas, Fill& fill)
{
    std::vector<Rectangle> regions;
    regions.reserve(atlas.elements.size());
    for (const Ref<TextureCacheElement>& element : atlas.elements)
        regions.push_back(element->textureRect());
    const std::optional<Rectangle> block = RectPackUtil::packRects(regions, _elementsPadding, _sizeX, false, false);
    // The packer raises the width when the widest picture and its two gaps need more, so with
    // padding a picture as wide as the atlas ends the repack here. Nothing has moved yet, since
    // `regions` are copies.
    if (!block || block->width > _sizeX || block->height > _sizeY)
        return;

    // The pictures are read a band of rows at a time, so that little more than they take stands beside the packed
    // block, which replaces everything before it.
    gpu::BitmapData packed(_sizeX, trunc32(block->height));
    const int bottom = fill.rowBottom + _elementsPadding;
    for (int top = 0; top < bottom; top += REPACK_BAND_ROWS) {
        const Rectangle band{0, static_cast<double>(top), static_cast<double>(_sizeX),
                             static_cast<double>(std::min(REPACK_BAND_ROWS, bottom - top))};
        const gpu::BitmapData pixels = pixelsIn(atlas, band);
        for (std::size_t i = 0; i < regions.size(); ++i) {
            const Rectangle& from = atlas.elements[i]->textureRect();
            // A picture across two bands is copied in parts: rows 100 to 179 give 28 rows from the
            // first band and 52 from the second.
            const Rectangle part = from.intersection(band);
            if (!part.isEmpty())
                packed.copyPixels(pixels, {part.x, part.y - top, part.width, part.height},
                                  {regions[i].x + part.x - from.x, regions[i].y + part.y - from.y});
        }
    }
    // Only after the last band, since each one looks up the old places.
    for (std::size_t i = 0; i < regions.size(); ++i)
        atlas.elements[i]->texture()->setRegion(regions[i]);
    makeRoomFor(atlas, trunc32(block->height));
    fill.rowEnd = 0;
    fill.rowTop = fill.rowBottom = trunc32(block->height);
    // The packed block already contains these pieces, which are meant for the old places. They go
    // before the write, because that may itself leave the block waiting.
    atlas.waiting.clear();
    write(atlas, {{0, 0}, std::move(packed)});
}

void UnstructuredTextureCacheData::onPlaceFreed(const Rectangle& place, std::size_t atlas)
{
    Fill& fill = _fills[atlas];
    fill.busyArea -= trunc32(place.width * place.height);
    fill.hasChangedSinceRepack = true;
    // An empty atlas is filled from the top again without a repack.
    if (_atlases[atlas].elements.empty())
        fill = {};
}

void UnstructuredTextureCacheData::addTexture()
{
    BaseTextureCacheData::addTexture();
    _fills.emplace_back();
}

void UnstructuredTextureCacheData::removeTexture(std::size_t atlas)
{
    BaseTextureCacheData::removeTexture(atlas);
    _fills.erase(_fills.begin() + atlas);
}

} // namespace mq::display

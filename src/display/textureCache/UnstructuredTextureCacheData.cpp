#include "display/textureCache/UnstructuredTextureCacheData.h"

#include "display/textureCache/RectPackUtil.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace mq::display {

UnstructuredTextureCacheData::UnstructuredTextureCacheData(int sizeX, int sizeY, int padding, bool allowAddition)
    : BaseTextureCacheData(sizeX, sizeY, allowAddition), _elementsPadding(padding)
{
}

void UnstructuredTextureCacheData::checkFits(const gpu::BitmapData& bitmap) const
{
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
    const Rectangle withGap = atlas.bitmap.clipped(region.inflated(_elementsPadding, _elementsPadding));
    atlas.bitmap.fillRect(withGap, 0);
    atlas.bitmap.copyPixels(bitmap, bitmap.rect(), *corner);
    upload(atlas, withGap);
    return region;
}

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
    if (!block || block->width > _sizeX || block->height > _sizeY)
        return;

    gpu::BitmapData packed(_sizeX, _sizeY);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        packed.copyPixels(atlas.bitmap, atlas.elements[i]->textureRect(), regions[i].topLeft());
        atlas.elements[i]->texture()->setRegion(regions[i]);
    }
    atlas.bitmap = std::move(packed);
    fill.rowEnd = 0;
    fill.rowTop = fill.rowBottom = trunc32(block->height);
    upload(atlas, *block);
}

void UnstructuredTextureCacheData::onPlaceFreed(const Rectangle& place, std::size_t atlas)
{
    Fill& fill = _fills[atlas];
    fill.busyArea -= trunc32(place.width * place.height);
    fill.hasChangedSinceRepack = true;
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

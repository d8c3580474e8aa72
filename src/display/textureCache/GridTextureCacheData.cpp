/*
 * Storage that cuts each atlas into a grid of equal cells and keeps one taken flag per cell. A
 * picture is scaled into the first free cell of the atlas it is offered, and the cell's rectangle
 * is handed back as its place. Freeing turns that rectangle back into the cell's index and clears
 * the flag. The flags stand in the same order as the atlases, so both must be added and removed
 * together.
 */
#include "display/textureCache/GridTextureCacheData.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace mq::display {

namespace {

// Each cell is counted with its gap, the last one too: a side of 100 holds two cells of 50 without
// padding, but only one with a padding of 1. A size that makes no sense gives 0, which checkFits()
// turns into an error.
int cellsAlong(int side, int cell, int padding)
{
    return cell > 0 && padding >= 0 ? side / (cell + padding) : 0;
}

} // namespace

GridTextureCacheData::GridTextureCacheData(int sizeX, int sizeY, int cellWidth, int cellHeight, int padding,
                                           bool allowAddition)
    : BaseTextureCacheData(sizeX, sizeY, allowAddition), _cellWidth(cellWidth), _cellHeight(cellHeight),
      _elementsPadding(padding), _fixedSizeElementsPerX(cellsAlong(sizeX, cellWidth, padding)),
      _fixedSizeElementsPerY(cellsAlong(sizeY, cellHeight, padding))
{
}

void GridTextureCacheData::checkFits(const gpu::BitmapData&) const
{
    if (_fixedSizeElementsPerX <= 0 || _fixedSizeElementsPerY <= 0) {
        throw Error(fmt::format("GridTextureCacheData: no cell of {}x{} with padding {} fits a cache of {}x{}",
                                _cellWidth, _cellHeight, _elementsPadding, _sizeX, _sizeY));
    }
}

std::optional<Rectangle> GridTextureCacheData::place(const gpu::BitmapData& bitmap, std::size_t atlas)
{
    std::vector<bool>& taken = _takenCells[atlas];
    const auto firstFree = std::find(taken.begin(), taken.end(), false);
    if (firstFree == taken.end())
        return std::nullopt;
    *firstFree = true;

    const Rectangle cell = cellRect(static_cast<int>(firstFree - taken.begin()));
    // The whole cell, so that what an earlier picture left there goes.
    gpu::BitmapData pixels(_cellWidth, _cellHeight);
    if (!bitmap.rect().isEmpty()) {
        // The smaller ratio makes both sides fit: 200x100 in a cell of 50x50 is drawn at 0.25, as
        // 50x25 in the top left corner. A picture smaller than the cell is enlarged.
        const double scale = std::min(cell.width / bitmap.width(), cell.height / bitmap.height());
        pixels.draw(bitmap, {scale, 0, 0, scale, 0, 0});
    }
    makeRoomFor(_atlases[atlas], trunc32(cell.bottom()) + _elementsPadding);
    write(_atlases[atlas], {cell.topLeft(), std::move(pixels)});
    return cell;
}

Rectangle GridTextureCacheData::cellRect(int cell) const
{
    const int column = cell % _fixedSizeElementsPerX;
    const int row = cell / _fixedSizeElementsPerX;
    return {static_cast<double>(column * (_cellWidth + _elementsPadding)),
            static_cast<double>(row * (_cellHeight + _elementsPadding)), static_cast<double>(_cellWidth),
            static_cast<double>(_cellHeight)};
}

// Undoes cellRect(), so `place` must be a rectangle that place() returned.
void GridTextureCacheData::onPlaceFreed(const Rectangle& place, std::size_t atlas)
{
    const int column = trunc32(place.x) / (_cellWidth + _elementsPadding);
    const int row = trunc32(place.y) / (_cellHeight + _elementsPadding);
    _takenCells[atlas][row * _fixedSizeElementsPerX + column] = false;
}

void GridTextureCacheData::addTexture()
{
    BaseTextureCacheData::addTexture();
    _takenCells.emplace_back(_fixedSizeElementsPerX * _fixedSizeElementsPerY);
}

void GridTextureCacheData::removeTexture(std::size_t atlas)
{
    BaseTextureCacheData::removeTexture(atlas);
    _takenCells.erase(_takenCells.begin() + atlas);
}

} // namespace mq::display

#pragma once

#include "display/textureCache/BaseTextureCacheData.h"

namespace mq::display {

/// Cuts each atlas into equal cells. A picture takes the first free one and is scaled to fit it, keeping its
/// proportions.
class GridTextureCacheData final : public BaseTextureCacheData {
public:
    /// The padding lies to the right of every cell and below it.
    GridTextureCacheData(int sizeX, int sizeY, int cellWidth, int cellHeight, int padding, bool allowAddition = false);

private:
    void checkFits(const gpu::BitmapData& bitmap) const override;
    std::optional<Rectangle> place(const gpu::BitmapData& bitmap, std::size_t atlas) override;
    void onPlaceFreed(const Rectangle& place, std::size_t atlas) override;
    void addTexture() override;
    void removeTexture(std::size_t atlas) override;

    Rectangle cellRect(int cell) const;

    int _cellWidth;
    int _cellHeight;
    int _elementsPadding;
    int _fixedSizeElementsPerX;
    int _fixedSizeElementsPerY;
    /// For each atlas, its cells row by row.
    std::vector<std::vector<bool>> _takenCells;
};

} // namespace mq::display

#pragma once

#include "display/textureCache/BaseTextureCacheData.h"

namespace mq::display {

/// Places pictures of any size in rows from the top left. Freed room comes back when an atlas runs empty, or when it
/// has no place left at its cursor and is repacked.
class UnstructuredTextureCacheData final : public BaseTextureCacheData {
public:
    UnstructuredTextureCacheData(int sizeX, int sizeY, int padding, bool allowAddition = false);

private:
    /// How far one atlas is filled.
    struct Fill {
        /// The right edge of the current row's last picture, and the row's top and bottom.
        int rowEnd = 0;
        int rowTop = 0;
        int rowBottom = 0;
        /// Of the pictures, without padding.
        int busyArea = 0;
        bool hasChangedSinceRepack = false;
    };

    void checkFits(const gpu::BitmapData& bitmap) const override;
    std::optional<Rectangle> place(const gpu::BitmapData& bitmap, std::size_t atlas) override;
    void onPlaceFreed(const Rectangle& place, std::size_t atlas) override;
    void addTexture() override;
    void removeTexture(std::size_t atlas) override;

    /// Takes room at the cursor, in the current row or in a new one.
    std::optional<Point> advanceCursor(Fill& fill, int width, int height) const;
    /// Leaves everything as it is when the packed pictures would not fit.
    void defragmentateTexture(Atlas& atlas, Fill& fill);

    int _elementsPadding;
    /// One for each atlas.
    std::vector<Fill> _fills;
};

} // namespace mq::display

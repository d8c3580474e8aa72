#pragma once

#include "platform/core/Geometry.h"

#include <optional>
#include <span>

namespace mq::display {

/// Packs rectangles into one block, for building atlases.
struct RectPackUtil {
    /// Sets the x and y of every rectangle and returns the block's bounds; nothing when there are no rectangles.
    ///
    /// `padding` is kept around each. A `width` of 0 lets the packer choose, and one that is too small for the widest
    /// rectangle is raised; the height has no limit. `limitTall` keeps rectangles more than four times as tall as
    /// wide from rising above their left neighbour.
    static std::optional<Rectangle> packRects(std::span<Rectangle> rectangles, int padding = 2, int width = 0,
                                              bool limitTall = false, bool powersOfTwo = true);
};

} // namespace mq::display

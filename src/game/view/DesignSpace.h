#pragma once

#include "platform/core/Geometry.h"

namespace mq::game {

/// The interface is laid out for a screen of this size, and scaled to the real screen's height.
inline constexpr Point UI_SIZE{1150, 2048};

/// Pixels per design unit on a screen of that height.
constexpr double designScale(int height)
{
    return height / UI_SIZE.y;
}

/// A screen of that many pixels, in design units.
constexpr Rectangle designRectangle(int width, int height)
{
    return {0, 0, height > 0 ? UI_SIZE.y * width / height : 0, UI_SIZE.y};
}

} // namespace mq::game

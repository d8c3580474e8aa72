#pragma once

#include "platform/core/Geometry.h"

namespace mq::vec {
class Graphics;
}

namespace mq::game::Arrow {

/// A line with an arrow head at `to`, in the drawing's line style. The angle is in radians.
void drawArrow(vec::Graphics& graphics, Point from, Point to, double headLength, double headAngle);

} // namespace mq::game::Arrow

/*
 * Adds the shaft and both strokes of the head to the caller's graphics as one run of path
 * commands.
 */
#include "game/utils/Arrow.h"

#include "platform/vector/Graphics.h"

#include <cmath>

namespace mq::game::Arrow {

void drawArrow(vec::Graphics& graphics, Point from, Point to, double headLength, double headAngle)
{
    const double direction = std::atan2(to.y - from.y, to.x - from.x);
    graphics.moveTo(from.x, from.y);
    graphics.lineTo(to.x, to.y);
    for (const double angle : {direction - headAngle, direction + headAngle}) {
        // Each stroke runs back from the tip, so the pen must return there before the second.
        graphics.lineTo(to.x - headLength * std::cos(angle), to.y - headLength * std::sin(angle));
        graphics.moveTo(to.x, to.y);
    }
}

} // namespace mq::game::Arrow

/*
 * Keeps the logic-to-view matrix in step with scale, size, zero location and flip, and converts
 * points and rectangles through it; screen points first pass through the inverted layer transform.
 */
#include "game/screens/battle/ViewPort.h"

#include "game/logicServer/math/Polygon.h"

#include <fmt/format.h>

namespace mq::game {

Point ViewPort::screenToLogic(double x, double y) const
{
    const Point view = _screenToView.transformPoint({x, y});
    return viewToLogic(view.x, view.y);
}

battle::Dot ViewPort::pointToDot(Point point) const
{
    const Point logic = viewToLogic(point.x, point.y);
    return {logic.x, logic.y};
}

Rectangle ViewPort::rectToRectangle(const battle::Rect& rect) const
{
    // While the field is turned, the min corner lands at the right and bottom, so the bounds of
    // the whole rectangle are taken.
    return _matrix.transformBounds({rect.minX, rect.minY, rect.maxX - rect.minX, rect.maxY - rect.minY});
}

std::string ViewPort::toString() const
{
    return fmt::format("scale {:.2f} {:.2f} flipped {} zero (x={}, y={}) \n (a={}, b={}, c={}, d={}, tx={}, ty={})",
                       _viewScale.x, _viewScale.y, _isFlipped, _zeroLocation.x, _zeroLocation.y, _matrix.a, _matrix.b,
                       _matrix.c, _matrix.d, _matrix.tx, _matrix.ty);
}

void ViewPort::recompute()
{
    const Point fieldSize{_logicSize.x * _viewScale.x, _logicSize.y * _viewScale.y};
    // Turned, the origin moves to the opposite corner and both axes run backwards: with size 10 x
    // 20, scale 56 x 48 and zero at (0, 0), logic (0, 0) lands at (560, 960) and (10, 20) at (0,
    // 0).
    const Point origin = _isFlipped ? _zeroLocation + fieldSize : _zeroLocation;
    const Point axes = _isFlipped ? _viewScale * -1 : _viewScale;
    _matrix = {axes.x, 0, 0, axes.y, origin.x, origin.y};
}

} // namespace mq::game

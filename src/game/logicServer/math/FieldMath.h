#pragma once

#include "game/logicServer/math/Dot.h"

#include <optional>

namespace mq::battle {

/// Lines and segments on the field.
namespace FieldMath {

/// The value at `x` of the line through (x1, y1) and (x2, y2); NaN when that line is vertical.
double lerp(double x1, double y1, double x2, double y2, double x);

/// Signed: positive on the inner side of a Rect's side. Throws when `a` and `b` are the same point.
double distanceFromPointToLine(const Dot& point, const Dot& a, const Dot& b);
/// The same with the y axis stretched by `scale`.
double distanceFromPointToLineScaled(const Dot& point, const Dot& a, const Dot& b, double scale = 1);

/// Its sign tells on which side of the line from `p1` to `p2` the point `p3` lies.
inline double crossProduct(const Dot& p1, const Dot& p2, const Dot& p3)
{
    return (p1.x - p2.x) * (p1.y - p3.y) - (p1.x - p3.x) * (p1.y - p2.y);
}

/// Nothing for parallel lines.
std::optional<Dot> linesIntersection(const Dot& a1, const Dot& a2, const Dot& b1, const Dot& b2);
std::optional<Dot> segmentIntersection(const Dot& a1, const Dot& a2, const Dot& b1, const Dot& b2);

} // namespace FieldMath

} // namespace mq::battle

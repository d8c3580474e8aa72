/*
 * Works out interpolated values, signed distances and crossing points for lines that are each
 * given by two points. The segment test builds on the line test: it first turns down segments
 * whose bounding boxes lie apart, then solves for the lines' crossing and keeps it only if it
 * falls within both boxes.
 */
#include "game/logicServer/math/FieldMath.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace mq::battle {

namespace {

// Room for rounding: the box of a vertical or level segment has no width, so a computed crossing
// could narrowly miss it.
constexpr double CROSSING_TOLERANCE = 1e-7;

// Looks one way only, so the caller asks twice with the segments swapped. Boxes that merely touch
// do not count as apart.
bool liesBeyond(const Dot& a1, const Dot& a2, const Dot& b1, const Dot& b2)
{
    return std::min(a1.x, a2.x) > std::max(b1.x, b2.x) || std::min(a1.y, a2.y) > std::max(b1.y, b2.y);
}

bool isBetween(double value, double end1, double end2)
{
    return std::min(end1, end2) - value < CROSSING_TOLERANCE && std::max(end1, end2) - value > -CROSSING_TOLERANCE;
}

bool isWithinBox(const Dot& point, const Dot& end1, const Dot& end2)
{
    return isBetween(point.x, end1.x, end2.x) && isBetween(point.y, end1.y, end2.y);
}

} // namespace

double FieldMath::lerp(double x1, double y1, double x2, double y2, double x)
{
    if (x1 == x2)
        return y1 == y2 ? y1 : NaN;
    return (x - x1) * (y1 - y2) / (x1 - x2) + y1;
}

double FieldMath::distanceFromPointToLine(const Dot& point, const Dot& a, const Dot& b)
{
    return distanceFromPointToLineScaled(point, a, b, 1);
}

double FieldMath::distanceFromPointToLineScaled(const Dot& point, const Dot& a, const Dot& b, double scale)
{
    if (a == b)
        throw Error("Line end points must be different");
    if (a.x == b.x)
        return a.y > b.y ? point.x - a.x : a.x - point.x;
    // For a (0, 0), b (10, 0), point (3, 4) and scale 1, the normal is (0, 10), the offset 0 and
    // the result 40 / 10 = 4.
    const Dot normal((a.y - b.y) * scale, b.x - a.x);
    const double offset = (a.x * b.y - b.x * a.y) * scale;
    return (normal.x * point.x + normal.y * point.y * scale + offset) / normal.getLength();
}

std::optional<Dot> FieldMath::linesIntersection(const Dot& a1, const Dot& a2, const Dot& b1, const Dot& b2)
{
    const Dot normalA(a2.y - a1.y, a1.x - a2.x);
    const Dot normalB(b2.y - b1.y, b1.x - b2.x);
    const double offsetA = normalA.dotProduct(a1);
    const double offsetB = normalB.dotProduct(b1);
    const double det = normalA.x * normalB.y - normalB.x * normalA.y;
    // Also zero for one line given twice, so overlapping segments on the same line yield no
    // crossing.
    if (det == 0)
        return std::nullopt;
    return Dot((normalB.y * offsetA - normalA.y * offsetB) / det, (normalA.x * offsetB - normalB.x * offsetA) / det);
}

std::optional<Dot> FieldMath::segmentIntersection(const Dot& a1, const Dot& a2, const Dot& b1, const Dot& b2)
{
    if (liesBeyond(a1, a2, b1, b2) || liesBeyond(b1, b2, a1, a2))
        return std::nullopt;
    const std::optional<Dot> crossing = linesIntersection(a1, a2, b1, b2);
    if (crossing && isWithinBox(*crossing, a1, a2) && isWithinBox(*crossing, b1, b2))
        return crossing;
    return std::nullopt;
}

} // namespace mq::battle

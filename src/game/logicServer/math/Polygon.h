#pragma once

#include "game/logicServer/math/Dot.h"
#include "platform/core/Numbers.h"

#include <vector>

namespace mq::battle {

struct Segment {
    Dot p1;
    Dot p2;
};

/// A convex shape whose interior lies at a positive cross product of every side.
struct Polygon {
    std::vector<Dot> vertices;
    /// Side i joins vertex i to the next one.
    std::vector<Segment> sides;
    Dot center;
    double minX = Infinity;
    double minY = Infinity;
    double maxX = -Infinity;
    double maxY = -Infinity;

    Polygon() = default;
    explicit Polygon(std::vector<Dot> corners);

    /// By the even-odd rule.
    bool contains(const Dot& point) const;
    /// Touching along a border or at a corner counts.
    bool overlaps(const Polygon& other) const;
};

/// The one shape that fields are made of. Its sides run top, right, bottom, left.
struct Rect : Polygon {
    Rect() = default;
    Rect(double x, double y, double fx, double fy) : Polygon({{x, y}, {fx, y}, {fx, fy}, {x, fy}}) {}
    static Rect square(const Dot& middle, double halfSize);

    /// Borders are inside.
    bool contains(const Dot& point) const
    {
        return minX <= point.x && point.x <= maxX && minY <= point.y && point.y <= maxY;
    }
};

} // namespace mq::battle

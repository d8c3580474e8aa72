/*
 * Builds a polygon's sides, center and bounding box once from its corners, then answers point and
 * overlap queries from them. The overlap test relies on convex shapes and on the corner order that
 * puts the interior at positive cross products.
 */
#include "game/logicServer/math/Polygon.h"

#include "game/logicServer/math/FieldMath.h"

#include <algorithm>

namespace mq::battle {

namespace {

bool aSideSeparates(const Polygon& polygon, const Polygon& other)
{
    // Strictly negative, so a vertex on the side's line (a product of 0) prevents separation and
    // touching shapes still overlap.
    return std::ranges::any_of(polygon.sides, [&](const Segment& side) {
        return std::ranges::all_of(
            other.vertices, [&](const Dot& vertex) { return FieldMath::crossProduct(side.p1, side.p2, vertex) < 0; });
    });
}

} // namespace

Polygon::Polygon(std::vector<Dot> corners) : vertices(std::move(corners))
{
    sides.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Dot& vertex = vertices[i];
        sides.push_back({vertex, vertices[(i + 1) % vertices.size()]});
        center.moveBy(vertex);
        minX = std::min(minX, vertex.x);
        minY = std::min(minY, vertex.y);
        maxX = std::max(maxX, vertex.x);
        maxY = std::max(maxY, vertex.y);
    }
    center = center.multiply(1 / static_cast<double>(vertices.size()));
}

bool Polygon::contains(const Dot& point) const
{
    bool inside = false;
    for (const auto& [p1, p2] : sides) {
        // Half-open in y, so a corner level with the point is not counted twice where an outline
        // passes through it. It also rules out level sides, which would make the division below
        // divide by zero.
        const bool straddles = (p1.y < point.y && p2.y >= point.y) || (p2.y < point.y && p1.y >= point.y);
        if (straddles && (p1.x <= point.x || p2.x <= point.x) &&
            p1.x + (point.y - p1.y) / (p2.y - p1.y) * (p2.x - p1.x) < point.x)
            inside = !inside;
    }
    return inside;
}

bool Polygon::overlaps(const Polygon& other) const
{
    if (minX > other.maxX || other.minX > maxX || minY > other.maxY || other.minY > maxY)
        return false;
    // Both calls are needed, as the separating side may belong to either shape.
    return !aSideSeparates(*this, other) && !aSideSeparates(other, *this);
}

Rect Rect::square(const Dot& middle, double halfSize)
{
    return {middle.x - halfSize, middle.y - halfSize, middle.x + halfSize, middle.y + halfSize};
}

} // namespace mq::battle

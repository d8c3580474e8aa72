/*
 * Builds convex bodies from at most one quadric and a list of flat faces, and intersects lines
 * with them. The factories only fill in these limits; hit() starts with an endless line and lets
 * the quadric, then every face, shorten the stretch that is still inside. What remains begins at
 * the visible surface point.
 */
#include "figure/Shape.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <random>

namespace mq::builder {

/// The stretch of a line that is still inside the body.
struct Shape::Span {
    Hit entry{-std::numeric_limits<double>::infinity(), {}};
    double exit = std::numeric_limits<double>::infinity();
};

Shape Shape::ball(double cut)
{
    Shape shape;
    shape._round = {1, 0, -1};
    // The face keeps -z <= -cut, which is z >= cut: a cut of 0 leaves the upper half, and -1
    // leaves the whole ball.
    shape._faces = {{{0, 0, -1}, -cut}};
    return shape;
}

Shape Shape::box()
{
    Shape shape;
    for (const double side : {-1.0, 1.0})
        shape._faces.insert(shape._faces.end(), {{{side, 0, 0}, 1}, {{0, side, 0}, 1}, {{0, 0, side}, 1}});
    return shape;
}

Shape Shape::cone(double bottom, double top)
{
    const double middle = (bottom + top) / 2;
    const double slope = (top - bottom) / 2;
    Shape shape;
    // The radius at height z is middle + slope * z, and this is x² + y² minus its square. Radii 1
    // and 0.5 give middle 0.75 and slope -0.25, so at z = 1 the constant parts sum to -0.25, the
    // square of 0.5.
    shape._round = {-slope * slope, -slope * middle, -middle * middle};
    shape._faces = {{{0, 0, -1}, 1}, {{0, 0, 1}, 1}};
    return shape;
}

Shape Shape::rock(int seed)
{
    constexpr int FACETS = 18;
    constexpr double GOLDEN_ANGLE = 2 * std::numbers::pi / (std::numbers::phi * std::numbers::phi);
    // The same seed must give the same rock, so the number and order of share() calls matter: one
    // more call would reshape every rock.
    std::mt19937 random(static_cast<unsigned>(seed));
    const auto share = [&] { return static_cast<double>(random()) / std::mt19937::max(); };

    Shape shape = box();
    for (int facet = 0; facet < FACETS; ++facet) {
        // Heights run in even steps from 0.944 down to -0.944, and the golden angle spreads the
        // normals around the axis without lining them up.
        const double z = 1 - (2 * facet + 1.0) / FACETS;
        const double ring = std::sqrt(1 - z * z);
        const double angle = facet * GOLDEN_ANGLE + 0.6 * share();
        shape._faces.push_back({{ring * std::cos(angle), ring * std::sin(angle), z}, 0.82 + 0.16 * share()});
    }
    return shape;
}

bool Shape::clipToRound(const Round& round, Span& span, Vector start, Vector direction)
{
    const auto gradient = [&](Vector at) { return Vector{at.x, at.y, round.zz * at.z + round.z1}; };
    // A line parallel to the surface has one root at infinity; a tiny square term puts it far enough away.
    constexpr double TINY = 1e-12;
    const double square = direction.dot({direction.x, direction.y, round.zz * direction.z});
    const double a = std::abs(square) < TINY ? TINY : square;
    // Along the line the quadric is a·t² + 2·b·t + c. As b is half the linear term, the roots are
    // (-b ± √(b² - a·c)) / a.
    const double b = gradient(start).dot(direction);
    const double c = gradient(start).dot(start) + round.z1 * start.z + round.constant;
    const double discriminant = b * b - a * c;
    if (discriminant < 0)
        return false;

    // A line steeper than a cone's side also crosses its mirror image beyond the tip, so only one root counts.
    const bool widens = round.z1 * direction.z < 0;
    // With negative a the inside lies beyond both roots, and the sign of a swaps their order. For
    // a cone with radii 1 and 0, a line straight down at x = 0.25 from z = 0 has a = b = -0.25 and
    // c = -0.1875; it enters at -0.5, so at z = 0.5, and the bottom face has to end it.
    if (a > 0 || widens) {
        const double distance = (-b - std::sqrt(discriminant)) / a;
        span.entry = {distance, gradient(start + direction * distance)};
    }
    if (a > 0 || !widens)
        span.exit = (-b + std::sqrt(discriminant)) / a;
    return true;
}

std::optional<Shape::Hit> Shape::hit(Vector start, Vector direction) const
{
    Span span;
    if (_round && !clipToRound(*_round, span, start, direction))
        return std::nullopt;
    // The latest entry and the earliest exit win. For a box seen from z = 3 looking down, the top
    // face gives entry 2 and the bottom face exit 4. A line parallel to a face misses if it starts
    // outside it.
    for (const Face& face : _faces) {
        const double approach = face.normal.dot(direction);
        const double room = face.offset - face.normal.dot(start);
        if (approach > 0)
            span.exit = std::min(span.exit, room / approach);
        else if (approach < 0 && room / approach > span.entry.distance)
            span.entry = {room / approach, face.normal};
        if (span.entry.distance > span.exit || (approach == 0 && room < 0))
            return std::nullopt;
    }
    return span.entry;
}

} // namespace mq::builder

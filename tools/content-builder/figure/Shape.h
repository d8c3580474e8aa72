#pragma once

#include "figure/Space.h"

#include <optional>
#include <vector>

namespace mq::builder {

/// A convex body inside the cube from -1 to 1: a round surface, flat faces, or a round surface cut by faces.
class Shape {
public:
    struct Hit {
        /// In lengths of the ray's direction; negative behind its start.
        double distance;
        Vector normal;
    };

    /// What lies below the height `cut` is left out.
    static Shape ball(double cut);
    static Shape box();
    /// Stands along z, with these radii at its two ends.
    static Shape cone(double bottom, double top);
    /// A lump with uneven facets, the same for the same seed.
    static Shape rock(int seed);

    /// Where a line first enters the body.
    std::optional<Hit> hit(Vector start, Vector direction) const;

private:
    /// Keeps the points whose product with `normal` is at most `offset`.
    struct Face {
        Vector normal;
        double offset;
    };
    /// Keeps the points with x² + y² + zz·z² + 2·z1·z + constant ≤ 0.
    struct Round {
        double zz;
        double z1;
        double constant;
    };
    struct Span;

    static bool clipToRound(const Round& round, Span& span, Vector start, Vector direction);

    std::optional<Round> _round;
    std::vector<Face> _faces;
};

} // namespace mq::builder

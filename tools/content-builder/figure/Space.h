/*
 * Provides the vector and affine map arithmetic on which shapes, figures and the painter rest. A
 * Placement stores the images of the axes as columns, so products chain from right to left, and
 * directions ignore the origin while points add it.
 */
#pragma once

#include <cmath>

namespace mq::builder {

/// A point or a direction in space.
struct Vector {
    double x = 0;
    double y = 0;
    double z = 0;

    Vector operator+(Vector other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector operator-(Vector other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }

    double dot(Vector other) const { return x * other.x + y * other.y + z * other.z; }
    Vector cross(Vector o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    // A zero vector gives NaN in all parts, not an error, so callers have to rule it out or test
    // the result.
    Vector unit() const { return *this * (1 / std::sqrt(dot(*this))); }
};

/// An affine map, given by where it takes the three axes and the origin.
struct Placement {
    Vector x{1, 0, 0};
    Vector y{0, 1, 0};
    Vector z{0, 0, 1};
    Vector origin{};

    static Placement scaling(Vector by) { return {{by.x, 0, 0}, {0, by.y, 0}, {0, 0, by.z}}; }

    Vector direction(Vector v) const { return x * v.x + y * v.y + z * v.z; }
    Vector point(Vector v) const { return origin + direction(v); }
    Vector transposed(Vector v) const { return {x.dot(v), y.dot(v), z.dot(v)}; }
    // The factor by which volumes grow: negative for a mirrored map, zero for one that flattens
    // space and so has no inverse.
    double determinant() const { return x.dot(y.cross(z)); }

    /// `inner` first, then this.
    Placement operator*(const Placement& inner) const
    {
        return {direction(inner.x), direction(inner.y), direction(inner.z), point(inner.origin)};
    }

    Placement inverse() const
    {
        const double factor = 1 / determinant();
        // These cross products are the rows of the inverse, held in the slots meant for columns;
        // transposed() with each axis then reads the real columns out. Scaling by 2 with origin 6
        // inverts to scaling by 0.5 with origin -3.
        const Placement rows{y.cross(z) * factor, z.cross(x) * factor, x.cross(y) * factor};
        return {rows.transposed({1, 0, 0}), rows.transposed({0, 1, 0}), rows.transposed({0, 0, 1}),
                rows.transposed(origin) * -1};
    }
};

} // namespace mq::builder

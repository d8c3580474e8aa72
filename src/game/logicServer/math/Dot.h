#pragma once

#include <cmath>
#include <string>

namespace mq::battle {

class FieldTable;

/// A point or a vector in field units. The order of operations in each formula is part of the battle's rules.
struct Dot {
    double x = 0;
    double y = 0;

    constexpr Dot() = default;
    constexpr Dot(double atX, double atY) : x(atX), y(atY) {}
    /// The vector of length 1 in that direction.
    static Dot fromAngle(double radians);

    double getLength() const { return std::sqrt(x * x + y * y); }
    double distanceTo(const Dot& other) const { return subtract(other).getLength(); }
    /// The distance with the y axis stretched by `scale`.
    double distanceToScaled(const Dot& other, double scale = 1) const;
    double dotProduct(const Dot& other) const { return other.x * x + other.y * y; }
    /// The direction of this vector, in radians.
    double angle() const;

    [[nodiscard]] Dot add(const Dot& other) const { return {x + other.x, y + other.y}; }
    [[nodiscard]] Dot subtract(const Dot& other) const { return {x - other.x, y - other.y}; }
    [[nodiscard]] Dot multiply(double k) const { return {k * x, k * y}; }
    [[nodiscard]] Dot rotate(double radians) const;
    /// The same turn, given the cosine and the sine of its angle.
    [[nodiscard]] Dot rotate(double cosine, double sine) const
    {
        return {x * cosine - y * sine, x * sine + y * cosine};
    }

    Dot& setTo(double newX, double newY) { return *this = Dot(newX, newY); }
    Dot& setTo(const Dot& place) { return *this = place; }
    Dot& moveBy(const Dot& offset) { return *this = add(offset); }
    /// A zero vector, and any vector that is asked for a negative length, stays as it is.
    Dot& scaleToLength(double length);
    /// A quarter turn, clockwise with y pointing down.
    Dot& rotateRight() { return setTo(-y, x); }
    Dot& rotateLeft() { return setTo(y, -x); }

    std::string toString() const;
    bool operator==(const Dot&) const = default;
    void describe(FieldTable& table);
};

} // namespace mq::battle

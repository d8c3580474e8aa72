#pragma once

namespace mq {

/// A position or an offset on screen; y grows downward.
struct Point {
    double x = 0;
    double y = 0;

    double length() const;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges are inside, the right and bottom edges outside.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }
    /// All zero when the two do not overlap.
    Rectangle intersection(const Rectangle& other) const;
    /// The box around both; an empty rectangle adds nothing.
    Rectangle united(const Rectangle& other) const;
    /// Grown by that much on each side.
    Rectangle inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    bool operator==(const Rectangle&) const = default;
};

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise on screen.
    static Matrix rotation(double radians);

    /// This transform followed by `next`.
    Matrix then(const Matrix& next) const
    {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }
    /// A transform that flattens the plane has no inverse; its result then maps every point to NaN.
    Matrix inverted() const;

    Point transformPoint(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The box around the transformed rectangle.
    Rectangle transformBounds(const Rectangle& rectangle) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace mq

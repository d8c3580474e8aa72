/*
 * Works out lengths, overlaps, bounding boxes and inverse transforms in plain double arithmetic,
 * returning new values and leaving the operands unchanged.
 */
#include "platform/core/Geometry.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace mq {

double Point::length() const
{
    return std::sqrt(x * x + y * y);
}

Rectangle Rectangle::intersection(const Rectangle& other) const
{
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that lie apart give a negative size: x from 0 to 10 against 20 to 30 gives the
    // width 10 - 20 = -10, which counts as empty.
    const Rectangle overlap{left, top, std::min(right(), other.right()) - left,
                            std::min(bottom(), other.bottom()) - top};
    return overlap.isEmpty() ? Rectangle() : overlap;
}

Rectangle Rectangle::united(const Rectangle& other) const
{
    // Without this, an empty rectangle at the origin would stretch the box to reach it. If both
    // are empty, other is returned.
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::rotation(double radians)
{
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::inverted() const
{
    const double determinant = a * d - b * c;
    const double k = determinant == 0 ? NaN : 1 / determinant;
    // Scaling by 2 with tx = 10 has the determinant 4, so k = 0.25, a becomes 0.5 and tx becomes
    // -5.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Rectangle Matrix::transformBounds(const Rectangle& rectangle) const
{
    // One corner and the two edge vectors are enough; negative parts of an edge move the box left
    // or up. A quarter turn of a 4 by 2 rectangle at the origin has the edges (0, 4) and (-2, 0),
    // so the box starts at (-2, 0) and is 2 by 4.
    const Point corner = transformPoint(rectangle.topLeft());
    const Point across{a * rectangle.width, b * rectangle.width};
    const Point down{c * rectangle.height, d * rectangle.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

} // namespace mq

/*
 * The parts of the vector that need trigonometry, text or a field table; sines, cosines and
 * arctangents come from `exact`, so that every processor gets the same bits.
 */
#include "game/logicServer/math/Dot.h"

#include "game/logicServer/FieldTable.h"
#include "game/logicServer/math/ExactMath.h"

namespace mq::battle {

Dot Dot::fromAngle(double radians)
{
    return {exact::cos(radians), exact::sin(radians)};
}

double Dot::distanceToScaled(const Dot& other, double scale) const
{
    const Dot offset = subtract(other);
    // Offset (3, 2) with scale 2 gives sqrt(9 + 16) = 5.
    return std::sqrt(offset.x * offset.x + offset.y * offset.y * scale * scale);
}

double Dot::angle() const
{
    return exact::atan2(y, x);
}

Dot Dot::rotate(double radians) const
{
    const auto [cosine, sine] = fromAngle(radians);
    return rotate(cosine, sine);
}

Dot& Dot::scaleToLength(double length)
{
    // A zero length would make the division below yield infinity or NaN.
    if (x == 0 && y == 0)
        return *this;
    const double k = length / getLength();
    // (3, 4) asked for length 10 has k = 2 and becomes (6, 8); a NaN k fails the test too.
    return k >= 0 ? setTo(multiply(k)) : *this;
}

std::string Dot::toString() const
{
    return "[" + toFixed(x, 2) + ", " + toFixed(y, 2) + "]";
}

void Dot::describe(FieldTable& table)
{
    table("x", x);
    table("y", y);
}

} // namespace mq::battle

/*
 * Stateless arithmetic on plain numbers. The curved interpolations and the parabola through three
 * points build on the straight line of `linearInterp`, and the angle functions, which work in
 * radians, reduce their values through `normalizeAngle`. Divisors are checked only where a
 * function has a result for that case; elsewhere the caller must keep them from being 0.
 */
#include "util/MathUtil.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace mq::MathUtil {
namespace {

constexpr double HALF_TURN = std::numbers::pi;
constexpr double FULL_TURN = 2 * std::numbers::pi;

double interpWithoutSpan(double y1, double y2)
{
    return y1 == y2 ? y1 : NaN;
}

} // namespace

double limited(double value, double low, double high)
{
    // The lower bound is applied last and so wins: a value of 5 with low 10 and high 0 becomes 0,
    // then 10.
    return std::max(low, std::min(high, value));
}

bool valueInRange(double value, double low, double high)
{
    return low <= value && value <= high;
}

int sign(double value)
{
    if (value > 0)
        return 1;
    return value < 0 ? -1 : 0;
}

double roundNumber(double value, int digits)
{
    // With `digits` 1, 2.79 becomes 27.9, is cut to 27 and gives 2.7; -2.79 gives -2.7.
    double factor = 1;
    for (int i = 0; i < digits; ++i)
        factor *= 10;
    // Adding 0 turns the -0 left of a small negative value into 0.
    return (std::trunc(value * factor) + 0.0) / factor;
}

int signedMod(int value, int modulus)
{
    if (modulus == 0)
        return 0;
    // 64 bits hold the absolute value of the lowest int, which an int cannot. The `%` operator
    // keeps the sign of the value, hence the second step: -7 with modulus 3 gives -1, then 2.
    const std::int64_t span = std::abs(std::int64_t{modulus});
    return static_cast<int>((value % span + span) % span);
}

double linearInterp(double x1, double y1, double x2, double y2, double x)
{
    if (x1 == x2)
        return interpWithoutSpan(y1, y2);
    return (x - x1) * (y1 - y2) / (x1 - x2) + y1;
}

double nonlinearInterp(double x1, double y1, double x2, double y2, double power, double x)
{
    if (x1 == x2)
        return interpWithoutSpan(y1, y2);
    return linearInterp(std::pow(x1, power), y1, std::pow(x2, power), y2, std::pow(x, power));
}

double accelInterp(double x1, double y1, double x2, double y2, double accel, double x)
{
    if (x1 == x2)
        return interpWithoutSpan(y1, y2);
    // Solves y = offset + slope * x + accel * x² / 2 for the two points. Through (0, 0) and (2, 0)
    // with `accel` 2 the slope is -2 and the offset 0, so x = 1 gives -1.
    const double slope = (y2 - y1 + accel * (x1 * x1 - x2 * x2) / 2) / (x2 - x1);
    const double offset = y1 - x1 * slope - accel * x1 * x1 / 2;
    return offset + x * slope + accel * x * x / 2;
}

double sigmoidEasing(double time, double from, double to, double duration, double steepness)
{
    const double share = time / duration;
    if (steepness == 0)
        return from + (to - from) * share;
    // 1 / (1 + e^-z) - 0.5 is tanh(z / 2) / 2. This form is exactly odd, so both ends are hit exactly.
    const auto curve = [steepness](double z) { return std::tanh(steepness * z / 2); };
    return std::lerp(from, to, 0.5 * curve(2 * share - 1) / curve(1) + 0.5);
}

double degToRad(double degrees)
{
    return degrees * (HALF_TURN / 180);
}

double normalizeAngle(double angle)
{
    // `fmod` keeps the sign of the angle, so -π/2 stays negative and needs a full turn added to
    // become 3π/2.
    const double rest = std::fmod(angle, FULL_TURN);
    return rest < 0 ? rest + FULL_TURN : rest;
}

double angleShortestDelta(double from, double to)
{
    // The difference of two normalized angles may go the long way round. In degrees, from 350 to
    // 10 gives -340, which a full turn corrects to 20.
    const double delta = normalizeAngle(to) - normalizeAngle(from);
    if (std::abs(delta) < HALF_TURN)
        return delta;
    return delta > 0 ? delta - FULL_TURN : delta + FULL_TURN;
}

double angleBetweenVectors2PI(double x1, double y1, double x2, double y2)
{
    // The arguments are the cross and dot products, in whose ratio the lengths cancel. From (1, 0)
    // to (0, -1) they are -1 and 0, giving -π/2 and then 3π/2.
    return normalizeAngle(std::atan2(x1 * y2 - y1 * x2, x1 * x2 + y1 * y2));
}

double distance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x1 - x2, y1 - y2);
}

Parabola parabolaBy2RootsAndTop(double root1, double root2, double top)
{
    // The top lies midway between the roots, which must differ. Roots 0 and 4 with top 8 give a =
    // -2, b = 8 and c = 0.
    const double a = -4 * top / ((root2 - root1) * (root2 - root1));
    return {.a = a, .b = -a * (root1 + root2), .c = a * root1 * root2};
}

Parabola parabolaBy3Points(Point p1, Point p2, Point p3)
{
    // The height of the third point above the line through the other two fixes the curvature. All
    // three x must differ. (0, 0), (1, 1) and (2, 4) give (4 - 2) / (2 * 1) = 1.
    const double a = (p3.y - linearInterp(p1.x, p1.y, p2.x, p2.y, p3.x)) / ((p3.x - p1.x) * (p3.x - p2.x));
    return {
        .a = a,
        .b = (p2.y - p1.y) / (p2.x - p1.x) - a * (p1.x + p2.x),
        .c = (p2.x * p1.y - p1.x * p2.y) / (p2.x - p1.x) + a * p1.x * p2.x,
    };
}

double rectCircleSurroundRadius(int width, int height)
{
    return std::hypot(width, height) / 2;
}

double probabilityShift(double shift, double probability)
{
    // The exponent keeps 0 and 1 in place. A probability of 0.25 becomes 0.5 with shift 1
    // (exponent 1/2) and 0.0625 with shift -1 (exponent 2).
    return std::pow(probability, shift >= 0 ? 1 / (shift + 1) : 1 - shift);
}

} // namespace mq::MathUtil

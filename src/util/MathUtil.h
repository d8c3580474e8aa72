#pragma once

#include "platform/core/Geometry.h"

/// Arithmetic, interpolation and angles for views and tools. The battle has its own, reproducible mathematics.
namespace mq::MathUtil {

/// y = a x² + b x + c
struct Parabola {
    double a = 0;
    double b = 0;
    double c = 0;
};

/// Unlike `std::clamp` this takes crossed bounds, and gives `low` for them.
double limited(double value, double low, double high);
/// Both ends count as inside.
bool valueInRange(double value, double low, double high);
int sign(double value);
/// Cuts the decimals beyond `digits` instead of rounding them, so a percentage never shows more than was reached.
double roundNumber(double value, int digits = 0);
/// The remainder in [0, |modulus|); 0 for a modulus of 0.
int signedMod(int value, int modulus);

// The interpolations pass through (x1, y1) and (x2, y2) and go on beyond them.
// With x1 == x2 they give y1 when the points coincide and NaN otherwise.

double linearInterp(double x1, double y1, double x2, double y2, double x);
/// Linear in x raised to `power`.
double nonlinearInterp(double x1, double y1, double x2, double y2, double power, double x);
/// Along the parabola whose second derivative is `accel`.
double accelInterp(double x1, double y1, double x2, double y2, double accel, double x);
/// An S-curve that is exactly `from` at time 0 and `to` at `duration`; a straight line for a steepness of 0.
double sigmoidEasing(double time, double from, double to, double duration, double steepness);

double degToRad(double degrees);
/// The same direction in [0, 2π).
double normalizeAngle(double angle);
/// The signed turn from one direction to the other, in [-π, π].
double angleShortestDelta(double from, double to);
/// The turn from the first vector to the second, in [0, 2π).
double angleBetweenVectors2PI(double x1, double y1, double x2, double y2);
double distance(double x1, double y1, double x2, double y2);

Parabola parabolaBy2RootsAndTop(double root1, double root2, double top);
Parabola parabolaBy3Points(Point p1, Point p2, Point p3);
/// The radius of the smallest circle around a rectangle.
double rectCircleSurroundRadius(int width, int height);
/// Raises a probability with a positive shift and lowers it with a negative one.
double probabilityShift(double shift, double probability);

} // namespace mq::MathUtil

#pragma once

#include <span>
#include <utility>

namespace mq::battle {

/// The only transcendental functions that a battle rule may call. They give the same bits on every processor and with
/// every compiler, which the C library's do not. (std::sqrt and std::fmod are exact everywhere.)
namespace exact {

double sin(double radians);
double cos(double radians);
double asin(double value);
double atan2(double y, double x);
double pow(double base, double exponent);

/// The cosines, or the sines, of two angles, for little more than the price of one: the same bits as one at a time.
std::pair<double, double> cosOfBoth(double first, double second);
std::pair<double, double> sinOfBoth(double first, double second);
std::pair<double, double> atan2OfBoth(double firstY, double firstX, double secondY, double secondX);

/// The same of every value of a list, as many side by side as the processor can take: the same bits as one at a time.
/// `results` is as long as the values.
void cosOfEach(std::span<const double> radians, std::span<double> results);
void sinOfEach(std::span<const double> radians, std::span<double> results);
void atan2OfEach(std::span<const double> ys, std::span<const double> xs, std::span<double> results);

} // namespace exact

} // namespace mq::battle

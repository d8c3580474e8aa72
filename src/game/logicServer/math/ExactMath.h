#pragma once

#include <cstddef>
#include <cstdint>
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
/// The cosines and the sines of one list in one pass over it: the same bits as `cosOfEach` and `sinOfEach`.
void cosAndSinOfEach(std::span<const double> radians, std::span<double> cosines, std::span<double> sines);

/// Bit i tells whether (x − xs[i])² + (y − ys[i])², worked out in that order, is not greater than `limit` (so a
/// distance that is not a number passes), for each i from `from` to before `to`, with `from` <= `to` <= 64; other bits
/// may be anything. Two at a time, for a processor without the four-lane forms: the same bits as
/// `wide::notFartherThan`, which reads the values over the same span (from `from` rounded down to a multiple of four
/// up to `to` rounded up to one).
std::uint64_t notFartherThan(double x, double y, const double* xs, const double* ys, std::size_t from, std::size_t to,
                             double limit);

} // namespace exact

} // namespace mq::battle

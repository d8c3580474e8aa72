#pragma once

#include <cstddef>
#include <cstdint>

namespace mq::battle::exact::wide {

/// Whether this processor runs the four-lane forms below.
bool isAvailable();

/// Four values at a time: `count` is a multiple of four. Only for a processor that `isAvailable` says has them.
void cosOfEach(const double* radians, double* results, std::size_t count);
void sinOfEach(const double* radians, double* results, std::size_t count);
void atan2OfEach(const double* ys, const double* xs, double* results, std::size_t count);
void cosAndSinOfEach(const double* radians, double* cosines, double* sines, std::size_t count);
/// The cosines and the sines of the angles of four ways: the same bits as `cosOfEach` and `sinOfEach` of
/// `atan2OfEach`, without a store of the angles between them.
void headingsOfFour(const double* ys, const double* xs, double* cosines, double* sines);

/// Bit i tells whether (x − xs[i])² + (y − ys[i])², worked out in that order, is not greater than `limit` (so a
/// distance that is not a number passes), for each i from `from` to before `to`, with `from` <= `to` <= 64. Other bits
/// may be anything; the values are read from `from` rounded down to a multiple of four up to `to` rounded up to one.
std::uint64_t notFartherThan(double x, double y, const double* xs, const double* ys, std::size_t from, std::size_t to,
                             double limit);
/// The same for each i before `to` (<= 64), with `limitBefore` before `split` and `limitFrom` from there on: one list
/// of two parts, each with its own limit, in one call. Other bits may be anything; the values are read, and each sum
/// written to `squares[i]`, from 0 up to `to` rounded up to a multiple of four.
std::uint64_t notFartherThanByPart(double x, double y, const double* xs, const double* ys, std::size_t split,
                                   std::size_t to, double limitBefore, double limitFrom, double* squares);

} // namespace mq::battle::exact::wide

#pragma once

#include <cstddef>

namespace mq::battle::exact::wide {

/// Whether this processor runs the four-lane forms below.
bool isAvailable();

/// Four values at a time: `count` is a multiple of four. Only for a processor that `isAvailable` says has them.
void cosOfEach(const double* radians, double* results, std::size_t count);
void sinOfEach(const double* radians, double* results, std::size_t count);
void atan2OfEach(const double* ys, const double* xs, double* results, std::size_t count);

} // namespace mq::battle::exact::wide

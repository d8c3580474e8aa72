#include "game/logicServer/math/ExactMath.h"

#include "game/logicServer/math/ExactMathWide.h"

#include <sleef.h>

#include <algorithm>
#include <array>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mq::battle {

// SLEEF's deterministic functions (the "cinz" family) give the same bits from each of their implementations. The
// two-lane ones, which every x86-64 processor has, are about a third faster than the plain C one even with a lane to
// spare, and the rules call these in their innermost loops; other processors take the plain C one. Lists go four at a
// time where the processor has AVX, for about the price of two.
#if defined(__SSE2__)

namespace {

/// SLEEF's two-lane functions for the processor: those for SSE4.1, which nearly every x86-64 processor has and which
/// are a little faster, else those for SSE2.
struct TwoLanes {
    decltype(&Sleef_cinz_sind2_u10sse2) sin;
    decltype(&Sleef_cinz_cosd2_u10sse2) cos;
    decltype(&Sleef_cinz_asind2_u10sse2) asin;
    decltype(&Sleef_cinz_atan2d2_u10sse2) atan2;
    decltype(&Sleef_cinz_powd2_u10sse2) pow;
};

const TwoLanes& twoLanes()
{
    // Chosen once: the processor cannot change while the game runs.
    static const TwoLanes chosen =
        __builtin_cpu_supports("sse4.1")
            ? TwoLanes{Sleef_cinz_sind2_u10sse4, Sleef_cinz_cosd2_u10sse4, Sleef_cinz_asind2_u10sse4,
                       Sleef_cinz_atan2d2_u10sse4, Sleef_cinz_powd2_u10sse4}
            : TwoLanes{Sleef_cinz_sind2_u10sse2, Sleef_cinz_cosd2_u10sse2, Sleef_cinz_asind2_u10sse2,
                       Sleef_cinz_atan2d2_u10sse2, Sleef_cinz_powd2_u10sse2};
    return chosen;
}

double firstLane(__m128d results)
{
    return _mm_cvtsd_f64(results);
}

std::pair<double, double> bothLanes(__m128d results)
{
    return {_mm_cvtsd_f64(results), _mm_cvtsd_f64(_mm_unpackhi_pd(results, results))};
}

} // namespace

double exact::sin(double radians)
{
    return firstLane(twoLanes().sin(_mm_set1_pd(radians)));
}

double exact::cos(double radians)
{
    return firstLane(twoLanes().cos(_mm_set1_pd(radians)));
}

double exact::asin(double value)
{
    return firstLane(twoLanes().asin(_mm_set1_pd(value)));
}

double exact::atan2(double y, double x)
{
    return firstLane(twoLanes().atan2(_mm_set1_pd(y), _mm_set1_pd(x)));
}

double exact::pow(double base, double exponent)
{
    return firstLane(twoLanes().pow(_mm_set1_pd(base), _mm_set1_pd(exponent)));
}

std::pair<double, double> exact::cosOfBoth(double first, double second)
{
    return bothLanes(twoLanes().cos(_mm_set_pd(second, first)));
}

std::pair<double, double> exact::sinOfBoth(double first, double second)
{
    return bothLanes(twoLanes().sin(_mm_set_pd(second, first)));
}

std::pair<double, double> exact::atan2OfBoth(double firstY, double firstX, double secondY, double secondX)
{
    return bothLanes(twoLanes().atan2(_mm_set_pd(secondY, firstY), _mm_set_pd(secondX, firstX)));
}

#else

double exact::sin(double radians)
{
    return Sleef_cinz_sind1_u10purec(radians);
}

double exact::cos(double radians)
{
    return Sleef_cinz_cosd1_u10purec(radians);
}

double exact::asin(double value)
{
    return Sleef_cinz_asind1_u10purec(value);
}

double exact::atan2(double y, double x)
{
    return Sleef_cinz_atan2d1_u10purec(y, x);
}

double exact::pow(double base, double exponent)
{
    return Sleef_cinz_powd1_u10purec(base, exponent);
}

std::pair<double, double> exact::cosOfBoth(double first, double second)
{
    return {cos(first), cos(second)};
}

std::pair<double, double> exact::sinOfBoth(double first, double second)
{
    return {sin(first), sin(second)};
}

std::pair<double, double> exact::atan2OfBoth(double firstY, double firstX, double secondY, double secondX)
{
    return {atan2(firstY, firstX), atan2(secondY, secondX)};
}

#endif

namespace {

constexpr std::size_t WIDE = 4;

/// Whole fours in the processor's widest form, and the last few as one more four, which costs less than a pair; without
/// that form, pairs and then the last one alone. `tail(from)` does those from `from` on, fewer than four.
template <class Wide, class Tail, class Pair, class One>
void eachOf(std::size_t count, Wide wide, Tail tail, Pair pair, One one)
{
    std::size_t done = 0;
    if (exact::wide::isAvailable()) {
        done = count - count % WIDE;
        wide(done);
        if (done < count)
            tail(done);
        return;
    }
    for (; done + 2 <= count; done += 2)
        pair(done);
    if (done < count)
        one(done);
}

/// The values of a list from `from` on (fewer than four), with copies of its first one in the lanes after them.
std::array<double, WIDE> paddedFour(std::span<const double> values, std::size_t from)
{
    std::array<double, WIDE> four;
    four.fill(values[0]);
    std::copy(values.begin() + static_cast<std::ptrdiff_t>(from), values.end(), four.begin());
    return four;
}

/// The results of the values from `from` on, out of their padded four.
void copyTail(const std::array<double, WIDE>& four, std::span<double> results, std::size_t from)
{
    std::copy_n(four.begin(), results.size() - from, results.begin() + static_cast<std::ptrdiff_t>(from));
}

} // namespace

void exact::cosOfEach(std::span<const double> radians, std::span<double> results)
{
    eachOf(
        radians.size(), [&](std::size_t count) { wide::cosOfEach(radians.data(), results.data(), count); },
        [&](std::size_t from) {
            const std::array<double, WIDE> four = paddedFour(radians, from);
            std::array<double, WIDE> tail;
            wide::cosOfEach(four.data(), tail.data(), WIDE);
            copyTail(tail, results, from);
        },
        [&](std::size_t i) { std::tie(results[i], results[i + 1]) = cosOfBoth(radians[i], radians[i + 1]); },
        [&](std::size_t i) { results[i] = cos(radians[i]); });
}

void exact::sinOfEach(std::span<const double> radians, std::span<double> results)
{
    eachOf(
        radians.size(), [&](std::size_t count) { wide::sinOfEach(radians.data(), results.data(), count); },
        [&](std::size_t from) {
            const std::array<double, WIDE> four = paddedFour(radians, from);
            std::array<double, WIDE> tail;
            wide::sinOfEach(four.data(), tail.data(), WIDE);
            copyTail(tail, results, from);
        },
        [&](std::size_t i) { std::tie(results[i], results[i + 1]) = sinOfBoth(radians[i], radians[i + 1]); },
        [&](std::size_t i) { results[i] = sin(radians[i]); });
}

void exact::atan2OfEach(std::span<const double> ys, std::span<const double> xs, std::span<double> results)
{
    eachOf(
        ys.size(), [&](std::size_t count) { wide::atan2OfEach(ys.data(), xs.data(), results.data(), count); },
        [&](std::size_t from) {
            const std::array<double, WIDE> fourYs = paddedFour(ys, from);
            const std::array<double, WIDE> fourXs = paddedFour(xs, from);
            std::array<double, WIDE> tail;
            wide::atan2OfEach(fourYs.data(), fourXs.data(), tail.data(), WIDE);
            copyTail(tail, results, from);
        },
        [&](std::size_t i) { std::tie(results[i], results[i + 1]) = atan2OfBoth(ys[i], xs[i], ys[i + 1], xs[i + 1]); },
        [&](std::size_t i) { results[i] = atan2(ys[i], xs[i]); });
}

void exact::cosAndSinOfEach(std::span<const double> radians, std::span<double> cosines, std::span<double> sines)
{
    eachOf(
        radians.size(),
        [&](std::size_t count) { wide::cosAndSinOfEach(radians.data(), cosines.data(), sines.data(), count); },
        [&](std::size_t from) {
            const std::array<double, WIDE> four = paddedFour(radians, from);
            std::array<double, WIDE> tailCosines;
            std::array<double, WIDE> tailSines;
            wide::cosAndSinOfEach(four.data(), tailCosines.data(), tailSines.data(), WIDE);
            copyTail(tailCosines, cosines, from);
            copyTail(tailSines, sines, from);
        },
        [&](std::size_t i) {
            std::tie(cosines[i], cosines[i + 1]) = cosOfBoth(radians[i], radians[i + 1]);
            std::tie(sines[i], sines[i + 1]) = sinOfBoth(radians[i], radians[i + 1]);
        },
        [&](std::size_t i) {
            cosines[i] = cos(radians[i]);
            sines[i] = sin(radians[i]);
        });
}

std::uint64_t exact::notFartherThan(double x, double y, const double* xs, const double* ys, std::size_t from,
                                    std::size_t to, double limit)
{
    std::uint64_t bits = 0;
    std::size_t i = from & ~std::size_t{3};
#if defined(__SSE2__)
    const __m128d atX = _mm_set1_pd(x);
    const __m128d atY = _mm_set1_pd(y);
    const __m128d bound = _mm_set1_pd(limit);
    for (; i < to; i += 2) {
        const __m128d dx = _mm_sub_pd(atX, _mm_loadu_pd(xs + i));
        const __m128d dy = _mm_sub_pd(atY, _mm_loadu_pd(ys + i));
        const __m128d squared = _mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy));
        bits |= static_cast<std::uint64_t>(_mm_movemask_pd(_mm_cmpngt_pd(squared, bound))) << i;
    }
#else
    for (; i < to; ++i) {
        const double dx = x - xs[i];
        const double dy = y - ys[i];
        bits |= std::uint64_t{!(dx * dx + dy * dy > limit)} << i;
    }
#endif
    return bits;
}

} // namespace mq::battle

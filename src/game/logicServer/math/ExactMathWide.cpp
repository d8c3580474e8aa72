// Compiled for processors with AVX on x86, and called only on those: the rest of the battle makes no such assumption.
#include "game/logicServer/math/ExactMathWide.h"

#if defined(__AVX__)
#include <immintrin.h>
#include <sleef.h>

#include <algorithm>
#endif

namespace mq::battle::exact::wide {

#if defined(__AVX__)

bool isAvailable()
{
    // Asked once: the answer cannot change while the game runs.
    static const bool hasAvx = __builtin_cpu_supports("avx");
    return hasAvx;
}

void cosOfEach(const double* radians, double* results, std::size_t count)
{
    for (std::size_t i = 0; i < count; i += 4)
        _mm256_storeu_pd(results + i, Sleef_cinz_cosd4_u10avx(_mm256_loadu_pd(radians + i)));
}

void sinOfEach(const double* radians, double* results, std::size_t count)
{
    for (std::size_t i = 0; i < count; i += 4)
        _mm256_storeu_pd(results + i, Sleef_cinz_sind4_u10avx(_mm256_loadu_pd(radians + i)));
}

void atan2OfEach(const double* ys, const double* xs, double* results, std::size_t count)
{
    for (std::size_t i = 0; i < count; i += 4)
        _mm256_storeu_pd(results + i, Sleef_cinz_atan2d4_u10avx(_mm256_loadu_pd(ys + i), _mm256_loadu_pd(xs + i)));
}

void cosAndSinOfEach(const double* radians, double* cosines, double* sines, std::size_t count)
{
    for (std::size_t i = 0; i < count; i += 4) {
        const __m256d four = _mm256_loadu_pd(radians + i);
        _mm256_storeu_pd(cosines + i, Sleef_cinz_cosd4_u10avx(four));
        _mm256_storeu_pd(sines + i, Sleef_cinz_sind4_u10avx(four));
    }
}

void headingsOfFour(const double* ys, const double* xs, double* cosines, double* sines)
{
    const __m256d angles = Sleef_cinz_atan2d4_u10avx(_mm256_loadu_pd(ys), _mm256_loadu_pd(xs));
    _mm256_storeu_pd(cosines, Sleef_cinz_cosd4_u10avx(angles));
    _mm256_storeu_pd(sines, Sleef_cinz_sind4_u10avx(angles));
}

namespace {

std::uint64_t bitsNotFartherThan(__m256d atX, __m256d atY, const double* xs, const double* ys, std::size_t from,
                                 std::size_t to, double limit)
{
    const __m256d bound = _mm256_set1_pd(limit);
    std::uint64_t bits = 0;
    for (std::size_t i = from & ~std::size_t{3}; i < to; i += 4) {
        const __m256d dx = _mm256_sub_pd(atX, _mm256_loadu_pd(xs + i));
        const __m256d dy = _mm256_sub_pd(atY, _mm256_loadu_pd(ys + i));
        // Multiplied and added apart: a fused multiply-add would round once where the plain form rounds twice.
        const __m256d squared = _mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy));
        bits |= static_cast<std::uint64_t>(_mm256_movemask_pd(_mm256_cmp_pd(squared, bound, _CMP_NGT_UQ))) << i;
    }
    return bits;
}

} // namespace

std::uint64_t notFartherThan(double x, double y, const double* xs, const double* ys, std::size_t from, std::size_t to,
                             double limit)
{
    return bitsNotFartherThan(_mm256_set1_pd(x), _mm256_set1_pd(y), xs, ys, from, to, limit);
}

std::uint64_t notFartherThanByPart(double x, double y, const double* xs, const double* ys, std::size_t split,
                                   std::size_t to, double limitBefore, double limitFrom, double* squares)
{
    const __m256d atX = _mm256_set1_pd(x);
    const __m256d atY = _mm256_set1_pd(y);
    std::uint64_t bits = 0;
    const auto testFour = [&](std::size_t i, __m256d bound) {
        const __m256d dx = _mm256_sub_pd(atX, _mm256_loadu_pd(xs + i));
        const __m256d dy = _mm256_sub_pd(atY, _mm256_loadu_pd(ys + i));
        // Multiplied and added apart, as in `bitsNotFartherThan`.
        const __m256d squared = _mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy));
        _mm256_storeu_pd(squares + i, squared);
        bits |= static_cast<std::uint64_t>(_mm256_movemask_pd(_mm256_cmp_pd(squared, bound, _CMP_NGT_UQ))) << i;
    };
    // In one pass: the fours before the split with the first limit, the one that holds it with each lane's own, and
    // the rest with the second. A split past the end leaves every place in the first part.
    split = std::min(split, to);
    const std::size_t splitFour = split & ~std::size_t{3};
    const __m256d before = _mm256_set1_pd(limitBefore);
    std::size_t i = 0;
    for (; i < splitFour; i += 4)
        testFour(i, before);
    const __m256d from = _mm256_set1_pd(limitFrom);
    if (i < split) {
        const __m256d lanes = _mm256_setr_pd(0, 1, 2, 3);
        const __m256d isFrom = _mm256_cmp_pd(lanes, _mm256_set1_pd(static_cast<double>(split - i)), _CMP_GE_OQ);
        testFour(i, _mm256_blendv_pd(before, from, isFrom));
        i += 4;
    }
    for (; i < to; i += 4)
        testFour(i, from);
    return bits;
}

#else

bool isAvailable()
{
    return false;
}

void cosOfEach(const double*, double*, std::size_t) {}
void sinOfEach(const double*, double*, std::size_t) {}
void atan2OfEach(const double*, const double*, double*, std::size_t) {}
void cosAndSinOfEach(const double*, double*, double*, std::size_t) {}
void headingsOfFour(const double*, const double*, double*, double*) {}

std::uint64_t notFartherThan(double, double, const double*, const double*, std::size_t, std::size_t, double)
{
    return 0;
}

std::uint64_t notFartherThanByPart(double, double, const double*, const double*, std::size_t, std::size_t, double,
                                   double, double*)
{
    return 0;
}

#endif

} // namespace mq::battle::exact::wide

// Compiled for processors with AVX on x86, and called only on those: the rest of the battle makes no such assumption.
#include "game/logicServer/math/ExactMathWide.h"

#if defined(__AVX__)
#include <immintrin.h>
#include <sleef.h>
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

#else

bool isAvailable()
{
    return false;
}

void cosOfEach(const double*, double*, std::size_t) {}
void sinOfEach(const double*, double*, std::size_t) {}
void atan2OfEach(const double*, const double*, double*, std::size_t) {}

#endif

} // namespace mq::battle::exact::wide

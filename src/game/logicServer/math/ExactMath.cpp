#include "game/logicServer/math/ExactMath.h"

#include <sleef.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mq::battle {

// SLEEF's deterministic functions (the "cinz" family) give the same bits from each of their implementations. The
// two-lane SSE2 one, which every x86-64 processor has, is about a third faster than the plain C one even with a lane
// to spare, and the rules call these in their innermost loops; other processors take the plain C one.
#if defined(__SSE2__)

namespace {

template <auto twoLanes, class... Args> double inFirstLane(Args... args)
{
    return _mm_cvtsd_f64(twoLanes(_mm_set1_pd(args)...));
}

std::pair<double, double> bothLanes(__m128d results)
{
    return {_mm_cvtsd_f64(results), _mm_cvtsd_f64(_mm_unpackhi_pd(results, results))};
}

} // namespace

double exact::sin(double radians)
{
    return inFirstLane<Sleef_cinz_sind2_u10sse2>(radians);
}

double exact::cos(double radians)
{
    return inFirstLane<Sleef_cinz_cosd2_u10sse2>(radians);
}

double exact::asin(double value)
{
    return inFirstLane<Sleef_cinz_asind2_u10sse2>(value);
}

double exact::atan2(double y, double x)
{
    return inFirstLane<Sleef_cinz_atan2d2_u10sse2>(y, x);
}

double exact::pow(double base, double exponent)
{
    return inFirstLane<Sleef_cinz_powd2_u10sse2>(base, exponent);
}

std::pair<double, double> exact::cosOfBoth(double first, double second)
{
    return bothLanes(Sleef_cinz_cosd2_u10sse2(_mm_set_pd(second, first)));
}

std::pair<double, double> exact::sinOfBoth(double first, double second)
{
    return bothLanes(Sleef_cinz_sind2_u10sse2(_mm_set_pd(second, first)));
}

std::pair<double, double> exact::atan2OfBoth(double firstY, double firstX, double secondY, double secondX)
{
    return bothLanes(Sleef_cinz_atan2d2_u10sse2(_mm_set_pd(secondY, firstY), _mm_set_pd(secondX, firstX)));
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

} // namespace mq::battle

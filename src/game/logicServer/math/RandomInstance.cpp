#include "game/logicServer/math/RandomInstance.h"

#include "game/logicServer/FieldTable.h"
#include "game/logicServer/math/ExactMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace mq::battle {

namespace {

constexpr double MULTIPLIER = 16807;
constexpr double MODULUS = 2147483647;
constexpr double SEED_INSTEAD_OF_ZERO = 10;
constexpr double LIFT_ABOVE_ZERO = 2.33e-10;

/// Park and Miller's step, seed × MULTIPLIER mod MODULUS. fmod is exact, but slow. A whole seed below MODULUS, as every
/// seed that the generator makes itself, has a product of at most 46 bits, so whole-number arithmetic finds the same
/// remainder, sign included; any other seed came from outside and takes fmod.
double nextSeed(double seed)
{
    if (std::abs(seed) < MODULUS) {
        const auto whole = static_cast<std::int64_t>(seed);
        if (static_cast<double>(whole) == seed)
            return static_cast<double>(whole * static_cast<std::int64_t>(MULTIPLIER) %
                                       static_cast<std::int64_t>(MODULUS));
    }
    return std::fmod(seed * MULTIPLIER, MODULUS);
}

constexpr double HASH_RANGE = 4294967295;
constexpr int HASH_ROUNDS = 80;

} // namespace

double RandomInstance::getNumber()
{
    ++requestCount;
    seed = nextSeed(seed);
    if (seed == 0)
        seed = SEED_INSTEAD_OF_ZERO;
    return seed / MODULUS + LIFT_ABOVE_ZERO;
}

void RandomInstance::getNumbers(std::span<double> numbers)
{
    for (double& number : numbers)
        number = getNumber();
}

double RandomInstance::getNumberFromVariety(double min, double max)
{
    using Limits = std::numeric_limits<double>;
    if (std::isnan(max))
        return std::isnan(min) ? getNumberBetween(Limits::denorm_min(), Limits::max()) : getNumberBetween(0, min);
    if (std::isnan(min))
        throw Error("A random range with a maximum needs a minimum");
    return getNumberBetween(min, max);
}

double RandomInstance::hash(double value) const
{
    double h = std::fmod(seed + value, HASH_RANGE) / HASH_RANGE;
    // The logistic map would take these two straight to 0.
    if (h == 0 || h == 0.5)
        h = std::min(h + 0.2, 0.7);
    for (int round = 0; round < HASH_ROUNDS; ++round)
        h = 4 * h * (1 - h);
    return 0.5 + exact::asin(2 * h - 1) / std::numbers::pi;
}

std::size_t RandomInstance::drawIndex(std::size_t first, std::size_t end)
{
    if (end == 0)
        throw Error("Cannot draw from an empty list");
    const int index = trunc32(static_cast<double>(end - first) * getNumber() + static_cast<double>(first));
    // A negative seed draws negative numbers.
    return std::min(static_cast<std::size_t>(std::max(index, 0)), end - 1);
}

void RandomInstance::describe(FieldTable& table)
{
    table("seed", seed);
    table("requestCount", requestCount);
}

} // namespace mq::battle

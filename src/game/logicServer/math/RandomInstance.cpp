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

/// Whether whole-number arithmetic finds the seed's next one: a whole seed below MODULUS, as every seed that the
/// generator makes itself, has a product of at most 46 bits, so its remainder is exact, sign included.
bool isWholeSeed(double seed)
{
    return std::abs(seed) < MODULUS && static_cast<double>(static_cast<std::int64_t>(seed)) == seed;
}

std::int64_t nextWholeSeed(std::int64_t seed)
{
    const std::int64_t next = seed * static_cast<std::int64_t>(MULTIPLIER) % static_cast<std::int64_t>(MODULUS);
    return next == 0 ? static_cast<std::int64_t>(SEED_INSTEAD_OF_ZERO) : next;
}

/// Park and Miller's step, seed × MULTIPLIER mod MODULUS, with a zero replaced. fmod is exact, but slow: it is left to
/// seeds that came from outside.
double nextSeed(double seed)
{
    if (isWholeSeed(seed))
        return static_cast<double>(nextWholeSeed(static_cast<std::int64_t>(seed)));
    const double next = std::fmod(seed * MULTIPLIER, MODULUS);
    return next == 0 ? SEED_INSTEAD_OF_ZERO : next;
}

double numberOf(double seed)
{
    return seed / MODULUS + LIFT_ABOVE_ZERO;
}

constexpr double HASH_RANGE = 4294967295;
constexpr int HASH_ROUNDS = 80;

} // namespace

double RandomInstance::getNumber()
{
    ++requestCount;
    seed = nextSeed(seed);
    return numberOf(seed);
}

void RandomInstance::getNumbers(std::span<double> numbers)
{
    // In locals, as the list might overlap the fields as far as the compiler knows; and once the seed is whole it
    // stays whole, so it stays a whole number from there on instead of going to a double and back at every draw.
    double next = seed;
    double count = requestCount;
    std::size_t i = 0;
    for (; i < numbers.size() && !isWholeSeed(next); ++i) {
        ++count;
        next = nextSeed(next);
        numbers[i] = numberOf(next);
    }
    if (i < numbers.size()) {
        auto whole = static_cast<std::int64_t>(next);
        for (; i < numbers.size(); ++i) {
            ++count;
            whole = nextWholeSeed(whole);
            numbers[i] = numberOf(static_cast<double>(whole));
        }
        next = static_cast<double>(whole);
    }
    seed = next;
    requestCount = count;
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

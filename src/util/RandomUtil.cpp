/*
 * Draws numbers, strings and weighted picks from one of two sources. With a seed other than 0,
 * `getRandom` steps `state`; with 0 it falls back on the side engine. The other draws come down to
 * `getRandom`, except `getUnseededRandom`, so adding, removing or reordering a draw changes all
 * that follow it in a seeded run.
 */
#include "util/RandomUtil.h"

#include "platform/core/Text.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <random>

namespace mq::RandomUtil {
namespace {

// Park and Miller's "minimal standard" generator.
constexpr std::uint64_t MULTIPLIER = 16807;
constexpr std::uint64_t MODULUS = 2147483647;
constexpr double DRAW_OFFSET = 2.33e-10;

std::uint32_t currentSeed = 0;
std::uint32_t state = 0;

/// The draws beside the sequence: effects and names that must not shift it.
std::mt19937_64& sideEngine()
{
    static std::mt19937_64 engine(std::random_device{}());
    return engine;
}

} // namespace

std::uint32_t seed()
{
    return currentSeed;
}

void setSeed(std::uint32_t seed)
{
    currentSeed = seed;
    resetSeed();
}

void resetSeed()
{
    state = currentSeed;
    // A seeded run repeats whole, with the look of its effects.
    sideEngine().seed(currentSeed != 0 ? currentSeed : std::random_device{}());
}

double getRandom()
{
    if (currentSeed == 0)
        return getUnseededRandom();
    // `MULTIPLIER` has 64 bits, so the product cannot overflow before the remainder is taken.
    // State 1 gives 16807.
    state = static_cast<std::uint32_t>(state * MULTIPLIER % MODULUS);
    // A state of 0 would repeat for ever. A seed equal to `MODULUS` leads here.
    if (state == 0)
        state = 1;
    return state / static_cast<double>(MODULUS) + DRAW_OFFSET;
}

double getUnseededRandom()
{
    return std::uniform_real_distribution<double>()(sideEngine());
}

int getInt()
{
    return getInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int getInt(int end)
{
    return getInt(0, end);
}

int getInt(int begin, int end)
{
    // `floor` keeps the ranges even below 0: -0.5 becomes -1, whereas a bare cast would send both
    // -0.5 and 0.5 to 0.
    return static_cast<int>(std::floor(getNumber(begin, end)));
}

double getNumber()
{
    return getNumber(std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max());
}

double getNumber(double end)
{
    return getNumber(0, end);
}

double getNumber(double begin, double end)
{
    return begin + (end - begin) * getRandom();
}

bool getBool(double probability)
{
    return getRandom() < probability;
}

int getSign(double probability)
{
    return getBool(probability) ? 1 : -1;
}

std::string getString(int maxLength, int minLength, std::string_view alphabet)
{
    const int alphabetLength = static_cast<int>(utf8::length(alphabet));
    std::string text;
    // The end of `getInt` is exclusive, so the 1 lets `maxLength` itself come up.
    for (int left = getInt(minLength, maxLength + 1); left > 0; --left)
        text += utf8::substr(alphabet, getInt(alphabetLength), 1);
    return text;
}

std::optional<std::size_t> getWeightedIndex(std::span<const double> weights)
{
    // Walks the weights until the drawn amount is used up. With weights 1, 0 and 3 a draw of 2.5
    // leaves 1.5, skips the 0, then falls to -1.5 at index 2. If rounding leaves a remainder at
    // the end, the last weight above 0 is taken.
    double rest = getNumber(std::accumulate(weights.begin(), weights.end(), 0.0));
    std::optional<std::size_t> index;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0)
            continue;
        index = i;
        rest -= weights[i];
        if (rest <= 0)
            break;
    }
    return index;
}

std::vector<int> weightedRandom(const std::vector<double>& weights, int count, bool unique)
{
    // The items are the distinct numbers from 0 up, so `unique` bars just the index that was
    // picked.
    std::vector<int> indices(weights.size());
    std::iota(indices.begin(), indices.end(), 0);
    return weightedRandom(indices, weights, count, unique);
}

} // namespace mq::RandomUtil

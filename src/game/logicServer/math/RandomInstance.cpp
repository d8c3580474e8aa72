#include "game/logicServer/math/RandomInstance.h"

#include "game/logicServer/FieldTable.h"
#include "game/logicServer/math/ExactMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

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

constexpr auto WHOLE_MODULUS = static_cast<std::int64_t>(MODULUS);

std::int64_t nextWholeSeed(std::int64_t seed)
{
    const std::int64_t next = seed * static_cast<std::int64_t>(MULTIPLIER) % WHOLE_MODULUS;
    return next == 0 ? static_cast<std::int64_t>(SEED_INSTEAD_OF_ZERO) : next;
}

/// MULTIPLIER to the power `exponent`, modulo MODULUS: below 2^31, so its product with a whole seed fits in 63 bits.
constexpr std::int64_t multiplierToThe(int exponent)
{
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power = power * static_cast<std::int64_t>(MULTIPLIER) % WHOLE_MODULUS;
    return power;
}

/// Whole counts below this stay whole and exact however many draws a list adds.
constexpr double EXACTLY_COUNTED = 4503599627370496; // 2^52

/// The count after that many draws, each of which adds 1 to it.
double countedDraws(double count, std::size_t draws)
{
    if (draws == 0)
        return count;
    if (std::abs(count) < EXACTLY_COUNTED && std::trunc(count) == count && static_cast<double>(draws) < EXACTLY_COUNTED)
        return count + static_cast<double>(draws);
    // A count that has a fraction, or is too large for every whole number, is rounded at each addition.
    for (std::size_t i = 0; i < draws; ++i)
        ++count;
    return count;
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

constexpr std::size_t LANES = 4;
constexpr std::int64_t JUMP_MULTIPLIER = multiplierToThe(static_cast<int>(LANES));

#if defined(__x86_64__)
/// Two lanes of whole seeds at a time, for seeds from 1 to below MODULUS.
class TwoLanes {
public:
    TwoLanes(std::int64_t first, std::int64_t second) : _seeds(_mm_set_epi64x(second, first)) {}

    /// Each seed times JUMP_MULTIPLIER, modulo MODULUS. Both are below 2^31, so each product is exact in 62 bits.
    void jump() { _seeds = remainder(_mm_mul_epu32(_seeds, _mm_set1_epi64x(JUMP_MULTIPLIER))); }
    /// numberOf each seed: the same division and addition, two at a time.
    void storeNumbers(double* numbers) const
    {
        // Below 2^31, the seeds are their own low halves, which convert as whole 32-bit numbers.
        const __m128i lowHalves = _mm_shuffle_epi32(_seeds, _MM_SHUFFLE(3, 1, 2, 0));
        const __m128d quotients = _mm_div_pd(_mm_cvtepi32_pd(lowHalves), _mm_set1_pd(MODULUS));
        _mm_storeu_pd(numbers, _mm_add_pd(quotients, _mm_set1_pd(LIFT_ABOVE_ZERO)));
    }
    std::int64_t lastSeed() const { return _mm_cvtsi128_si64(_mm_unpackhi_epi64(_seeds, _seeds)); }

private:
    /// x modulo MODULUS, for x below 2^62 that MODULUS does not divide. As 2^31 leaves 1 over, the bits from 31 up
    /// fold onto the 31 below them: one fold leaves at most 2 MODULUS, two leave at most MODULUS, which only a
    /// remainder of 0 would have come to. A product of two numbers from 1 to below MODULUS, a prime, has none.
    static __m128i remainder(__m128i x)
    {
        const __m128i low31 = _mm_set1_epi64x(WHOLE_MODULUS);
        const auto fold = [&](__m128i value) {
            return _mm_add_epi64(_mm_and_si128(value, low31), _mm_srli_epi64(value, 31));
        };
        return fold(fold(x));
    }

    __m128i _seeds;
};
#endif

/// Fills the list with the numbers of the draws that follow a whole seed, and gives the last seed.
std::int64_t drawWhole(std::int64_t whole, std::span<double> numbers)
{
    // Each draw waits for the one before it. The first LANES draws are made one after another, and from then on
    // each of LANES seeds jumps LANES draws at a time, so that the lanes wait for nothing but themselves. As the
    // modulus is prime, a whole seed that is not 0 never comes to 0 (after its first draw, neither does one that
    // was 0), so LANES draws are a single multiplication by MULTIPLIER to the power LANES, modulo MODULUS. With a
    // negative seed both sides keep the sign of the dividend alike.
    std::array<std::int64_t, LANES> lanes{};
    std::size_t i = 0;
    for (; i < numbers.size() && i < LANES; ++i) {
        whole = nextWholeSeed(whole);
        lanes[i] = whole;
        numbers[i] = numberOf(static_cast<double>(whole));
    }
#if defined(__x86_64__)
    // A seed's sign never changes, so the lanes of a seed above 0 stay from 1 to below MODULUS, as two lanes need.
    if (numbers.size() - i >= LANES && whole > 0) {
        TwoLanes first(lanes[0], lanes[1]);
        TwoLanes second(lanes[2], lanes[3]);
        for (; numbers.size() - i >= LANES; i += LANES) {
            first.jump();
            second.jump();
            first.storeNumbers(&numbers[i]);
            second.storeNumbers(&numbers[i + 2]);
        }
        whole = second.lastSeed();
    }
#endif
    if (numbers.size() - i >= LANES) {
        for (; numbers.size() - i >= LANES; i += LANES) {
            for (std::size_t lane = 0; lane < LANES; ++lane) {
                lanes[lane] = lanes[lane] * JUMP_MULTIPLIER % WHOLE_MODULUS;
                numbers[i + lane] = numberOf(static_cast<double>(lanes[lane]));
            }
        }
        whole = lanes[LANES - 1];
    }
    for (; i < numbers.size(); ++i) {
        whole = nextWholeSeed(whole);
        numbers[i] = numberOf(static_cast<double>(whole));
    }
    return whole;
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
    std::size_t i = 0;
    for (; i < numbers.size() && !isWholeSeed(next); ++i) {
        next = nextSeed(next);
        numbers[i] = numberOf(next);
    }
    if (i < numbers.size())
        next = static_cast<double>(drawWhole(static_cast<std::int64_t>(next), numbers.subspan(i)));
    seed = next;
    requestCount = countedDraws(requestCount, numbers.size());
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

RandomInstance::Hash::Hash(const RandomInstance& random, double value)
    : _h(std::fmod(random.seed + value, HASH_RANGE) / HASH_RANGE), _roundsLeft(HASH_ROUNDS)
{
    // The logistic map would take these two straight to 0.
    if (_h == 0 || _h == 0.5)
        _h = std::min(_h + 0.2, 0.7);
}

double RandomInstance::Hash::result()
{
    for (; _roundsLeft > 0; --_roundsLeft)
        _h = 4 * _h * (1 - _h);
    return 0.5 + exact::asin(2 * _h - 1) / std::numbers::pi;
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

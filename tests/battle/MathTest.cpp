#include "game/logicServer/math/ExactMath.h"
#include "game/logicServer/math/ExactMathWide.h"
#include "game/logicServer/math/FieldMath.h"
#include "game/logicServer/math/Polygon.h"
#include "game/logicServer/math/RandomInstance.h"
#include "tests/battle/BattleFixture.h"

#include <array>
#include <bit>
#include <cmath>
#include <sleef.h>

namespace mq::battle {
namespace {

TEST(Dot, ScalingLeavesZeroVectorsAndNegativeLengthsAlone)
{
    EXPECT_EQ(Dot(3, 4).scaleToLength(10), Dot(6, 8));
    EXPECT_EQ(Dot(3, 4).scaleToLength(-1), Dot(3, 4));
    EXPECT_EQ(Dot().scaleToLength(3), Dot());
    EXPECT_EQ(Dot(1.234, -2).toString(), "[1.23, -2.00]");
}

TEST(Polygon, BordersCountAsInsideAndAsOverlap)
{
    const Rect rect(0, 0, 2, 2);
    EXPECT_TRUE(rect.contains({2, 1}));
    EXPECT_FALSE(rect.contains({2 + 1e-9, 1}));
    EXPECT_TRUE(rect.overlaps(Rect(2, 2, 3, 3)));
    EXPECT_FALSE(rect.overlaps(Rect(2 + 1e-9, 2, 3, 3)));

    const Polygon triangle({{0, 0}, {4, 0}, {0, 4}});
    EXPECT_TRUE(triangle.contains({1, 1}));
    EXPECT_FALSE(triangle.contains({3, 3}));
    EXPECT_FALSE(triangle.overlaps(Rect(3, 3, 5, 5)));
}

TEST(FieldMath, HandlesDegenerateLines)
{
    EXPECT_EQ(FieldMath::segmentIntersection({0, 0}, {1, 1}, {1, 1}, {2, 0}), Dot(1, 1));
    EXPECT_FALSE(FieldMath::segmentIntersection({0, 0}, {2, 0}, {1, 0}, {3, 0}));
    EXPECT_EQ(FieldMath::distanceFromPointToLine({1, 5}, {3, 0}, {3, 9}), 2);
    EXPECT_THAT([] { FieldMath::distanceFromPointToLine({}, {1, 1}, {1, 1}); }, failsWith("must be different"));
    EXPECT_EQ(FieldMath::lerp(0, 0, 10, 100, 20), 200);
    EXPECT_EQ(FieldMath::lerp(0, 5, 0, 5, 1), 5);
    EXPECT_TRUE(std::isnan(FieldMath::lerp(0, 5, 0, 6, 1)));
}

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

TEST(ExactMath, GivesTheBitsOfSleefsPlainCFunctions)
{
    // Recorded battles and replays were played with these; a faster way to them must give the same bits.
    std::vector<double> values{0.0,  -0.0,     5e-324,    1e-300, 1.5707963267948966, 3.141592653589793,
                               1e22, Infinity, -Infinity, NaN};
    for (int i = -2000; i <= 2000; ++i)
        values.push_back(i * 0.0123456789);
    for (const double x : values) {
        const double y = 1.7 - x * 0.37;
        EXPECT_TRUE(sameBits(exact::sin(x), Sleef_cinz_sind1_u10purec(x))) << "sin " << x;
        EXPECT_TRUE(sameBits(exact::cos(x), Sleef_cinz_cosd1_u10purec(x))) << "cos " << x;
        EXPECT_TRUE(sameBits(exact::atan2(y, x), Sleef_cinz_atan2d1_u10purec(y, x))) << "atan2 " << y << ", " << x;
        EXPECT_TRUE(sameBits(exact::asin(x / 25), Sleef_cinz_asind1_u10purec(x / 25))) << "asin " << x / 25;
        EXPECT_TRUE(sameBits(exact::pow(1.1, x), Sleef_cinz_powd1_u10purec(1.1, x))) << "pow " << x;
        const auto [cosX, cosY] = exact::cosOfBoth(x, y);
        const auto [sinX, sinY] = exact::sinOfBoth(x, y);
        EXPECT_TRUE(sameBits(cosX, Sleef_cinz_cosd1_u10purec(x)) && sameBits(cosY, Sleef_cinz_cosd1_u10purec(y)) &&
                    sameBits(sinX, Sleef_cinz_sind1_u10purec(x)) && sameBits(sinY, Sleef_cinz_sind1_u10purec(y)))
            << "both " << x << ", " << y;
    }
}

TEST(ExactMath, GivesTheSameBitsForAWholeListAsForEachValue)
{
    // Lists of every length up to a few fours, so that whole fours and a padded last few, or pairs and a single one
    // where the processor has no four-lane form, each take their turn.
    std::vector<double> values{0.0, -0.0, 5e-324, 1e-300, 1e22, Infinity, -Infinity, NaN};
    for (int i = -300; i <= 300; ++i)
        values.push_back(i * 0.0456789);
    for (std::size_t length = 0; length <= 11; ++length) {
        // Each of the extreme values comes first once, and so also pads the last few.
        for (std::size_t first = 0; first + length <= values.size(); first += first < 8 ? 1 : 7) {
            const std::span<const double> xs(values.data() + first, length);
            std::vector<double> ys;
            for (const double x : xs)
                ys.push_back(1.7 - x * 0.37);
            std::vector<double> cosines(length), sines(length), angles(length), jointCosines(length),
                jointSines(length);
            exact::cosOfEach(xs, cosines);
            exact::sinOfEach(xs, sines);
            exact::atan2OfEach(ys, xs, angles);
            exact::cosAndSinOfEach(xs, jointCosines, jointSines);
            for (std::size_t i = 0; i < length; ++i) {
                EXPECT_TRUE(sameBits(cosines[i], Sleef_cinz_cosd1_u10purec(xs[i])) &&
                            sameBits(sines[i], Sleef_cinz_sind1_u10purec(xs[i])) &&
                            sameBits(jointCosines[i], cosines[i]) && sameBits(jointSines[i], sines[i]) &&
                            sameBits(angles[i], Sleef_cinz_atan2d1_u10purec(ys[i], xs[i])))
                    << "at " << i << " of " << length << ": " << xs[i] << ", " << ys[i];
            }
            if (length != 4 || !exact::wide::isAvailable())
                continue;
            std::array<double, 4> headingCosines, headingSines;
            exact::wide::headingsOfFour(ys.data(), xs.data(), headingCosines.data(), headingSines.data());
            for (std::size_t i = 0; i < length; ++i) {
                const double angle = Sleef_cinz_atan2d1_u10purec(ys[i], xs[i]);
                EXPECT_TRUE(sameBits(headingCosines[i], Sleef_cinz_cosd1_u10purec(angle)) &&
                            sameBits(headingSines[i], Sleef_cinz_sind1_u10purec(angle)))
                    << "heading at " << i << ": " << xs[i] << ", " << ys[i];
            }
        }
    }
}

TEST(ExactMath, TheDistanceTestsOfSeveralLanesTellWhatThePlainSumTells)
{
    // Offsets at the limit and a hair beyond it either way, where a product rounded once instead of twice would
    // answer otherwise, besides those that are not numbers or not finite.
    const double limit = 4;
    const double x = 10.1, y = 20.3;
    std::vector<double> xs, ys;
    const double offsets[][2] = {{2, 0},         {0, -2},
                                 {2 + 1e-15, 0}, {std::sqrt(2.0), std::sqrt(2.0)},
                                 {1.2, 1.6},     {1.2, 1.6 + 1e-15},
                                 {0.1, 0.3},     {NaN, 0},
                                 {0, Infinity},  {-Infinity, 1},
                                 {3, 3},         {-0.0, 0.0}};
    for (int i = 0; i < 64; ++i) {
        const auto& [dx, dy] = offsets[i % std::size(offsets)];
        const double scale = i < 32 ? 1 : 0.999999999999;
        xs.push_back(x - dx * scale);
        ys.push_back(y - dy * scale);
    }
    // The two-lane form runs on every processor; the four-lane one only where the processor has it.
    using Test = std::uint64_t (*)(double, double, const double*, const double*, std::size_t, std::size_t, double);
    std::vector<std::pair<const char*, Test>> forms = {{"two lanes", &exact::notFartherThan}};
    if (exact::wide::isAvailable())
        forms.emplace_back("four lanes", &exact::wide::notFartherThan);
    for (const auto& [name, notFartherThan] : forms) {
        for (const auto& [from, to] : {std::pair{0, 64}, {1, 64}, {3, 5}, {5, 5}, {13, 62}, {61, 64}, {0, 1}}) {
            const std::uint64_t bits = notFartherThan(x, y, xs.data(), ys.data(), from, to, limit);
            for (int i = from; i < to; ++i) {
                const double dx = x - xs[i];
                const double dy = y - ys[i];
                EXPECT_EQ((bits >> i) & 1, !(dx * dx + dy * dy > limit) ? 1u : 0u)
                    << name << ": " << i << " of " << from << "-" << to;
            }
        }
    }
    // A list of two parts, each with its own limit, where the processor has the four-lane form: the second limit
    // leaves out some that the first takes, and the sums come out with the plain sum's bits.
    if (exact::wide::isAvailable()) {
        const double limits[] = {limit, 1.5 * 1.5};
        for (const auto& [split, to] :
             {std::pair{0, 64}, {64, 64}, {13, 62}, {3, 5}, {5, 5}, {0, 1}, {1, 1}, {32, 40}, {40, 30}}) {
            std::vector<double> squares(64, -1);
            const std::uint64_t bits = exact::wide::notFartherThanByPart(x, y, xs.data(), ys.data(), split, to,
                                                                         limits[0], limits[1], squares.data());
            for (int i = 0; i < to; ++i) {
                const double dx = xs[i] - x;
                const double dy = ys[i] - y;
                const double square = dx * dx + dy * dy;
                EXPECT_EQ((bits >> i) & 1, !(square > limits[i < split ? 0 : 1]) ? 1u : 0u)
                    << i << " of " << to << " split at " << split;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(squares[i]), std::bit_cast<std::uint64_t>(square))
                    << i << " of " << to << " split at " << split;
            }
        }
    }
}

TEST(RandomInstance, IsTheMinimalStandardGenerator)
{
    RandomInstance random{.seed = 1};
    for (int i = 0; i < 10000; ++i)
        random.getNumber();
    // The check value that Park and Miller published.
    EXPECT_EQ(random.seed, 1043618065);
    EXPECT_EQ(random.requestCount, 10000);

    random.seed = 0;
    random.getNumber();
    EXPECT_EQ(random.seed, 10);
}

TEST(RandomInstance, StepsEverySeedByItsExactRemainder)
{
    // Worked out with another language's fmod: whole seeds near the modulus and past it, negative and fractional.
    const std::pair<double, double> steps[] = {
        {-13, -218491},      {2147483646, 2147466840},   {-2147483646, -2147466840},
        {0.5, 8403.5},       {123456.75, 2074937597.25}, {4e9, 1024430665},
        {-5e12, -638077638}, {2147483647, 10},
    };
    for (const auto& [seed, next] : steps) {
        RandomInstance random{.seed = seed};
        random.getNumber();
        EXPECT_EQ(random.seed, next) << "seed " << seed;
    }
}

TEST(RandomInstance, StepsEveryWholeSeedAsFmodDoes)
{
    // fmod is exact, so it is the reference. A stride through the whole range, of either sign, meets the rare products
    // whose high and low bits add up past the modulus; and the ends of the range.
    constexpr double modulus = 2147483647;
    int differ = 0;
    const auto check = [&](double seed) {
        RandomInstance random{.seed = seed};
        random.getNumber();
        const double expected = std::fmod(seed * 16807, modulus);
        if (random.seed != (expected == 0 ? 10 : expected) && ++differ <= 5)
            ADD_FAILURE() << "seed " << seed << " stepped to " << random.seed << ", not " << expected;
    };
    for (double seed = 1; seed < modulus; seed += 797.0 + std::fmod(seed, 13)) {
        check(seed);
        check(-seed);
    }
    for (const double seed : {0.0, -0.0, 1.0, modulus - 1, 1 - modulus, 127773.0, 127774.0, 1e9, -1e9})
        check(seed);
    EXPECT_EQ(differ, 0);
}

TEST(RandomInstance, AListOfDrawsIsTheSameAsOneDrawAfterAnother)
{
    // Seeds that stay whole, that become whole after one draw and that never do, counts that +1 cannot change, and
    // lists shorter and longer than the draws that are made side by side.
    const std::pair<double, double> starts[] = {
        {13, 0},    {-13, 5}, {0, 0},         {-0.0, 0}, {2147483646, 0},         {4e9, 0},
        {-5e12, 0}, {0.5, 0}, {123456.75, 0}, {NaN, 0},  {Infinity, 0},           {1, 9007199254740992.0},
        {1, NaN},   {1, 0.5}, {1, -0.0},      {1, -7},   {1, 4503599627370495.5}, {1, 9007199254740989.0},
    };
    for (const auto& [seed, count] : starts) {
        for (const std::size_t length : {0, 1, 2, 4, 5, 7, 8, 9, 131}) {
            RandomInstance oneByOne{.seed = seed, .requestCount = count};
            RandomInstance listed = oneByOne;
            std::vector<double> numbers(length);
            listed.getNumbers(numbers);
            for (std::size_t i = 0; i < length; ++i)
                EXPECT_EQ(std::bit_cast<std::uint64_t>(numbers[i]), std::bit_cast<std::uint64_t>(oneByOne.getNumber()))
                    << "draw " << i << " from seed " << seed;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(listed.seed), std::bit_cast<std::uint64_t>(oneByOne.seed)) << seed;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(listed.requestCount),
                      std::bit_cast<std::uint64_t>(oneByOne.requestCount))
                << seed << " counted from " << count;
        }
    }
}

TEST(RandomInstance, AListOfDrawsOfEveryWholeSeedIsTheSameAsOneDrawAfterAnother)
{
    // Lists long enough for the draws side by side, from a stride through the whole range of either sign and from its
    // ends, so that every way a remainder can fall is met.
    constexpr double modulus = 2147483647;
    int differ = 0;
    const auto check = [&](double seed) {
        RandomInstance oneByOne{.seed = seed};
        RandomInstance listed = oneByOne;
        std::vector<double> numbers(13);
        listed.getNumbers(numbers);
        for (const double number : numbers) {
            if (std::bit_cast<std::uint64_t>(number) != std::bit_cast<std::uint64_t>(oneByOne.getNumber()) &&
                ++differ <= 5)
                ADD_FAILURE() << "a list from seed " << seed << " differs";
        }
        EXPECT_EQ(listed.seed, oneByOne.seed) << seed;
    };
    for (double seed = 1; seed < modulus; seed += 79999.0 + std::fmod(seed, 17)) {
        check(seed);
        check(-seed);
    }
    for (const double seed : {1.0, 2.0, modulus - 1, modulus - 2, 1 - modulus, 127773.0, 127774.0, 1e9, -1e9})
        check(seed);
    // Seeds whose fifth, sixth, seventh and eighth draws come to the least remainder, 1.
    for (const double seed : {609882861.0, 1483866096.0, 529708073.0, 640558412.0})
        check(seed);
    EXPECT_EQ(differ, 0);
}

TEST(RandomInstance, ANegativeSeedStaysWithinTheList)
{
    RandomInstance random{.seed = -13};
    std::vector<int> cards{1, 2, 3, 4, 5, 6, 7, 8};
    random.shuffle(cards);
    EXPECT_THAT(cards, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(&random.getItem(cards), &cards.front());
    EXPECT_THAT([&] { random.getItem(std::vector<int>()); }, failsWith("empty list"));
}

TEST(RandomInstance, DrawsByWeightAndWithinRanges)
{
    // The next number of this seed is just below 0.5.
    const RandomInstance half{.seed = 63886};
    const std::vector<CardData> cards{{1, 1, 1}, {2, 1, 2}, {3, 1, 1}};
    EXPECT_EQ(RandomInstance(half).weightedRandom(cards, 1, false).at(0).id, 2);

    std::vector<double> ids;
    for (const CardData& card : RandomInstance(half).weightedRandom(cards, 5, true))
        ids.push_back(card.id);
    EXPECT_THAT(ids, testing::UnorderedElementsAre(1, 2, 3));

    EXPECT_NEAR(RandomInstance(half).getNumberFromVariety(10), 5, 1e-3);
    EXPECT_NEAR(RandomInstance(half).getNumberFromVariety(10, 20), 15, 1e-3);
    EXPECT_THROW(RandomInstance(half).getNumberFromVariety(NaN, 20), Error);
}

} // namespace
} // namespace mq::battle

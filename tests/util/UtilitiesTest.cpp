/*
 * Pins down the edge cases of small helpers for numbers, random draws, arrays, markup, Base64,
 * JSON-like values and a sex type. Most checks are single calls with literal results. The random
 * helpers share one static generator, so tests that expect a certain sequence seed it first, while
 * the test of random orders accepts every result that the helpers may give.
 */
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "util/ArrayUtil.h"
#include "util/Base64.h"
#include "util/HTMLUtil.h"
#include "util/MathUtil.h"
#include "util/ObjUtil.h"
#include "util/SexType.h"

#include <gmock/gmock.h>

#include <numbers>

namespace mq {
namespace {

using std::numbers::pi;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Ints = std::vector<int>;

TEST(MathUtil, CutsAndWraps)
{
    using namespace MathUtil;
    // With crossed bounds the first one given wins.
    EXPECT_EQ(limited(5, 10, 0), 10);
    // Digits are cut toward zero, not rounded: -1.29 gives -1.2, and 0.99 gives 0.
    EXPECT_EQ(roundNumber(-1.29, 1), -1.2);
    EXPECT_EQ(roundNumber(1.25, 1), 1.2);
    EXPECT_EQ(roundNumber(-1.25, 1), -1.2);
    EXPECT_EQ(roundNumber(0.99), 0);
    EXPECT_EQ(signedMod(-7, 3), 2);
    // The result is never negative here and ignores the sign of the divisor: -7 + 9 is 2 for both
    // 3 and -3. A divisor of 0 gives 0.
    EXPECT_EQ(signedMod(-7, -3), 2);
    EXPECT_EQ(signedMod(7, 0), 0);
    // The magnitude of the smallest int does not fit an int, so it has to be handled in a wider or
    // unsigned type: -1 + 2147483648 is 2147483647.
    EXPECT_EQ(signedMod(-1, std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
    // The short way leads back across zero, by -0.2, and not forward by almost a full turn.
    EXPECT_NEAR(angleShortestDelta(0.1, 2 * pi - 0.1), -0.2, 1e-12);
    EXPECT_NEAR(angleShortestDelta(-0.1, 0.1), 0.2, 1e-12);
    EXPECT_DOUBLE_EQ(angleBetweenVectors2PI(1, 0, 0, -1), 1.5 * pi);
}

TEST(MathUtil, Interpolates)
{
    using namespace MathUtil;
    EXPECT_EQ(linearInterp(0, 0, 10, 1, 15), 1.5);
    // Two equal points give their common value for any x; the same x with different values has no
    // answer and gives NaN.
    EXPECT_EQ(linearInterp(3, 5, 3, 5, 9), 5);
    EXPECT_TRUE(std::isnan(linearInterp(3, 5, 3, 6, 9)));
    // 32 * (2/4)^2 is 8. The next case expects 4, the value at 2 of the square curve through (1,
    // 1) and (3, 9).
    EXPECT_DOUBLE_EQ(nonlinearInterp(0, 0, 4, 32, 2, 2), 8);
    EXPECT_DOUBLE_EQ(accelInterp(1, 1, 3, 9, 2, 2), 4);
    // Both ends are compared exactly, so the curve has to hit the start and end values without a
    // rounding error.
    EXPECT_EQ(sigmoidEasing(0, 0.1, 0.7, 2, 5), 0.1);
    EXPECT_EQ(sigmoidEasing(2, 0.1, 0.7, 2, 5), 0.7);
    EXPECT_NEAR(sigmoidEasing(3, 0, 1, 4, 2), 0.803388, 1e-6);
    EXPECT_DOUBLE_EQ(probabilityShift(1, 0.25), 0.5);
    EXPECT_DOUBLE_EQ(probabilityShift(-1, 0.5), 0.25);

    // Both describe -2(x - 1)(x - 3) = -2x² + 8x - 6: it is 2 at x = 2, -6 at 0 and 0 at 3.
    for (const Parabola parabola : {parabolaBy2RootsAndTop(1, 3, 2), parabolaBy3Points({0, -6}, {2, 2}, {3, 0})})
        EXPECT_THAT((std::array{parabola.a, parabola.b, parabola.c}), ElementsAre(-2, 8, -6));
}

TEST(RandomUtil, ASeedRepeatsTheMinimalStandardSequence)
{
    RandomUtil::setSeed(1);
    // Draws 9,999 numbers, so that the check below reads the 10,000th.
    for (int i = 1; i < 10'000; ++i)
        RandomUtil::getRandom();
    // The check value that Park and Miller give for the 10,000th state.
    EXPECT_EQ(RandomUtil::getInt(2147483647), 1043618065);
    RandomUtil::resetSeed();
    EXPECT_EQ(RandomUtil::getRandom(), 16807.0 / 2147483647 + 2.33e-10);
}

TEST(RandomUtil, ASeedRepeatsTheDrawsBesideTheSequenceWithoutShiftingIt)
{
    const auto sideDraws = [] {
        RandomUtil::setSeed(5);
        std::vector<double> draws;
        for (int i = 0; i < 3; ++i)
            draws.push_back(RandomUtil::getUnseededRandom());
        draws.push_back(RandomUtil::getRandom());
        return draws;
    };
    // The side draws repeat as well, so setSeed has to restart their generator along with the main
    // one.
    const std::vector<double> first = sideDraws();
    EXPECT_EQ(sideDraws(), first);
    EXPECT_EQ(first.back(), 5 * 16807.0 / 2147483647 + 2.33e-10)
        << "the sequence starts as if nothing was drawn beside it";
    RandomUtil::setSeed(0);
}

TEST(RandomUtil, DrawsCoverTheirRanges)
{
    RandomUtil::setSeed(7);
    std::set<int> numbers;
    std::set<std::string> texts;
    for (int i = 0; i < 200; ++i) {
        numbers.insert(RandomUtil::getInt(-1, 2));
        texts.insert(RandomUtil::getString(1, 0, "да"));
    }
    // The upper bound is exclusive. Texts are built from whole characters, not from the two bytes
    // each of them takes in UTF-8.
    EXPECT_THAT(numbers, ElementsAre(-1, 0, 1));
    EXPECT_THAT(texts, ElementsAre("", "а", "д"));
    EXPECT_FALSE(RandomUtil::getItem(Ints()));
}

TEST(RandomUtil, WeightsHoldForEveryPick)
{
    RandomUtil::setSeed(7);
    const Ints picks = RandomUtil::weightedRandom({1, 0, 3}, 2000);
    ASSERT_EQ(picks.size(), 2000u);
    EXPECT_EQ(std::ranges::count(picks, 1), 0);
    // A weight of 3 out of 4 makes 1500 of 2000 picks; 80 is about four standard deviations.
    EXPECT_NEAR(std::ranges::count(picks, 2), 1500, 80);
    // Uniqueness goes by value, not by index: 5 is listed twice but picked once, so three
    // requested picks give only two.
    EXPECT_THAT(RandomUtil::weightedRandom(Ints{5, 6, 5}, {1, 1, 9}, 3, true), UnorderedElementsAre(5, 6));

    // A pick without `unique` leaves the chances of the next one as they were.
    std::set<int> secondPicks;
    for (int round = 0; round < 50; ++round)
        secondPicks.insert(RandomUtil::weightedRandom({1, 1}, 2).at(1));
    EXPECT_THAT(secondPicks, ElementsAre(0, 1));
}

TEST(ArrayUtil, KeepsOrder)
{
    using namespace ArrayUtil;
    Ints list{3, 1, 3, 2, 1};
    EXPECT_THAT(getDifferenceArray(list, {1}), ElementsAre(3, 3, 2));
    EXPECT_THAT(getIntersectionArray(list, {1, 2}), ElementsAre(1, 2, 1));
    // The result tells whether anything was removed; the first of each value stays in its place,
    // leaving 3, 1, 2.
    EXPECT_TRUE(removeDuplicates(list));
    EXPECT_FALSE(removeDuplicates(list));
    EXPECT_THAT(concatArrays(unshiftArray(list, {8, 9}), Ints{8}), ElementsAre(8, 9, 3, 1, 2, 8));
    list = {1, 2, 1};
    // The argument refers into the list itself. If it were read again after 2 had moved to the
    // front, the wrong items would go.
    removeItem(list, list.front());
    EXPECT_THAT(list, ElementsAre(2));
}

TEST(ArrayUtil, RandomOrdersLoseNothing)
{
    for (int round = 0; round < 20; ++round) {
        Ints list{0, 1, 2};
        ArrayUtil::shuffle(list);
        // Only the two orders in which no item keeps its place are accepted; shuffleList below has
        // no such limit.
        EXPECT_THAT(list, testing::AnyOf(Ints{1, 2, 0}, Ints{2, 0, 1}));
        RandomUtil::shuffleList(list);
        Ints taken;
        // Asking for more than there is takes everything once, and the items leave the source
        // list.
        ArrayUtil::getRandomItems(list, taken, 5);
        EXPECT_THAT(taken, UnorderedElementsAre(0, 1, 2));
        EXPECT_TRUE(list.empty());
    }
}

TEST(HTMLUtil, NestsStylesAndEscapes)
{
    EXPECT_EQ(HTMLUtil::apply("x", true, true, 12, 0x00FF00),
              "<font color='#ff00'><font size='12'><i><b>x</b></i></font></font>");
    // An ampersand is escaped even where it already begins an entity. "\r\n" becomes "\n", while a
    // lone "\r" stays.
    EXPECT_EQ(HTMLUtil::getSafeText("&amp;<'\">\r\n\r"), "&amp;amp;&lt;&apos;&quot;&gt;\n\r");
}

TEST(Base64, MatchesTheStandard)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"}};
    for (const auto& [text, base64] : cases) {
        EXPECT_EQ(Base64::encode(text), base64);
        EXPECT_EQ(Base64::decode(base64), text);
    }
    // Padding ends a group but not the input: "Zg==" gives "f", "Zm9v" across the line break gives
    // "foo", and "Yg" without padding gives "b". The 0xFF byte is skipped.
    EXPECT_EQ(Base64::decodeToByteArray("Zg==Zm\r\n9v\xFFYg"), toBytes("ffoob"));
}

TEST(ObjUtil, CopiesKeysInOrder)
{
    const Value source = parseJson(R"({"b": null, "a": [1]})");
    const Value target = parseJson(R"({"a": 0, "c": 3})");
    ObjUtil::writePropsToObject(source, target);
    EXPECT_EQ(toJson(target), R"({"a":[1],"c":3,"b":null})");
    // A key with a null value is copied, a key that the source lacks is left out.
    EXPECT_EQ(toJson(ObjUtil::copyProperties(source, nullptr, {"b", "x"})), R"({"b":null})");
    // The copy is shallow: the nested array is the same object in both.
    EXPECT_EQ(ObjUtil::createObjectCopy(source)["a"].identity(), source["a"].identity());
}

TEST(ObjUtil, NamesThingsForTheLog)
{
    const JsonError error("");
    // The name follows the dynamic type, seen here through a reference to the base class.
    EXPECT_EQ(ObjUtil::getSimpleClassName(static_cast<const Error&>(error)), "JsonError");
    EXPECT_FALSE(ObjUtil::testIsOfSameClass(Error(""), static_cast<const Error&>(error)));
    EXPECT_THAT(split(ObjUtil::getCurrentStack("tag", 1), "\n"),
                ElementsAre(testing::StartsWith("tag:   ("), testing::StartsWith("\tat ")));
    EXPECT_EQ(ObjUtil::stringStableHash("abc"), "1;1;0;0;0;1;0;13;3;3;3;3;3;0;0");
    EXPECT_EQ(ObjUtil::stringStableHash(""), "0;0;0;0;0;0;0;00;0;0;0;0;0;0;0");
}

TEST(ObjUtil, NullAndNoKeysAreEmpty)
{
    EXPECT_TRUE(ObjUtil::testObjectIsEmpty(Value()));
    EXPECT_TRUE(ObjUtil::testObjectIsEmpty(parseJson("null")));
    EXPECT_TRUE(ObjUtil::testObjectIsEmpty(parseJson("{}")));
    // A key counts even when its value is null.
    EXPECT_FALSE(ObjUtil::testObjectIsEmpty(parseJson(R"({"a": null})")));
}

TEST(SexType, ReadsServerNamesAndKeepsItsOrder)
{
    EXPECT_EQ(SexType::getBySAPIName("female"), SexType::FEMALE);
    // Names are matched with their case; without a fallback an unknown one gives nullopt.
    EXPECT_EQ(SexType::getBySAPIName("Female"), std::nullopt);
    EXPECT_EQ(SexType::getBySAPIName("other", SexType::MALE), SexType::MALE);
    EXPECT_EQ(SexType::UNKNOWN.opposite(), SexType::UNKNOWN);
    EXPECT_EQ(SexType::MALE.opposite(), SexType::FEMALE);
    EXPECT_EQ(SexType::FEMALE.opposite(), SexType::MALE);
    // The result is the distance in the type's own order, not just a sign: UNKNOWN stands two
    // places before FEMALE.
    EXPECT_EQ(SexType::compare(SexType::UNKNOWN, SexType::FEMALE), -2);
    EXPECT_EQ(SexType::VALID_LIST[0].sapiName(), "male");
}

} // namespace
} // namespace mq

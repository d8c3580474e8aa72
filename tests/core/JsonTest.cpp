/*
 * Checks JSON text in both directions, and the value tree it is read into. Reading and writing
 * have to preserve numbers, key order and text, and failures have to name their place. The tree's
 * containers are shared between copies, so the later tests pin down when a change is seen
 * elsewhere and when a tree has no other holder.
 */
#include "platform/core/Json.h"

#include "platform/core/Numbers.h"

#include <gmock/gmock.h>

#include <bit>
#include <random>

namespace mq {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, DoublesSurviveBitForBit)
{
    std::vector<double> numbers = {-0.0, 5e-324, 1.7976931348623157e308, 9007199254740994.0, 1.8446744073709552e19};
    // A fixed seed gives the same numbers on each run. Random bit patterns cover the whole range
    // of exponents; infinities and NaN are left out because JSON has no way to write them.
    std::mt19937_64 random(1);
    while (numbers.size() < 5000)
        if (const auto number = std::bit_cast<double>(random()); std::isfinite(number))
            numbers.push_back(number);

    const Value read = parseJson(toJson(Value::arrayOf(numbers)));
    // Bits are compared because -0.0 == 0.0 would hide a lost sign.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        ASSERT_EQ(std::bit_cast<std::uint64_t>(read[i].toNumber()), std::bit_cast<std::uint64_t>(numbers[i]));
}

TEST(Json, KeepsKeyOrderAndEscapesText)
{
    const std::string text = R"({"z":1,"a":[true,null,{}],"t":"\"\\\n\u0001Я🌙"})";
    EXPECT_EQ(toJson(parseJson(text)), text);
    // NaN is written as null, while a member with an absent value is left out altogether.
    EXPECT_EQ(toJson(Value::object({{"nan", NaN}, {"gone", Value()}})), R"({"nan":null})");
}

TEST(Json, BadInputGivesAnErrorThatSaysWhere)
{
    // Bytes and columns count from 1: in `{} x` the stray letter is byte 4. The long runs of
    // brackets show that deep nesting ends in an error with a path, not in an exhausted stack.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"a\": tru}", "line 2"},
        {"[1,]", "column 4"},
        {"{} x", "byte 4"},
        {"", "byte 1"},
        {"[1e999]", "byte 6"},
        {"{\"deep\":" + std::string(1'000'000, '['), "/deep/0/0"},
        {std::string(100'000, '['), "/0/0/0"},
        {R"(["\x"])", "byte 4"},
        {R"(["\u12"])", "byte 7"},
        {R"(["\ud800"])", "byte 9"},
        {R"(["\udc00x"])", "byte 8"},
        {"[\"ab", "byte 5"},
        {"[\"\xC3\"]", "byte 4"},
    };
    for (const auto& [text, place] : cases)
        EXPECT_THAT([&] { parseJson(text); }, ThrowsMessage<JsonError>(HasSubstr(place)));
}

TEST(Value, AbsentIsNotNull)
{
    const Value value = parseJson(R"({"none": null, "list": [5]})");
    EXPECT_TRUE(value.has("none"));
    // Null reads as 0 and an absent value as NaN. Looking inside an absent value gives another
    // absent one, so lookups can be chained.
    EXPECT_EQ(value["none"].toNumber(), 0);
    EXPECT_TRUE(std::isnan(value["other"]["deeper"].toNumber()));
    EXPECT_TRUE(value["list"][-1].isAbsent());
}

TEST(Value, CopiesShareAndClonesDoNot)
{
    const Value source = parseJson(R"({"inner": {"n": 1}})");
    const Value clone = source.clone();
    Value inner = source["inner"];
    inner.set("n", 2);
    EXPECT_EQ(source["inner"]["n"].toInt(), 2);
    EXPECT_EQ(clone["inner"]["n"].toInt(), 1);
}

TEST(Value, IsASoleCopyOnlyWhenNoPartOfItIsSharedElsewhere)
{
    EXPECT_TRUE(Value(5).isSoleCopy());
    Value tree = parseJson(R"({"a": [1, {"b": "text"}]})");
    EXPECT_TRUE(tree.isSoleCopy());
    {
        const Value copy = tree;
        EXPECT_FALSE(tree.isSoleCopy());
    }
    {
        const Value inner = tree["a"][1];
        EXPECT_FALSE(tree.isSoleCopy()) << "a copy of a part can change the whole";
        EXPECT_TRUE(tree.clone().isSoleCopy());
    }
    const Value text = tree["a"][1]["b"];
    EXPECT_TRUE(tree.isSoleCopy()) << "texts cannot be changed";

    Value loop = Value::array();
    // The array now holds itself. The check has to come to an end on such a cycle, and the item is
    // removed afterwards because reference counts alone would not free it.
    loop.push(loop);
    EXPECT_FALSE(loop.isSoleCopy());
    loop.removeItem(0);
}

TEST(Value, ALargeObjectFindsItsKeysAfterRemovals)
{
    Value object = Value::object();
    for (int i = 0; i < 100; ++i)
        object.set(std::to_string(i), i);
    object.remove("3");
    // A key that is set again after its removal goes to the end, so any index of keys has to
    // follow the positions that moved.
    object.set("3", -3);
    EXPECT_EQ(object["99"].toInt(), 99);
    EXPECT_EQ(object["3"].toInt(), -3);
    EXPECT_EQ(object.members().back().key, "3");
}

} // namespace
} // namespace mq

/*
 * Checks conversions between doubles, 32-bit integers and text, whose results follow the rules of
 * JavaScript. The tables lean on the edges where C++'s own conversions are undefined or differ:
 * overflow, NaN, negative zero, exact halves and text with something left over.
 */
#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

namespace mq {
namespace {

TEST(Numbers, Trunc32CutsAndWraps)
{
    // The fraction goes first and the rest wraps modulo 2^32: 4294967301.5 becomes 4294967301,
    // less 4294967296 is 5. A double as large as 1e300 is a multiple of 2^32 and gives 0. The
    // smallest int is written as a subtraction because 2147483648 does not fit an int.
    const std::pair<double, int> cases[] = {{1.9, 1},
                                            {-1.9, -1},
                                            {NaN, 0},
                                            {-Infinity, 0},
                                            {4294967295.0, -1},
                                            {2147483648.0, -2147483647 - 1},
                                            {-2147483649.0, 2147483647},
                                            {4294967301.5, 5},
                                            {1e300, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(trunc32(value), expected) << value;
}

TEST(Numbers, TextIsTheShortestThatReadsBack)
{
    // Plain digits are used below 1e21 and down to 0.000001; beyond these an exponent appears.
    // Negative zero loses its sign.
    const std::pair<double, const char*> cases[] = {{3, "3"},
                                                    {-0.0, "0"},
                                                    {0.5, "0.5"},
                                                    {-12.25, "-12.25"},
                                                    {0.1 + 0.2, "0.30000000000000004"},
                                                    {1500, "1500"},
                                                    {1e20, "100000000000000000000"},
                                                    {1e21, "1e+21"},
                                                    {1e-6, "0.000001"},
                                                    {1.5e-7, "1.5e-7"},
                                                    {NaN, "NaN"},
                                                    {-Infinity, "-Infinity"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(numberToString(value), expected);
}

TEST(Numbers, HalvesRoundAsPlayersExpect)
{
    // `toFixed` takes a half away from zero, so -2.5 gives -3, while `roundHalfUp` goes towards
    // positive infinity and gives -2.
    EXPECT_EQ(toFixed(0.25, 1), "0.3");
    EXPECT_EQ(toFixed(-2.5, 0), "-3");
    EXPECT_EQ(toFixed(1.005, 2), "1.00"); // Stored just below the half.
    EXPECT_EQ(toFixed(2, 2), "2.00");
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // Adding 0.5 to this number rounds to exactly 1 in a double, so a plain floor(x + 0.5) would
    // give 1.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

TEST(Numbers, ParsersDifferInHowMuchTheyForgive)
{
    // The columns are the text, then its reading as a whole, as a leading float and as a leading
    // integer. `1e999` shows the difference: the first two overflow to Infinity, the integer stops
    // at the `e`.
    const struct {
        const char *text, *whole, *floatPrefix, *intPrefix;
    } cases[] = {
        {" 12.5 ", "12.5", "12.5", "12"}, {"-3px", "NaN", "-3", "-3"},  {"", "0", "NaN", "NaN"},
        {"0x1F", "31", "0", "31"},        {".5e1", "5", "5", "NaN"},    {"1e999", "Infinity", "Infinity", "1"},
        {"nan", "NaN", "NaN", "NaN"},     {"--1", "NaN", "NaN", "NaN"}, {"+7e", "NaN", "7", "7"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        // Results are compared as text because NaN does not equal itself.
        EXPECT_EQ(numberToString(stringToNumber(row.text)), row.whole);
        EXPECT_EQ(numberToString(parseFloat(row.text)), row.floatPrefix);
        EXPECT_EQ(numberToString(parseInt(row.text)), row.intPrefix);
    }
}

} // namespace
} // namespace mq

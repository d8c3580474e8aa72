/*
 * Checks the helpers that turn numbers, durations and strings written by players into display
 * text, and the builder that sets up text fields. Many cases are pairs of a result and its
 * expected text, compared in a loop, so one wrong format does not hide the others. They sit at the
 * edges: caps, cut digits, roundings and empty units. The builder's tests look at the finished
 * field instead, or at the message of what it throws.
 */
#include "game/utils/TFGenerator.h"
#include "game/utils/TextUtil.h"
#include "game/utils/TimeUtil.h"
#include "tests/support/Thrown.h"
#include "tests/support/game/GameData.h"

#include <gmock/gmock.h>

namespace mq::game {

namespace {

using namespace TextUtil;
using Cases = std::initializer_list<std::pair<std::string, const char*>>;

void expectTexts(Cases cases)
{
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(TextUtilTest, FormatsNumbersAndTimers)
{
    // Percents are cut, not rounded: 0.12599 gives 12.5. Yet 0.29 has to give 29, although 0.29 *
    // 100 lies slightly below 29 in a double. The short timer stops at 60 minutes and the long one
    // at 99 hours, while getHoursMinsAndSecs goes on to 101.
    expectTexts({{formatBigNumber(1'200'000), "1 200 000"},
                 {formatBigNumber(123'456, ","), "123,456"},
                 {formatBigNumber(0), "0"},
                 {formatPercents(0.29), "29%"},
                 {formatPercents(0.12599), "12.5%"},
                 {formatPercents(0.12599, 1), "12.59%"},
                 {formatExponential(999.5, 2), "1000"},
                 {formatExponential(12'345, 2, ","), "1,23e4"},
                 {formatShortTimer(62 * 60 + 5), "60:05"},
                 {formatLongTimer(100 * 3600), "99:00:00"},
                 {formatBattleTimer(59'999), "59"},
                 {formatBattleTimer(60'000), "1:00"},
                 {formatMiliseconds(0), "0"},
                 {formatMiliseconds(1050), "1.05"},
                 {formatMiliseconds(70'000), "1:10"},
                 {formatMiliseconds(3'600'500), "1:00:00.5"}});
    EXPECT_THAT(TimeUtil::getHoursMinsAndSecs(101 * 3600 + 9), testing::ElementsAre("101", "00", "09"));
}

TEST(TextUtilTest, WordsDurations)
{
    test::loadLibraries();
    using TimeUtil::getShortTimeInHoursAndMin;
    // 90061 seconds are 1d 1h 1min and one second, which is dropped. 7170 are 1h and 59.5 minutes,
    // rounded up to 60min without a carry into the hours. 86584000 ms are a day and 184 seconds,
    // and the empty hours are left out.
    expectTexts({{getShortTimeInHoursAndMin(90'061, {.wholeMinutes = true}), "1d 1h 1min"},
                 {getShortTimeInHoursAndMin(45, {.wholeMinutes = true}), "45sec"},
                 {getShortTimeInHoursAndMin(-5, {.wholeMinutes = true}), "0sec"},
                 {getShortTimeInHoursAndMin(0, {.allUnits = true}), "0d 0h 0min"},
                 {getShortTimeInHoursAndMin(7170), "1h 60min"},
                 {getShortTimeInHoursAndMin(0), "0min"},
                 {TimeUtil::getShortTimeInHoursAndMinArray(0).at(0), ">1min"},
                 {formatMsReadableSeconds(1500), "2s"},
                 {formatMsReadableShort(7'380'000), "2h"},
                 {formatMsReadableLong(86'584'000), "1d 3min"},
                 {formatMsReadableLong(59'000), "59sec"}});
}

TEST(TextUtilTest, TreatsWhatPlayersWriteAsText)
{
    EXPECT_EQ(upFirst("éLAN Ёж"), "Élan ёж");
    EXPECT_EQ(formatHtmlColor("<b>&"), "<font COLOR=\"#FF0000\">&lt;b&gt;&amp;</font>");
    EXPECT_FALSE(checkEnabledString(" \t\u00A0\u3000"));
    EXPECT_FALSE(checkEnabledString(""));
    EXPECT_TRUE(checkEnabledString(" я"));
}

TEST(TextUtilTest, FindsTheLargestFontSizeThatFits)
{
    const auto widthAt = [](int size) {
        const auto field = TFGenerator().fontDefault().setSize(size).tf();
        field->setText("Hit points");
        return field->textWidth();
    };
    // 0.1 beyond the text's width plus 4 is enough for size 30; with twice the width and exactly 4
    // the result falls to 29. The floor is 10, unless the given largest size is itself lower, as 8
    // is.
    EXPECT_EQ(getCurrentSize("Hit points", 52, widthAt(30) + 4.1), 30);
    EXPECT_EQ(getCurrentSize("Hit points", 52, 2 * widthAt(30) + 4, false, 2), 29);
    EXPECT_EQ(getCurrentSize("Hit points", 52, 5), 10);
    EXPECT_EQ(getCurrentSize("Hit points", 8, 5), 8);
}

TEST(TFGeneratorTest, BuildsAFieldFromAStyle)
{
    const auto field = TFGenerator::getTFGenByStyle("redGlow label fontDefault large vivarFilters blackGlow", "Hi");
    EXPECT_EQ(field->text(), "Hi");
    EXPECT_EQ(field->getTextFormat().font, "eu");
    EXPECT_EQ(field->getTextFormat().size, 20);
    EXPECT_EQ(field->filters().size(), 3u);
    EXPECT_EQ(TFGenerator(field).green().tf()->getTextFormat().color, 0x385931u);
    // The first word is found, so the message names only the second: setSize is a method of the
    // builder but no style.
    EXPECT_EQ(test::thrownBy([] { TFGenerator::getTFGenByStyle("bold setSize"); }),
              "TFGenerator.getTFGenByStyle style not found: setSize");
}

TEST(TFGeneratorTest, FormatsReachOnlyLaterTextButColoursReachTheTextThatIsThere)
{
    EXPECT_EQ(TFGenerator().tf()->defaultTextFormat().font, "f_calibri");

    const auto field = create<vec::TextField>();
    field->setText("Gold");
    const double sizeBefore = *field->getTextFormat().size;
    TFGenerator builder(field);
    builder.setSize(sizeBefore + 10);
    EXPECT_EQ(field->getTextFormat().size, sizeBefore);
    builder.white();
    EXPECT_EQ(field->getTextFormat().color, 0xFFFFFFu);

    field->setText("Silver");
    // The field is finished with the text from before, not with the later one, and asking twice
    // changes nothing.
    EXPECT_EQ(builder.tf()->text(), "Gold");
    EXPECT_EQ(builder.tf()->text(), "Gold");
}

TEST(TFGeneratorTest, AnEmptyWordInAStyleIsNotFound)
{
    // Single spaces split the style, so a doubled or trailing one leaves an empty word, which is
    // looked up like the others.
    for (const char* style : {"", "label  bold", "bold "})
        EXPECT_EQ(test::thrownBy([style] { TFGenerator::getTFGenByStyle(style); }),
                  "TFGenerator.getTFGenByStyle style not found: ")
            << '"' << style << '"';
}

} // namespace

} // namespace mq::game

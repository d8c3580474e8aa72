/*
 * Lays out styled text and compares lines, sizes and positions with numbers worked out from the
 * monospaced face, then checks the sharing of shaped paragraphs, the markup parser and the
 * character patterns. Markup and plain strings both become a StyledText, which a TextLayout breaks
 * into lines. Positions in the text count characters, not bytes, which the Cyrillic samples would
 * reveal.
 */
#include "platform/text/TextLayout.h"

#include "platform/core/Text.h"
#include "platform/text/CharacterSet.h"
#include "platform/text/Markup.h"

#include <gmock/gmock.h>

namespace mq::text {
namespace {

/// Every character of the monospaced face is 1233/2048 of the size wide, and a line of size 20 is 19 + 5 high.
const TextStyle MONO{.font = "_typewriter", .size = 20};
constexpr double ADVANCE = 20 * 1233.0 / 2048;
constexpr double LINE_HEIGHT = 24;

// Lays the text out with wrapping and cuts it at each line's character range. Trimming drops the
// space or line break that a range may include, so the tests compare visible words alone.
std::vector<std::string> linesOf(const std::string& text, double width)
{
    const TextLayout layout(StyledText(text, MONO), width, true);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.lines())
        lines.emplace_back(trim(utf8::substr(text, line.begin, line.end - line.begin)));
    return lines;
}

TEST(TextLayout, WrapsAtWordsAndBreaksOnlyWordsThatFitNoLine)
{
    EXPECT_THAT(linesOf("один два три", 8.5 * ADVANCE), testing::ElementsAre("один два", "три"));
    EXPECT_THAT(linesOf("abcdefgh", 3.5 * ADVANCE), testing::ElementsAre("abc", "def", "gh"));
    // A line break at the very end opens one more, empty line.
    EXPECT_THAT(linesOf("a\n\nb\n", 100), testing::ElementsAre("a", "", "b", ""));
    // Even a negative width takes one character per line, so the wrapping always moves forward.
    EXPECT_THAT(linesOf("ab", -5), testing::ElementsAre("a", "b"));
}

TEST(TextLayout, AlignsInsideTheMarginsAndCountsLeadingBetweenLinesOnly)
{
    // The pair \r\n counts as one character, so the second line is the range 3 to 7, end excluded.
    // The margins leave 10 to 170 of the 200: the middle is 90, and "ab" starts one advance before
    // it. Three lines have two gaps, so the leading of -4 takes off 8.
    StyledText text("ab\r\nabcd\rabcd", MONO.with({.leading = -4, .leftMargin = 10, .rightMargin = 30}));
    text.applyFormat({.align = Align::Center}, 0, 2);
    text.applyFormat({.align = Align::Right}, 3, 7);
    const TextLayout layout(text, 200, false);

    EXPECT_NEAR(layout.lines()[0].x, 90 - ADVANCE, 0.01);
    EXPECT_NEAR(layout.lines()[1].x, 170 - 4 * ADVANCE, 0.01);
    EXPECT_EQ(layout.lines()[2].x, 10);
    EXPECT_NEAR(layout.width(), 4 * ADVANCE + 40, 0.01);
    EXPECT_EQ(layout.height(), 3 * LINE_HEIGHT - 2 * 4);
}

TEST(TextLayout, TheGameFontHasItsOwnGlyphsAndOneLineHeightForAnyScript)
{
    const TextStyle label{.font = "eu", .size = 32, .bold = true};
    // The empty string is included: a label without text is as high as one with text.
    for (const char* text : {"Battle", "Бой", "😀 →", "שלום", ""})
        EXPECT_EQ(TextLayout(StyledText(text, label), {}, false).height(), 29 + 8) << text;
    // A missing font would fall back to the much wider sans-serif face.
    EXPECT_LT(TextLayout(StyledText("Сражение", label), {}, false).width(),
              0.9 * TextLayout(StyledText("Сражение", label.with({.font = "_sans"})), {}, false).width());
}

TEST(TextLayout, DigitsAreNotTakenFromTheEmojiFont)
{
    // Emoji fonts have digits and '#' too, for keycaps, with much wider glyphs. Four advances show
    // that none of them was picked.
    EXPECT_NEAR(TextLayout(StyledText("1 #2", MONO), {}, false).width(), 4 * ADVANCE, 0.01);
    EXPECT_LT(TextLayout(StyledText("7", {.font = "eu", .size = 32}), {}, false).width(), 24);
}

TEST(TextLayout, FindsCharactersAndCaretsByPoint)
{
    // The line break takes index 2, so x, y and z are 3, 4 and 5. A character is found only inside
    // its own line and width, while a caret goes to the nearest place: above the text to the first
    // line, below it to the last, where 6 is the end of the text.
    const TextLayout layout(StyledText("aя\nxyz", MONO), {}, false);
    EXPECT_EQ(layout.characterAt({1.9 * ADVANCE, 5}), 1);
    EXPECT_EQ(layout.characterAt({2.1 * ADVANCE, 5}), std::nullopt);
    EXPECT_EQ(layout.characterAt({2.1 * ADVANCE, 30}), 5);
    EXPECT_EQ(layout.characterAt({5, 60}), std::nullopt);
    EXPECT_EQ(layout.nearestCaret({1.4 * ADVANCE, 5}), 1);
    EXPECT_EQ(layout.nearestCaret({500, -50}), 2);
    EXPECT_EQ(layout.nearestCaret({500, 500}), 6);
}

TEST(Paragraph, IsShapedOnceWhileItIsInUse)
{
    const StyledText text("Victory", MONO);
    // The comparisons are of pointers: an equal text and width must give the same object, and
    // another width or style a different one.
    const auto first = Paragraph::shape(text, {});
    EXPECT_NE(Paragraph::shape(text, 40), first);
    EXPECT_NE(Paragraph::shape(StyledText("Victory", MONO.with({.bold = true})), {}), first);

    // Held weakly, this paragraph lives only as long as the cache keeps it. The 1100 other texts
    // must push it out, whereas the first one is held here and asked for in each round, so it must
    // stay the same object.
    const Weak<const Paragraph> unused = Paragraph::shape(StyledText("Defeat", MONO), {});
    for (int i = 0; i < 1100; ++i) {
        Paragraph::shape(StyledText(std::to_string(i), MONO), {});
        ASSERT_EQ(Paragraph::shape(text, {}), first);
    }
    EXPECT_FALSE(unused);
}

TEST(Markup, NestsTagsAndDecodesEntitiesOnce)
{
    // Tag names match in any case, and </b> also ends the <i> left open inside it, so "e" is plain
    // again. The stray </u> vanishes and the lone '<' stays as text. Decoding once turns &amp;lt;
    // into &lt; and no further.
    const StyledText text =
        parseMarkup("a<B>b<font size='30' COLOR=\"#ff00\">c</font><i>d</b>e<br/>&amp;lt;&lt;b&gt;</u> 1 < 2", MONO);
    EXPECT_EQ(utf8::encode(text.characters()), "abcde\n&lt;<b> 1 < 2");
    EXPECT_EQ(text.styleAt(0), MONO);
    EXPECT_EQ(text.styleAt(1), MONO.with({.bold = true}));
    EXPECT_EQ(text.styleAt(2), MONO.with({.size = 30, .color = 0x00FF00, .bold = true}));
    EXPECT_EQ(text.styleAt(3), MONO.with({.bold = true, .italic = true}));
    EXPECT_EQ(text.styleAt(4), MONO);
}

TEST(Markup, SurvivesAbsurdInput)
{
    using namespace std::string_literals;
    // Huge and negative sizes, unfinished tags, bytes that are not UTF-8 and an embedded NUL, kept
    // by the s suffix, must all still give a layout of reasonable height.
    for (const std::string& markup : {"<font size='99999999999'>x"s, "<font size=-3>x"s, "<font size"s, "</><>x"s,
                                      "<font color=>x"s, "\xFF\xC0x"s, "a\0b"s})
        EXPECT_THAT(TextLayout(parseMarkup(markup, MONO), 50, true).height(),
                    testing::AllOf(testing::Gt(0), testing::Lt(2000)));
}

TEST(CharacterSet, ReadsRangesExclusionsAndEscapes)
{
    // A pattern that starts with '^' allows everything but what follows, and a later '^' takes
    // characters out again. A hyphen stands for itself when escaped or last, so "a\-z" allows a,
    // hyphen and z but not b. An empty pattern allows nothing.
    const std::tuple<const char*, char32_t, bool> cases[] = {
        {"0-9", '5', true},    {"0-9", '-', false},   {"а-я_", U'ж', true}, {"^0-9", 'a', true}, {"^0-9", '0', false},
        {"a-z^q", 'q', false}, {"a\\-z", 'b', false}, {"a\\-z", '-', true}, {"a-", '-', true},   {"", 'a', false}};
    for (const auto& [pattern, character, isAllowed] : cases)
        EXPECT_EQ(patternAllows(pattern, character), isAllowed) << pattern;
}

} // namespace
} // namespace mq::text

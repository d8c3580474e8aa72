/*
 * Counts and cuts UTF-8 text by character or by UTF-16 unit, replaces malformed bytes and changes
 * case beyond ASCII.
 */
#include "platform/core/Text.h"

#include <gtest/gtest.h>

namespace mq {
namespace {

TEST(Utf8, CutsNeverSplitACharacter)
{
    const std::string text = "aЯ🌙b";
    EXPECT_EQ(utf8::length(text), 4u);
    EXPECT_EQ(utf8::substr(text, 1, 2), "Я🌙");
    EXPECT_EQ(utf8::substr(text, 9), "");
    // The moon takes two UTF-16 units, so a limit of 3 falls inside it and the cut keeps only 2.
    EXPECT_EQ(utf8::cutToUtf16Units(text, 3), "aЯ");
    EXPECT_EQ(utf8::cutToUtf16Units(text, 4), "aЯ🌙");
    EXPECT_EQ(utf8::cutToUtf16Units(text, 14), text);
    EXPECT_EQ(utf8::toUtf16(text), u"aЯ🌙b");
}

TEST(Utf8, MalformedBytesAreReplacedOneByOne)
{
    // Split in two because "\xFFb" would be read as one longer hex escape.
    EXPECT_EQ(utf8::sanitize("a\xFF"
                             "b\xD0"),
              "a\uFFFDb\uFFFD");
    EXPECT_EQ(utf8::sanitize("\xC0\xAF"), "\uFFFD\uFFFD");
}

TEST(Utf8, CaseCoversCyrillic)
{
    EXPECT_EQ(utf8::toUpper("ёж and 1"), "ЁЖ AND 1");
    EXPECT_EQ(utf8::toLower("ЁЖ AND 1"), "ёж and 1");
}

} // namespace
} // namespace mq

/*
 * Wraps text in tags for bold, italic, colour and size, and escapes text that must not act as
 * markup. The wrapping functions insert their text unchanged, so plain text has to go through
 * `getSafeText` before it is wrapped, not after.
 */
#include "util/HTMLUtil.h"

#include <fmt/format.h>

namespace mq::HTMLUtil {
namespace {

std::string_view entityFor(char character)
{
    switch (character) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '\'':
        return "&apos;";
    case '"':
        return "&quot;";
    default:
        return {};
    }
}

} // namespace

std::string setBold(std::string_view text)
{
    return fmt::format("<b>{}</b>", text);
}

std::string setItalic(std::string_view text)
{
    return fmt::format("<i>{}</i>", text);
}

std::string setColor(std::string_view text, std::uint32_t color)
{
    return fmt::format("<font color='#{:x}'>{}</font>", color, text);
}

std::string setFontSize(std::string_view text, int size)
{
    return fmt::format("<font size='{}'>{}</font>", size, text);
}

std::string apply(std::string_view text, bool bold, bool italic, int size, std::optional<std::uint32_t> color)
{
    // Each step wraps the result of the one before: "Hi" in bold with size 12 becomes "<font
    // size='12'><b>Hi</b></font>".
    std::string markup(text);
    if (bold)
        markup = setBold(markup);
    if (italic)
        markup = setItalic(markup);
    if (size != 0)
        markup = setFontSize(markup, size);
    if (color)
        markup = setColor(markup, *color);
    return markup;
}

std::string getSafeText(std::string_view text)
{
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Of a "\r\n" pair only the '\r' is dropped, as the next round adds the '\n': "a\r\nb"
        // gives "a\nb". A lone '\r' stays.
        if (const std::string_view entity = entityFor(text[i]); !entity.empty())
            safe += entity;
        else if (!text.substr(i).starts_with("\r\n"))
            safe += text[i];
    }
    return safe;
}

} // namespace mq::HTMLUtil

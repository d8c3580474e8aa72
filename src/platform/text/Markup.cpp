/*
 * Walks the markup once from left to right and builds a StyledText from it. Open tags form a stack
 * whose bottom entry carries the base style, so the top entry gives the style of the text that
 * follows. An opening tag pushes a style derived from the top one, and a closing tag cuts the
 * stack back.
 */
#include "platform/text/Markup.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>

namespace mq::text {

namespace {

// Holds the complete style inside the tag, not just its change, so closing a tag needs no undoing.
struct OpenTag {
    std::string name;
    TextStyle style;
};

std::string withEntitiesDecoded(std::string_view text)
{
    // The ampersand comes last, so that "&amp;lt;" reads as "&lt;".
    constexpr std::pair<std::string_view, std::string_view> ENTITIES[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};

    std::string decoded(text);
    for (const auto& [entity, character] : ENTITIES)
        decoded = replaceAll(decoded, entity, character);
    return decoded;
}

/// The number that an attribute's value begins with, or NaN.
double numberAttribute(std::string_view tag, std::string_view name, int radix)
{
    const std::size_t found = tag.find(name);
    if (found == tag.npos)
        return NaN;
    // Skips what may stand between the name and the number: for color="#ff8000" parsing begins at
    // "ff8000".
    const std::size_t value = tag.find_first_not_of(" ='\"#", found + name.size());
    return value == tag.npos ? NaN : parseInt(tag.substr(value), radix);
}

TextFormat formatOfTag(std::string_view name, std::string_view tag)
{
    TextFormat format;
    if (name == "b") {
        format.bold = true;
    } else if (name == "i") {
        format.italic = true;
    } else if (name == "font") {
        if (const double size = numberAttribute(tag, "size", 10); !std::isnan(size))
            format.size = size;
        if (const double color = numberAttribute(tag, "color", 16); !std::isnan(color))
            format.color = trunc32(color);
    }
    return format;
}

void applyTag(std::string_view tag, std::vector<OpenTag>& open, StyledText& text)
{
    if (tag.starts_with('/')) {
        // The search stops short of the base entry, so a closing tag that matches nothing changes
        // nothing and the stack never runs empty.
        const auto innermost = std::find_if(open.rbegin(), open.rend() - 1,
                                            [&](const OpenTag& other) { return other.name == trim(tag.substr(1)); });
        // Takes along whatever was opened inside the tag: in "<b><i>x</b>y" the y is neither bold
        // nor italic.
        if (innermost != open.rend() - 1)
            open.erase(innermost.base() - 1, open.end());
        return;
    }
    const std::string name(tag.substr(0, tag.find_first_of(" /")));
    if (name == "br")
        text.append("\n", open.back().style);
    else
        open.push_back({name, open.back().style.with(formatOfTag(name, tag))});
}

} // namespace

StyledText parseMarkup(std::string_view markup, const TextStyle& base)
{
    StyledText text({}, base);
    std::vector<OpenTag> open{{"", base}};
    while (!markup.empty()) {
        const std::size_t tagBegin = markup.find('<');
        const std::size_t tagEnd = markup.find('>', tagBegin);
        // Also true without any '<', because a search that starts at npos finds nothing.
        if (tagEnd == markup.npos) {
            text.append(withEntitiesDecoded(markup), open.back().style);
            break;
        }
        // Decoded only after the tags are cut out, so "&lt;b&gt;" shows as "<b>" and opens
        // nothing.
        text.append(withEntitiesDecoded(markup.substr(0, tagBegin)), open.back().style);
        applyTag(utf8::toLower(markup.substr(tagBegin + 1, tagEnd - tagBegin - 1)), open, text);
        markup.remove_prefix(tagEnd + 1);
    }
    return text;
}

} // namespace mq::text

/*
 * Cuts, joins and recodes text, with no state kept between calls. All reading of UTF-8 goes
 * through next(), which decodes at a byte position and advances it; the other readers loop over it
 * until the position reaches the end. They therefore agree on where characters start and on how
 * malformed bytes count. append() is its counterpart for writing, so decoding and encoding again
 * yields well-formed text.
 */
#include "platform/core/Text.h"

#include <glib.h>

namespace mq {

std::string_view trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    // For " ab " first is 1 and the last non-blank is at 2, so two bytes are kept. An all-blank
    // text must return early, as npos is no valid start for substr().
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would match at 0 for ever without shortening the text, so the text then
    // stays one piece. "a,,b" cut at "," gives "a", "" and "b".
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // Inserted text is not searched again: "aaa" with "aa" replaced by "b" gives "ba". An empty
    // `from` changes nothing.
    return join(split(text, from), to);
}

namespace utf8 {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;

// Returns a byte offset, which stops at the end of the text when fewer characters are left.
std::size_t skip(std::string_view text, std::size_t position, std::size_t characters)
{
    for (; characters > 0 && position < text.size(); --characters)
        next(text, position);
    return position;
}

/// One character for one, so that positions survive a change of case.
std::string mapCharacters(std::string_view text, gunichar (*map)(gunichar))
{
    std::string mapped;
    for (std::size_t position = 0; position < text.size();)
        append(mapped, map(next(text, position)));
    return mapped;
}

} // namespace

char32_t next(std::string_view text, std::size_t& position)
{
    const auto first = static_cast<unsigned char>(text[position]);
    // The position must lie inside the text. GLib reports malformed and truncated sequences as
    // values that fail the validation below; advancing by one byte then lets decoding resume at
    // the next, so a cut-off E2 82 reads as two replacements.
    const gunichar character =
        first < 0x80 ? first : g_utf8_get_char_validated(&text[position], static_cast<gssize>(text.size() - position));
    if (!g_unichar_validate(character)) {
        ++position;
        return REPLACEMENT;
    }
    position += static_cast<std::size_t>(g_utf8_skip[first]);
    return character;
}

void append(std::string& text, char32_t character)
{
    // g_unichar_to_utf8() needs room for six bytes and adds no terminator, hence the explicit
    // size.
    char buffer[6];
    const gint size = g_unichar_to_utf8(g_unichar_validate(character) ? character : REPLACEMENT, buffer);
    text.append(buffer, static_cast<std::size_t>(size));
}

std::u32string decode(std::string_view text)
{
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();)
        characters += next(text, position);
    return characters;
}

std::string encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        append(text, character);
    return text;
}

std::string sanitize(std::string_view text)
{
    return encode(decode(text));
}

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count)
        next(text, position);
    return count;
}

std::string substr(std::string_view text, std::size_t start, std::size_t count)
{
    const std::size_t first = skip(text, 0, start);
    return std::string(text.substr(first, skip(text, first, count) - first));
}

std::u16string toUtf16(std::string_view text)
{
    std::u16string units;
    for (const char32_t character : decode(text)) {
        if (character < FIRST_SUPPLEMENTARY) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits give D83D. The subtraction leaves
            // the low ten bits alone, so the second unit can take them directly: DE00.
            units += static_cast<char16_t>(0xD800 + ((character - FIRST_SUPPLEMENTARY) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

std::string cutToUtf16Units(std::string_view text, std::size_t units)
{
    std::size_t kept = 0;
    // `kept` follows `position` only after a character has fitted, because the break skips the
    // loop's last step. With two units, "a" and U+1F600 keep just "a": one unit is left and two
    // are needed.
    for (std::size_t position = 0; position < text.size(); kept = position) {
        const std::size_t needed = next(text, position) < FIRST_SUPPLEMENTARY ? 1 : 2;
        if (needed > units)
            break;
        units -= needed;
    }
    return std::string(text.substr(0, kept));
}

std::string toUpper(std::string_view text)
{
    return mapCharacters(text, g_unichar_toupper);
}

std::string toLower(std::string_view text)
{
    return mapCharacters(text, g_unichar_tolower);
}

} // namespace utf8

} // namespace mq

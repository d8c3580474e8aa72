#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mq {

/// Without ASCII white space at either end.
std::string_view trim(std::string_view text);
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// All text is UTF-8. Positions and counts here are in characters; a malformed byte reads as one U+FFFD.
namespace utf8 {

/// Decodes the character at byte `position` and moves past it.
char32_t next(std::string_view text, std::size_t& position);
void append(std::string& text, char32_t character);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
/// The same text with malformed bytes replaced.
std::string sanitize(std::string_view text);

std::size_t length(std::string_view text);
/// Clamped to the text.
std::string substr(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

/// For the hashes and limits that peers count in UTF-16 units.
std::u16string toUtf16(std::string_view text);
/// At most that many UTF-16 units, without half a character.
std::string cutToUtf16Units(std::string_view text, std::size_t units);

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

} // namespace utf8

} // namespace mq

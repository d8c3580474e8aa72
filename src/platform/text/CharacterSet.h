#pragma once

#include <string_view>

namespace mq::text {

/// Whether a pattern of allowed characters takes the character. The pattern lists characters and ranges ("0-9A-F");
/// "^" switches between allowing and excluding, and a backslash takes the next character as it stands.
bool patternAllows(std::string_view pattern, char32_t character);

} // namespace mq::text

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Builds the markup of rich text. Only `getSafeText` escapes, so the other functions nest.
namespace mq::HTMLUtil {

std::string setBold(std::string_view text);
std::string setItalic(std::string_view text);
/// The colour is written without leading zeros: green is "#ff00".
std::string setColor(std::string_view text, std::uint32_t color);
std::string setFontSize(std::string_view text, int size);
/// Wraps the text in each style asked for, bold innermost and colour outermost. A size of 0 leaves the size alone.
std::string apply(std::string_view text, bool bold = false, bool italic = false, int size = 0,
                  std::optional<std::uint32_t> color = {});

/// Makes a text from a player or the server show as it is written.
std::string getSafeText(std::string_view text);

} // namespace mq::HTMLUtil

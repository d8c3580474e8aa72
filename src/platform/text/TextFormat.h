#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mq::text {

enum class Align { Left, Center, Right };

/// A change of style: what is not set stays as it was.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> kerning;
    std::optional<Align> align;
    std::optional<double> leading;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;

    bool operator==(const TextFormat&) const = default;
};

/// The complete look of a character. Alignment, leading and margins are taken from a paragraph's first character.
struct TextStyle {
    std::string font = "_serif";
    /// The em size in pixels.
    double size = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool kerning = true;
    Align align = Align::Left;
    /// Extra space between two lines; it may be negative.
    double leading = 0;
    double leftMargin = 0;
    double rightMargin = 0;

    TextStyle with(const TextFormat& format) const;
    /// A format that sets everything.
    TextFormat toFormat() const;

    bool operator==(const TextStyle&) const = default;
};

} // namespace mq::text

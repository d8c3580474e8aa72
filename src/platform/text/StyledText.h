#pragma once

#include "platform/text/TextFormat.h"

#include <string_view>
#include <vector>

namespace mq::text {

/// Characters with a style each. Positions count characters and are clamped to the text; every kind of line break
/// is stored as one line feed.
class StyledText {
public:
    /// A stretch of one style, from the end of the run before it.
    struct Run {
        std::size_t end = 0;
        TextStyle style;

        bool operator==(const Run&) const = default;
    };

    StyledText(std::string_view text = {}, const TextStyle& style = {});

    const std::u32string& characters() const { return _characters; }
    std::size_t length() const { return _characters.size(); }
    /// Never empty: a text without characters still has a style, which gives its one line a height.
    const std::vector<Run>& runs() const { return _runs; }
    /// Past the end, the style of the last character.
    const TextStyle& styleAt(std::size_t position) const;
    /// An empty slice keeps the style at its place.
    StyledText slice(std::size_t begin, std::size_t end) const;

    void append(std::string_view text, const TextStyle& style) { replace(length(), length(), text, style); }
    void replace(std::size_t begin, std::size_t end, std::string_view text, const TextStyle& style);
    void applyFormat(const TextFormat& format, std::size_t begin = 0, std::size_t end = std::string::npos);

    bool operator==(const StyledText&) const = default;

private:
    /// Makes a run begin at the position and returns its index.
    std::size_t splitAt(std::size_t position);
    void joinEqualRuns();

    std::u32string _characters;
    std::vector<Run> _runs;
};

} // namespace mq::text

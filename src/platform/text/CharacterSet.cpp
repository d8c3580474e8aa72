/*
 * Walks the pattern once from left to right, and the last entry that covers the character decides;
 * an empty pattern allows nothing.
 */
#include "platform/text/CharacterSet.h"

#include "platform/core/Text.h"

namespace mq::text {

bool patternAllows(std::string_view pattern, char32_t character)
{
    std::size_t position = 0;
    const auto nextLiteral = [&] {
        const char32_t next = utf8::next(pattern, position);
        return next == '\\' && position < pattern.size() ? utf8::next(pattern, position) : next;
    };

    // A leading "^" starts with everything allowed, and the loop then reads it again and turns to
    // excluding: "^a" takes all but a.
    bool isAllowed = pattern.starts_with('^');
    bool isAllowing = true;
    while (position < pattern.size()) {
        if (pattern[position] == '^') {
            isAllowing = !isAllowing;
            ++position;
            continue;
        }
        const char32_t first = nextLiteral();
        char32_t last = first;
        // A "-" at the very end has no upper bound after it and stands for itself.
        if (position + 1 < pattern.size() && pattern[position] == '-') {
            ++position;
            last = nextLiteral();
        }
        // In "0-9^5" the range allows 5 and the later entry excludes it again.
        if (character >= first && character <= last)
            isAllowed = isAllowing;
    }
    return isAllowed;
}

} // namespace mq::text

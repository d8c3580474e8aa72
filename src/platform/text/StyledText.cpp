/*
 * Stores characters and, beside them, runs of equal style that cover them without gaps. An edit
 * splits the runs at both ends of its range, changes the whole runs in between and joins equal
 * neighbours again. Between calls the run ends ascend, the last one equals the length, and at
 * least one run exists.
 */
#include "platform/text/StyledText.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace mq::text {

namespace {

std::u32string normalizedCharacters(std::string_view text)
{
    constexpr char32_t LINE_SEPARATOR = 0x2028;
    constexpr char32_t PARAGRAPH_SEPARATOR = 0x2029;

    std::u32string characters;
    char32_t previous = 0;
    for (char32_t character : utf8::decode(text)) {
        // Of "\r\n" the first character becomes the line feed and the second is skipped, while
        // "\n\n" stays two breaks.
        const bool isBreak = character == '\r' || character == LINE_SEPARATOR || character == PARAGRAPH_SEPARATOR;
        // A zero would end the text for the shaper.
        if (character != 0 && !(character == '\n' && previous == '\r'))
            characters += isBreak ? U'\n' : character;
        previous = character;
    }
    return characters;
}

} // namespace

StyledText::StyledText(std::string_view text, const TextStyle& style)
    : _characters(normalizedCharacters(text)), _runs{{_characters.size(), style}}
{
}

const TextStyle& StyledText::styleAt(std::size_t position) const
{
    // Finds the first run that ends beyond the position: with ends 3 and 8, position 3 belongs to
    // the second run.
    const auto run = std::ranges::upper_bound(_runs, position, {}, &Run::end);
    return run == _runs.end() ? _runs.back().style : run->style;
}

StyledText StyledText::slice(std::size_t begin, std::size_t end) const
{
    end = std::min(end, length());
    StyledText part({}, styleAt(begin));
    if (begin >= end)
        return part;
    part._characters = _characters.substr(begin, end - begin);
    part._runs.clear();
    // Needs no bounds check, since the last run ends at the text's length and stops the loop. With
    // ends 3 and 8, the slice from 2 to 5 gets the ends 1 and 3.
    for (auto run = std::ranges::upper_bound(_runs, begin, {}, &Run::end);; ++run) {
        part._runs.push_back({std::min(run->end, end) - begin, run->style});
        if (run->end >= end)
            return part;
    }
}

void StyledText::replace(std::size_t begin, std::size_t end, std::string_view text, const TextStyle& style)
{
    end = std::min(end, length());
    begin = std::min(begin, end);
    const std::u32string inserted = normalizedCharacters(text);
    Run insertedRun{begin + inserted.size(), style};

    // The front is split first: the second split can only insert at or behind this index, so it
    // stays valid.
    const std::size_t first = splitAt(begin);
    const std::size_t last = splitAt(end);
    // Moves the runs behind the range by the change in length. If 4 characters replace 2 to 5, an
    // end of 8 becomes 8 - 5 + 6 = 9.
    for (std::size_t i = last; i < _runs.size(); ++i)
        _runs[i].end = _runs[i].end - end + insertedRun.end;
    _runs.insert(_runs.erase(_runs.begin() + first, _runs.begin() + last), std::move(insertedRun));
    _characters.replace(begin, end - begin, inserted);
    joinEqualRuns();
}

void StyledText::applyFormat(const TextFormat& format, std::size_t begin, std::size_t end)
{
    // Without characters there is no range to format, but the style that later measuring uses
    // still changes.
    if (_characters.empty()) {
        _runs.front().style = _runs.front().style.with(format);
        return;
    }
    end = std::min(end, length());
    const std::size_t first = splitAt(std::min(begin, end));
    const std::size_t last = splitAt(end);
    for (std::size_t i = first; i < last; ++i)
        _runs[i].style = _runs[i].style.with(format);
    joinEqualRuns();
}

std::size_t StyledText::splitAt(std::size_t position)
{
    const std::size_t index = std::ranges::upper_bound(_runs, position, {}, &Run::end) - _runs.begin();
    const std::size_t runBegin = index == 0 ? 0 : _runs[index - 1].end;
    if (index == _runs.size() || runBegin == position)
        return index;
    // Splitting a single run that ends at 8 at position 3 gives the ends 3 and 8, and returns 1.
    _runs.insert(_runs.begin() + index, Run{position, _runs[index].style});
    return index + 1;
}

void StyledText::joinEqualRuns()
{
    std::vector<Run> joined;
    for (Run& run : _runs) {
        // A run that ends where the previous one did is empty and is dropped.
        if (run.end == (joined.empty() ? 0 : joined.back().end))
            continue;
        if (!joined.empty() && joined.back().style == run.style)
            joined.back().end = run.end;
        else
            joined.push_back(std::move(run));
    }
    // All runs were empty; the last is kept for its style.
    if (joined.empty())
        joined.push_back(std::move(_runs.back()));
    _runs = std::move(joined);
}

} // namespace mq::text

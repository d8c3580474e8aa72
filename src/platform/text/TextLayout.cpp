/*
 * Splits a text at its line feeds, has each paragraph shaped, stacks the resulting lines downwards
 * and finally aligns them. Lines and sources are parallel: the same index in both describes the
 * same line. Queries pick a line by binary search and pass the rest to its paragraph, converting
 * between positions in the text and in the paragraph.
 */
#include "platform/text/TextLayout.h"

#include <cairo.h>

#include <algorithm>

namespace mq::text {

TextLayout::TextLayout(const StyledText& text, std::optional<double> boxWidth, bool wordWrap)
{
    // The comparison includes the length, so that an empty text, or one ending in a line feed,
    // gets a last empty line: "a\n" gives the paragraphs 0 to 1 and 2 to 2.
    for (std::size_t begin = 0; begin <= text.length();) {
        const std::size_t end = std::min(text.characters().find(U'\n', begin), text.length());
        addParagraph(text, begin, end, wordWrap ? boxWidth : std::nullopt);
        begin = end + 1;
    }
    // Has to wait for all paragraphs, because without a box width the widest line sets the box.
    alignLines(boxWidth.value_or(_width));
}

void TextLayout::addParagraph(const StyledText& text, std::size_t begin, std::size_t end,
                              std::optional<double> wrapWidth)
{
    const TextStyle& style = text.styleAt(begin);
    const double margins = style.leftMargin + style.rightMargin;
    if (wrapWidth)
        *wrapWidth -= margins;

    const Ref<const Paragraph> paragraph = Paragraph::shape(text.slice(begin, end), wrapWidth);
    // Heights are never negative, even with a strongly negative leading, so y never decreases from
    // line to line; the search in lineAtY depends on that.
    for (std::size_t i = 0; i < paragraph->lines().size(); ++i) {
        const Paragraph::Line& shaped = paragraph->lines()[i];
        _lines.push_back({.begin = begin + shaped.begin,
                          .end = begin + shaped.end,
                          .x = style.leftMargin,
                          .y = _lines.empty() ? 0 : _lines.back().y + _lines.back().height,
                          .width = shaped.width,
                          .height = std::max(0.0, shaped.ascent + shaped.descent + style.leading),
                          .ascent = shaped.ascent,
                          .descent = shaped.descent});
        _sources.push_back({paragraph, begin, i, style.align, margins});
        _width = std::max(_width, shaped.width + margins);
    }
}

void TextLayout::alignLines(double boxWidth)
{
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        // In a box of 200 with margins of 20, a line of 100 has room for 80: centring moves it by
        // 40, right alignment by 80. A line too wide for the box stays at its left margin.
        const double room = std::max(0.0, boxWidth - _sources[i].margins - _lines[i].width);
        if (_sources[i].align != Align::Left)
            _lines[i].x += _sources[i].align == Align::Center ? room / 2 : room;
    }
}

std::size_t TextLayout::lineOf(std::size_t position) const
{
    // The last line that begins at or before the position, so a caret at a wrap belongs to the
    // later line. The first line begins at 0, which keeps the result from going below zero.
    return std::ranges::upper_bound(_lines, position, {}, &Line::begin) - _lines.begin() - 1;
}

std::size_t TextLayout::lineAtY(double y) const
{
    return std::ranges::upper_bound(_lines, std::max(0.0, y), {}, &Line::y) - _lines.begin() - 1;
}

double TextLayout::caretX(std::size_t line, std::size_t position) const
{
    const Source& source = _sources[line];
    // Clamped to the line first, so a range that reaches over several lines can be passed to each
    // of them unchanged.
    position = std::clamp(position, _lines[line].begin, _lines[line].end);
    return _lines[line].x + source.paragraph->caretOffset(source.lineInParagraph, position - source.paragraphBegin);
}

Rectangle TextLayout::caretBox(std::size_t position) const
{
    return rangeBox(lineOf(position), position, position);
}

std::size_t TextLayout::nearestCaret(Point point) const
{
    const std::size_t line = lineAtY(point.y);
    const Source& source = _sources[line];
    return source.paragraphBegin + source.paragraph->caretAt(source.lineInParagraph, point.x - _lines[line].x);
}

Rectangle TextLayout::rangeBox(std::size_t line, std::size_t begin, std::size_t end) const
{
    // In right-to-left text the later caret lies further left. The braces matter: this form of
    // minmax returns values, while the one with two arguments would return references to
    // temporaries.
    const auto [left, right] = std::minmax({caretX(line, begin), caretX(line, end)});
    return {left, _lines[line].y, right - left, _lines[line].ascent + _lines[line].descent};
}

std::optional<std::size_t> TextLayout::characterAt(Point point) const
{
    const std::size_t line = lineAtY(point.y);
    const std::size_t caret = nearestCaret(point);
    // The nearest caret lies before the character if the point is in its leading half and behind
    // it otherwise, so both neighbours are tried.
    if (rangeBox(line, caret, caret + 1).contains(point))
        return caret;
    if (caret > 0 && rangeBox(line, caret - 1, caret).contains(point))
        return caret - 1;
    return std::nullopt;
}

void TextLayout::draw(cairo_t* canvas) const
{
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(canvas, &left, &top, &right, &bottom);
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        const Line& line = _lines[i];
        if (line.bottom() > top && line.y < bottom)
            _sources[i].paragraph->drawLine(canvas, _sources[i].lineInParagraph, {line.x, line.y + line.ascent});
    }
}

} // namespace mq::text

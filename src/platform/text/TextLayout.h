#pragma once

#include "platform/text/Paragraph.h"

namespace mq::text {

/// A text broken into lines and aligned in a box whose top left corner is (0, 0).
class TextLayout {
public:
    struct Line {
        /// Characters, without the line break.
        std::size_t begin = 0;
        std::size_t end = 0;
        double x = 0;
        double y = 0;
        double width = 0;
        /// Ascent, descent and leading: the distance to the next line.
        double height = 0;
        double ascent = 0;
        double descent = 0;

        double bottom() const { return y + ascent + descent; }
    };

    /// Without a box width the box is as wide as the widest line, and nothing wraps.
    TextLayout(const StyledText& text, std::optional<double> boxWidth, bool wordWrap);

    /// Of the widest line, with its margins.
    double width() const { return _width; }
    /// Leading counts only between lines.
    double height() const { return _lines.back().bottom(); }
    /// Never empty.
    const std::vector<Line>& lines() const { return _lines; }

    std::size_t lineOf(std::size_t position) const;
    /// The nearest line.
    std::size_t lineAtY(double y) const;
    /// No width; as high as the line.
    Rectangle caretBox(std::size_t position) const;
    std::size_t nearestCaret(Point point) const;
    /// The stretch of one line that those characters cover.
    Rectangle rangeBox(std::size_t line, std::size_t begin, std::size_t end) const;
    std::optional<std::size_t> characterAt(Point point) const;

    /// Skips the lines outside the canvas's clip.
    void draw(cairo_t* canvas) const;

private:
    /// Where a line comes from.
    struct Source {
        Ref<const Paragraph> paragraph;
        std::size_t paragraphBegin = 0;
        std::size_t lineInParagraph = 0;
        Align align = Align::Left;
        double margins = 0;
    };

    void addParagraph(const StyledText& text, std::size_t begin, std::size_t end, std::optional<double> wrapWidth);
    void alignLines(double boxWidth);
    double caretX(std::size_t line, std::size_t position) const;

    std::vector<Line> _lines;
    std::vector<Source> _sources;
    double _width = 0;
};

} // namespace mq::text

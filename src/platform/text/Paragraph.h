#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"
#include "platform/text/StyledText.h"

#include <memory>

using PangoLayout = struct _PangoLayout;
using cairo_t = struct _cairo;

namespace mq::text {

/// One paragraph, shaped and broken into lines. Shaping is the costly step of measuring, so paragraphs are immutable
/// and the recently used ones are shared.
class Paragraph {
public:
    struct Line {
        /// Characters, counted from the paragraph's start.
        std::size_t begin = 0;
        std::size_t end = 0;
        double width = 0;
        double ascent = 0;
        double descent = 0;
    };

    /// `text` holds no line break. Without a wrap width the paragraph is one line.
    static Ref<const Paragraph> shape(const StyledText& text, std::optional<double> wrapWidth);

    Paragraph(const StyledText& text, std::optional<double> wrapWidth);

    /// Never empty.
    const std::vector<Line>& lines() const { return _lines; }
    /// From the line's left end to the caret in front of a character.
    double caretOffset(std::size_t line, std::size_t position) const;
    /// The caret position nearest to an offset from the line's left end.
    std::size_t caretAt(std::size_t line, double offset) const;
    void drawLine(cairo_t* canvas, std::size_t line, Point baselineStart) const;

private:
    void applyStyles();
    Line measureLine(std::size_t line) const;
    int byteOf(std::size_t position) const;
    std::size_t positionOf(int byte) const;

    StyledText _text;
    std::optional<double> _wrapWidth;
    /// For each character, and for the end, where it lies in the UTF-8 text that Pango works on.
    std::vector<int> _byteOffsets;
    std::unique_ptr<PangoLayout, void (*)(void*)> _layout;
    std::vector<Line> _lines;
};

} // namespace mq::text

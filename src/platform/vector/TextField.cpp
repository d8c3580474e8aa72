/*
 * Keeps a box of styled text together with its layout, scroll position and selection, and paints
 * them. Changes to the text go through textChanged(), and changes to format, width or wrapping
 * through layoutChanged(), which drops the cached layout, refits the box and scrolls a focused
 * input field to its caret. The next call of layout() builds the layout again. Layout coordinates
 * start at the text's top left corner, and textOrigin() relates them to the field for painting and
 * for finding characters.
 */
#include "platform/vector/TextField.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/gpu/BitmapData.h"
#include "platform/text/Markup.h"
#include "platform/vector/Canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace mq::vec {

namespace {

constexpr std::uint32_t SELECTION_COLOR = 0x3390FF;
constexpr double SELECTION_ALPHA = 0.5;
constexpr double CARET_WIDTH_PER_LINE_HEIGHT = 1.0 / 20;

/// Thickness and sharpness both bend the coverage of the pixels at a stroke's edge.
void reshapeEdges(gpu::BitmapData& glyphs, double thickness, double sharpness)
{
    // A thickness of 200 gives an exponent of 0.5, which raises a coverage of 64 to 128; -200
    // gives 2, which lowers it. Negative sharpness counts as 0.
    const double gamma = std::exp2(-thickness / 200);
    const double contrast = 1 + std::max(0.0, sharpness) / 400;
    std::array<std::uint32_t, 256> coverages{};
    for (std::size_t i = 0; i < coverages.size(); ++i)
        coverages[i] = trunc32(std::clamp((std::pow(i / 255.0, gamma) - 0.5) * contrast + 0.5, 0.0, 1.0) * 255 + 0.5);

    for (std::uint32_t& pixel :
         std::span(glyphs.pixels(), static_cast<std::size_t>(glyphs.width()) * glyphs.height())) {
        const std::uint32_t coverage = pixel >> 24;
        // Zero would divide by zero below, and full coverage maps to itself.
        if (coverage == 0 || coverage == 255)
            continue;
        std::uint32_t reshaped = 0;
        // All four channels are scaled by the same ratio, so the colour stays in proportion to the
        // alpha in the top byte.
        for (int shift = 0; shift <= 24; shift += 8)
            reshaped |= (pixel >> shift & 0xFF) * coverages[coverage] / coverage << shift;
        pixel = reshaped;
    }
}

} // namespace

std::string TextField::text() const
{
    return utf8::encode(_text.characters());
}

void TextField::setText(std::string_view text)
{
    text::StyledText styled(text, _defaultStyle);
    // Styles are compared too. An unchanged text keeps its layout, selection and scroll position.
    if (styled == _text)
        return;
    _text = std::move(styled);
    textChanged();
}

void TextField::setHtmlText(std::string_view markup)
{
    _text = text::parseMarkup(markup, _defaultStyle);
    textChanged();
}

void TextField::appendText(std::string_view text)
{
    if (!text.empty())
        replaceText(length(), length(), text);
}

void TextField::replaceText(int begin, int end, std::string_view text)
{
    begin = std::clamp(begin, 0, length());
    // The end is clamped against the clamped begin, so a reversed range becomes an insertion at
    // its begin.
    end = std::clamp(end, begin, length());
    // An insertion at 3 takes the style of character 2, while replacing 3 to 5 takes that of
    // character 3. At the very start there is nothing to follow, so position 0 is asked.
    _text.replace(begin, end, text, _text.styleAt(begin == end && begin > 0 ? begin - 1 : begin));
    textChanged();
}

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    _defaultStyle = _defaultStyle.with(format);
    // An empty text carries the default style itself, so it has to be built anew.
    if (length() == 0)
        setText({});
}

void TextField::setTextFormat(const TextFormat& format)
{
    setTextFormat(format, 0, length());
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end)
{
    if (length() == 0)
        return;
    _text.applyFormat(format, std::max(0, begin), std::max(0, end));
    layoutChanged();
}

void TextField::setTextColor(std::uint32_t color)
{
    setDefaultTextFormat({.color = color});
    setTextFormat({.color = color});
}

void TextField::setWidth(double width)
{
    // The negated comparison also turns away NaN, which `width < 0` would let through.
    if (width == _width || !(width >= 0))
        return;
    _width = width;
    layoutChanged();
}

void TextField::setHeight(double height)
{
    if (height == _height || !(height >= 0))
        return;
    _height = height;
    // The layout doesn't depend on the height and is kept. With automatic sizing, the height just
    // set gives way to that of the text.
    fitBoxToText();
    invalidate();
}

void TextField::setAutoSize(AutoSize autoSize)
{
    if (std::exchange(_autoSize, autoSize) != autoSize)
        layoutChanged();
}

void TextField::setWordWrap(bool wordWrap)
{
    if (std::exchange(_wordWrap, wordWrap) != wordWrap)
        layoutChanged();
}

LineMetrics TextField::getLineMetrics(int line) const
{
    if (line < 0 || line >= numLines())
        throw Error(fmt::format("Line index {} is out of range", line));
    const text::TextLayout::Line& metrics = layout().lines()[line];
    return {metrics.x + GUTTER, metrics.width, metrics.height};
}

int TextField::getCharIndexAtPoint(Point point) const
{
    const std::optional<std::size_t> position = layout().characterAt(point - textOrigin());
    return position ? static_cast<int>(*position) : -1;
}

std::optional<Rectangle> TextField::getCharBoundaries(int position) const
{
    if (position < 0 || position >= length())
        return std::nullopt;
    const Rectangle box = layout().rangeBox(layout().lineOf(position), position, position + 1);
    return Matrix::translation(textOrigin().x, textOrigin().y).transformBounds(box);
}

int TextField::scrollV() const
{
    return _scrollV == 1 ? 1 : std::min(_scrollV, maxScrollV());
}

int TextField::maxScrollV() const
{
    const auto& lines = layout().lines();
    const double top = layout().height() - (_height - 2 * GUTTER);
    // Finds the first line from which the rest fits. Ten lines of 20 in a box 104 high leave 100
    // visible, so top is 200 - 100 = 100; the line at y 100 has index 5, and the result is 6. The
    // minimum covers a box too low even for the last line.
    const auto firstThatFits = std::ranges::lower_bound(lines, top, {}, &text::TextLayout::Line::y);
    return std::min(static_cast<int>(firstThatFits - lines.begin()) + 1, numLines());
}

void TextField::setScrollV(int line)
{
    change(_scrollV, std::clamp(line, 1, maxScrollV()));
}

void TextField::setSelection(int anchor, int caret)
{
    change(_anchor, std::clamp(anchor, 0, length()));
    change(_caret, std::clamp(caret, 0, length()));
    if (_type == TextFieldType::Input)
        scrollToCaret();
}

const text::TextLayout& TextField::layout() const
{
    if (!_layout) {
        // Without a fixed width the text takes its natural one. That is why fitBoxToText() can
        // change the width afterwards and leave this layout valid.
        const bool hasFixedWidth = _wordWrap || _autoSize == AutoSize::None;
        _layout.emplace(_text, hasFixedWidth ? std::optional(_width - 2 * GUTTER) : std::nullopt, _wordWrap);
    }
    return *_layout;
}

Point TextField::textOrigin() const
{
    // Relies on the layout having at least one line, even for an empty text.
    const double top = GUTTER - layout().lines()[scrollV() - 1].y;
    if (!_centresOneLine || _multiline || numLines() != 1)
        return {GUTTER - _scrollH, top};
    // The line's own height, which an empty field has too.
    const double lineHeight = layout().caretBox(0).height;
    return {GUTTER - _scrollH, top + std::max(0.0, (_height - 2 * GUTTER - lineHeight) / 2)};
}

void TextField::textChanged()
{
    if (length() == 0)
        _text = text::StyledText({}, _defaultStyle);
    layoutChanged();
    // Clamps both ends of the selection to the new length, after the old layout is gone.
    setSelection(_anchor, _caret);
}

void TextField::layoutChanged()
{
    _layout.reset();
    fitBoxToText();
    if (_hasFocus && _type == TextFieldType::Input)
        scrollToCaret();
    invalidate();
}

void TextField::fitBoxToText()
{
    if (_autoSize == AutoSize::None)
        return;
    // An empty input field keeps the height of a line, whereas another empty field shrinks to its
    // two gutters.
    _height = (_type == TextFieldType::Input ? layout().height() : textHeight()) + 2 * GUTTER;
    if (_wordWrap)
        return;
    const double width = textWidth() + 2 * GUTTER;
    // Shrinking from 100 to 60 at scale 1 moves x by 40 for Right and by 20 for Center. The old
    // width is needed here, so the new one is stored last.
    if (_autoSize != AutoSize::Left)
        setX(x() + (_width - width) * scaleX() / (_autoSize == AutoSize::Center ? 2 : 1));
    _width = width;
}

void TextField::scrollToCaret()
{
    const Rectangle caret = layout().caretBox(_caret);
    const double room = std::max(0.0, _width - 2 * GUTTER);
    // Scrolls no further than the caret needs, and leaves no gap after the text. With room for 96,
    // a caret at 150 moves an offset of 0 to 54; if the text then shrinks to 120, the offset falls
    // back to 24.
    const double scrollH = std::min(std::clamp(_scrollH, caret.x - room, caret.x), textWidth() - room);
    change(_scrollH, _wordWrap ? 0 : std::max(0.0, std::round(scrollH)));

    const int caretLine = static_cast<int>(layout().lineOf(_caret)) + 1;
    int top = std::min(scrollV(), caretLine);
    // Moves the top line down until the caret's bottom fits, at the latest to the caret's own
    // line, so a line taller than the box ends the loop.
    while (top < caretLine && caret.bottom() - layout().lines()[top - 1].y > _height - 2 * GUTTER)
        ++top;
    setScrollV(top);
}

void TextField::paintOwnContent(Canvas& canvas) const
{
    const Canvas::SavedState saved(canvas);
    canvas.clipTo(ownBounds());
    paintBox(canvas);
    // The box is painted in field coordinates; from here on they are those of the layout. The
    // selection comes before the glyphs so that it lies under them.
    canvas.setToDevice(Matrix::translation(textOrigin().x, textOrigin().y).then(canvas.toDevice()));
    if (_hasFocus)
        paintSelection(canvas);
    paintGlyphs(canvas);
}

void TextField::paintBox(Canvas& canvas) const
{
    if (_background)
        canvas.fill(ownBounds(), _backgroundColor);
    if (!_border)
        return;
    const double right = std::floor(_width) - 1;
    const double bottom = std::floor(_height) - 1;
    for (const Rectangle& edge :
         {Rectangle{0, 0, right, 1}, {0, bottom, right, 1}, {0, 0, 1, bottom}, {right, 0, 1, bottom + 1}})
        canvas.fill(edge, _borderColor);
}

void TextField::paintSelection(Canvas& canvas) const
{
    const std::size_t begin = selectionBeginIndex();
    const std::size_t end = selectionEndIndex();
    for (std::size_t line = layout().lineOf(begin); line <= layout().lineOf(end); ++line)
        canvas.fill(layout().rangeBox(line, begin, end), SELECTION_COLOR, SELECTION_ALPHA);

    if (_isCaretLit && _type == TextFieldType::Input) {
        const Rectangle caret = layout().caretBox(_caret);
        // A caret 60 high is 3 wide, and one 16 high, at 0.8, gets the minimum of 1.
        const double width = std::max(1.0, std::round(caret.height * CARET_WIDTH_PER_LINE_HEIGHT));
        canvas.fill({std::round(caret.x), caret.y, width, caret.height}, _text.styleAt(_caret).color);
    }
}

void TextField::paintGlyphs(Canvas& canvas) const
{
    if (_thickness == 0 && _sharpness == 0) {
        layout().draw(canvas.cairo());
        return;
    }
    // The canvas is already shifted by the text origin, so the field's box is given relative to
    // it.
    const Rectangle box{-textOrigin().x, -textOrigin().y, _width, _height};
    const Rectangle pixels = canvas.relevantPixels(canvas.toDevice().transformBounds(box));
    if (pixels.isEmpty())
        return;
    // The glyphs get a layer of their own, because reshaping pixels on the canvas itself would
    // also alter the background and the selection.
    gpu::BitmapData glyphs = createLayer(pixels);
    {
        Canvas glyphCanvas(glyphs, pixels.topLeft());
        glyphCanvas.setToDevice(canvas.toDevice());
        layout().draw(glyphCanvas.cairo());
    }
    reshapeEdges(glyphs, _thickness, _sharpness);
    canvas.drawLayer(glyphs, pixels.topLeft());
}

} // namespace mq::vec

/*
 * Builds text fields and formats from plain arguments, and fits text into a given room by trial.
 * The fitting functions change the caller's field, read its measurements back and decide from them
 * whether to go on, so each step relies on the field laying itself out at once. inscribeTF()
 * shrinks through setFontSize(), which reaches only later text, and therefore sets the text again
 * after each step.
 */
#include "display/util/TFUtil.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>

namespace mq::display::TFUtil {

Ref<vec::TextField> createByFormat(const vec::TextFormat& format, vec::AutoSize autoSize, bool multiline,
                                   bool selectable, double thickness)
{
    const auto field = create<vec::TextField>();
    field->setDefaultTextFormat(format);
    field->setThickness(thickness);
    field->setSharpness(defaultSharpness);
    field->setMultiline(multiline);
    field->setWordWrap(multiline);
    field->setSelectable(selectable);
    field->setMouseEnabled(selectable);

    // A space gives the field the height of a line.
    field->setAutoSize(autoSize == vec::AutoSize::None ? vec::AutoSize::Left : autoSize);
    field->setText(" ");
    // Sizing may go off only now, once the space has been measured: the height stays and the width
    // starts at 0.
    if (autoSize == vec::AutoSize::None) {
        field->setAutoSize(autoSize);
        field->setWidth(0);
    }
    return field;
}

vec::TextFormat createFormat(int color, const std::string& font, double size, bool bold, bool italic,
                             std::optional<text::Align> align, double leading)
{
    vec::TextFormat format{
        .font = font.empty() ? "_serif" : font, .bold = bold, .italic = italic, .align = align, .leading = leading};
    if (color != -1)
        format.color = color;
    if (size != -1)
        format.size = size;
    return format;
}

Value createStyle(int color, const std::string& font, double size, bool bold, bool italic, const std::string& align,
                  const std::string& decoration)
{
    Value style = Value::object();
    if (color != -1)
        style.set("color", color);
    if (!font.empty())
        style.set("fontFamily", font);
    if (size != -1)
        style.set("fontSize", size);
    // Style, weight and alignment are written even at their defaults, while the other keys are
    // left out when unset.
    style.set("fontStyle", italic ? "italic" : "normal");
    style.set("fontWeight", bold ? "bold" : "normal");
    style.set("textAlign", align);
    if (!decoration.empty())
        style.set("textDecoration", decoration);
    return style;
}

void setAlign(vec::TextField& field, text::Align align)
{
    vec::TextFormat format = field.getTextFormat();
    format.align = align;
    field.setDefaultTextFormat(format);
    // Only the alignment, so that a text of several styles keeps them.
    field.setTextFormat({.align = align});
}

void setFontSize(vec::TextField& field, double size)
{
    field.setDefaultTextFormat({.size = size});
}

void autoSizeWithAspect(vec::TextField& field, int minWidth, int maxWidth, double maxAspect, int step)
{
    const bool wordWrap = field.wordWrap();
    const vec::AutoSize autoSize = field.autoSize();
    // With wrapping on and automatic sizing, the width stays as set and the height follows the
    // number of lines. Both settings are put back at the end.
    field.setWordWrap(true);
    field.setAutoSize(vec::AutoSize::Left);

    field.setWidth(minWidth);
    int bestWidth = minWidth;
    int bestHeight = trunc32(field.height());
    // A step of 0 or less would never end the loop, so it is ruled out here. With widths from 100,
    // a step of 10 and an aspect of 0.5, heights of 60, 60 and 45 give 0.6, 0.55 and 0.375: the
    // loop stops at 120 and keeps it. Equal heights keep the narrower width.
    for (int width = minWidth; step > 0 && field.height() / width > maxAspect && width + step <= maxWidth;) {
        width += step;
        field.setWidth(width);
        if (field.height() < bestHeight) {
            bestWidth = width;
            bestHeight = trunc32(field.height());
        }
    }
    field.setWidth(bestWidth);

    field.setAutoSize(autoSize);
    field.setWordWrap(wordWrap);
}

void formatMultilineWithDots(vec::TextField& field)
{
    constexpr double PROBE_INSET = 5;
    constexpr std::size_t REPLACED_BEFORE_PROBE = 2;

    double y = vec::TextField::GUTTER;
    for (int line = 0; line < field.numLines(); ++line) {
        const vec::LineMetrics metrics = field.getLineMetrics(line);
        const int probed =
            metrics.width > field.width() ? field.getCharIndexAtPoint({field.width() - PROBE_INSET, y}) : -1;
        if (probed >= 0) {
            // Decoded to code points, so that the index counts characters and not bytes. On the
            // first line rfind() finds no break and returns npos, and adding 1 wraps that to 0.
            std::u32string text = utf8::decode(field.text());
            // The cut must not reach back over the break into the line above.
            const std::size_t lineBegin = text.rfind(U'\n', probed) + 1;
            // In "abcdefgh" with index 6 probed, the cut starts at 4 and leaves "abcd...". With
            // index 1 only one character can be taken back, so it starts at 0. On the last line
            // find() returns npos, and replace() then cuts to the end of the text.
            const std::size_t begin = probed - std::min(REPLACED_BEFORE_PROBE, probed - lineBegin);
            text.replace(begin, text.find(U'\n', probed) - begin, U"...");
            field.setText(utf8::encode(text));
        }
        y += metrics.height;
    }
}

void inscribeTF(vec::TextField& field, int maxWidth, int maxLines, int maxHeight)
{
    // Fractions are forgiven: 100.9 still keeps a limit of 100.
    const auto exceeds = [](double value, int limit) { return limit != 0 && std::floor(value) > limit; };
    while (exceeds(field.width(), maxWidth) || exceeds(field.numLines(), maxLines) ||
           exceeds(field.height(), maxHeight)) {
        // A field's default format names every property, its size among them.
        const int size = trunc32(field.defaultTextFormat().size.value_or(0)) - 1;
        // At size 1 it gives up, even if the limits are still exceeded.
        if (size < 1)
            return;
        setFontSize(field, size);
        field.setText(field.text());
    }
}

} // namespace mq::display::TFUtil

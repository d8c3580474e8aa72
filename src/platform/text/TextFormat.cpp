/*
 * Lays a partial format over a complete style, and turns a style into a format that sets
 * everything.
 */
#include "platform/text/TextFormat.h"

namespace mq::text {

TextStyle TextStyle::with(const TextFormat& format) const
{
    // The colour is cut to 24 bits: 0xFF112233 becomes 0x112233.
    return {.font = format.font.value_or(font),
            .size = format.size.value_or(size),
            .color = format.color.value_or(color) & 0xFFFFFF,
            .bold = format.bold.value_or(bold),
            .italic = format.italic.value_or(italic),
            .kerning = format.kerning.value_or(kerning),
            .align = format.align.value_or(align),
            .leading = format.leading.value_or(leading),
            .leftMargin = format.leftMargin.value_or(leftMargin),
            .rightMargin = format.rightMargin.value_or(rightMargin)};
}

TextFormat TextStyle::toFormat() const
{
    // Goes by position, so the order must match TextFormat's fields; swapping two of the booleans
    // would still compile.
    return {font, size, color, bold, italic, kerning, align, leading, leftMargin, rightMargin};
}

} // namespace mq::text

/*
 * Shows a text in a passive field and takes its own size from that field after each rebuild.
 */
#include "display/components/mini/nat/MiniLabel.h"

#include "display/components/displaySupport/NativeDisplaySupport.h"
#include "display/components/mini/nat/GraphUtil.h"
#include "platform/core/Numbers.h"

namespace mq::display {

MiniLabel::MiniLabel(std::string text, std::uint32_t color, std::string fontName, int fontSize,
                     mq::text::Align textAlign)
    : BaseLabel(create<vec::TextField>(), &NativeDisplaySupport::instance(), std::move(text)), _color(color),
      _fontName(std::move(fontName)), _fontSize(fontSize), _textAlign(textAlign)
{
}

void MiniLabel::initialize()
{
    BaseLabel::initialize();
    GraphUtil::makePassive(*display());
}

void MiniLabel::rebuild(bool isFirst)
{
    constexpr int MULTILINE_LEADING = -4;

    BaseLabel::rebuild(isFirst);
    vec::TextField& field = *display();
    // Only a text with a line break is set tighter: "ab" gets 0 and "a\nb" gets -4.
    const int leading = _text.find_first_of("\r\n") == std::string::npos ? 0 : MULTILINE_LEADING;
    GraphUtil::showText(
        field, _text, {.font = _fontName, .size = _fontSize, .color = _color, .align = _textAlign, .leading = leading});
    // Read after showText(), because the field resizes itself to its text. The fraction is
    // dropped, so 37.8 becomes 37.
    _width = trunc32(field.width());
    _height = trunc32(field.height());
}

} // namespace mq::display

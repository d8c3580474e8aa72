/*
 * Lays a text out in a field inside a sprite, where each side of the box is either fixed or taken
 * from the text. rebuild() works in a strict order: wrapping and width, then the text, then the
 * height, and last the vertical place, since each step reads what the one before it has settled.
 */
#include "display/components/mini/nat/MiniTextArea.h"

#include "display/components/displaySupport/NativeDisplaySupport.h"
#include "display/components/mini/nat/GraphUtil.h"
#include "platform/core/Numbers.h"

namespace mq::display {

namespace {

mq::text::Align paragraphAlign(Align align)
{
    if (align == Align::CENTER)
        return mq::text::Align::Center;
    // Align::NONE falls to the left as well.
    return align == Align::RIGHT ? mq::text::Align::Right : mq::text::Align::Left;
}

} // namespace

MiniTextArea::MiniTextArea(std::string text, std::uint32_t color, std::string fontName, int fontSize, Align hAlign,
                           Align vAlign)
    : BaseTextArea(create<vec::Sprite>(), &NativeDisplaySupport::instance(), std::move(text), hAlign, vAlign,
                   MiniStyle::DEFAULT_AREA_SIZE, MiniStyle::DEFAULT_AREA_SIZE),
      _color(color), _fontName(std::move(fontName)), _fontSize(fontSize)
{
}

void MiniTextArea::initialize()
{
    BaseTextArea::initialize();
    GraphUtil::makePassive(*_field);
    display()->addChild(_field);
}

void MiniTextArea::rebuild(bool isFirst)
{
    BaseTextArea::rebuild(isFirst);
    _field->setWordWrap(!_autoWidth);
    if (!_autoWidth)
        _field->setWidth(_width);
    GraphUtil::showText(*_field, _text,
                        {.font = _fontName, .size = _fontSize, .color = _color, .align = paragraphAlign(_hAlign)});
    // Turned on again each time because the branch below may have turned it off; a field once cut
    // would otherwise report its cut height instead of its text's.
    _field->setAutoSize(vec::AutoSize::Left);

    if (_autoWidth)
        _width = trunc32(_field->width());
    if (_autoHeight) {
        _height = trunc32(_field->height());
    } else if (_field->height() > _height) {
        _field->setAutoSize(vec::AutoSize::None);
        _field->setHeight(_height);
    }
    // A text of 40 in a box of 100 leaves 60 to share out; a field cut to the box leaves 0.
    _field->setY(_autoHeight ? 0 : (_height - _field->height()) * shareBefore(_vAlign));
}

} // namespace mq::display

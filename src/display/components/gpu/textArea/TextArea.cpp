/*
 * Holds a text's style and box and brings the renderer into line with them on each rebuild. The
 * properties are pushed first; measuring then makes the renderer recompose if one of them
 * differed, and the text is placed in the box by its alignment. The sprite is what the outside
 * sees and the renderer is its child, so placing, turning and scaling the text leave the sprite
 * alone.
 */
#include "display/components/gpu/textArea/TextArea.h"

#include "display/components/displaySupport/GpuDisplaySupport.h"
#include "display/components/gpu/textArea/render/BaseTextAreaRenderer.h"
#include "display/components/gpu/textArea/render/DebugFrame.h"
#include "platform/core/Numbers.h"

namespace mq::display {

namespace {

constexpr std::uint32_t AREA_FRAME_COLOR = 0xFF0000;

gpu::HAlign toHAlign(Align align)
{
    // Any other alignment, NONE included, counts as left.
    if (align == Align::CENTER)
        return gpu::HAlign::Center;
    return align == Align::RIGHT ? gpu::HAlign::Right : gpu::HAlign::Left;
}

} // namespace

TextArea::TextArea(Ref<BaseTextAreaRenderer> renderer, std::string fontName, int fontSize, Align hAlign, Align vAlign,
                   int width, int height)
    : BaseTextArea(create<gpu::Sprite>(), &GpuDisplaySupport::instance(), {}, hAlign, vAlign, width, height),
      _tf(std::move(renderer)), _sprite(baseDisplay().as<gpu::Sprite>()), _fontName(std::move(fontName)),
      _fontSize(fontSize)
{
}

void TextArea::initialize()
{
    BaseTextArea::initialize();
    // This has to be known before measureAndPlaceText() writes measured sizes into the same
    // fields, after which a positive number no longer tells a fixed side from one that follows the
    // text.
    _autoWidth = _width <= 0;
    _autoHeight = _height <= 0;
    _tf->setTouchable(false);
    _sprite->addChild(_tf);
}

void TextArea::rebuild(bool isFirst)
{
    BaseTextArea::rebuild(isFirst);
    // Pushed even under the lock, as the renderer's setters only mark it. Measuring is what would
    // force the recomposition, so that is the step the lock holds back.
    pushProperties();
    if (!_validationLocked)
        measureAndPlaceText();
    if (_border)
        _border->resize(_width, _height);
}

void TextArea::pushProperties()
{
    _tf->setAutoHeight(_autoHeight);
    _tf->setAutoWidth(_autoWidth);
    _tf->setText(_text);
    _tf->setFontName(_fontName);
    _tf->setFontSize(_fontSize);
    _tf->setColor(_color);
    _tf->setBold(_bold);
    _tf->setItalic(_italic);
    _tf->setLeading(_leading);
    _tf->setWordWrap(_wordWrap);
    _tf->setHAlign(toHAlign(_hAlign));
    // The renderer sets its text from the top, because measureAndPlaceText() does the vertical
    // alignment by moving the renderer as a whole.
    _tf->setVAlign(gpu::VAlign::Top);
    // On a side that follows the text, the field holds only the last measured size, which is no
    // limit to hand on.
    if (!_autoWidth)
        _tf->setFixedWidth(_width);
    if (!_autoHeight)
        _tf->setFixedHeight(_height);
}

void TextArea::measureAndPlaceText()
{
    // Asking for the bounds recomposes a marked renderer, so the sizes read below belong to the
    // new text.
    const Rectangle textBounds = _tf->textBounds();
    if (_autoWidth)
        _width = trunc32(textBounds.width);
    if (_autoHeight)
        _height = trunc32(textBounds.height);
    // In a fixed width of 200, a text 120 wide with a share of 0.5 before it starts at 40. A side
    // that follows the text has no room to share out and starts at 0.
    _tf->setPosition(_autoWidth ? 0 : shareBefore(_hAlign) * (_width - _tf->width()),
                     _autoHeight ? 0 : shareBefore(_vAlign) * (_height - _tf->height()));
}

void TextArea::onValidated(bool isFirst)
{
    BaseTextArea::onValidated(isFirst);
    onChange.send(*this);
}

void TextArea::unlockValidation()
{
    // The lock is cleared before the rebuild, which would otherwise skip the measuring. Unlocking
    // an area that is not locked does nothing.
    if (std::exchange(_validationLocked, false) && !isDisposed())
        rebuild(false);
}

bool TextArea::touchable() const
{
    return _tf->touchable();
}

void TextArea::setTouchable(bool touchable)
{
    _tf->setTouchable(touchable);
}

double TextArea::rotation() const
{
    return _tf->rotation();
}

double TextArea::scaleX() const
{
    return _tf->scaleX();
}

double TextArea::scaleY() const
{
    return _tf->scaleY();
}

void TextArea::setRotation(double radians)
{
    _tf->setRotation(radians);
}

void TextArea::setScaleX(double scale)
{
    _tf->setScaleX(scale);
}

void TextArea::setScaleY(double scale)
{
    _tf->setScaleY(scale);
}

gpu::RenderLayer* TextArea::renderLayer() const
{
    return _tf->renderLayer();
}

void TextArea::setRenderLayer(const Ref<gpu::RenderLayer>& layer)
{
    _tf->setRenderLayer(layer);
}

void TextArea::setShowDebug(bool show)
{
    _tf->setBorder(show);
    DebugFrame::toggle(_border, show, *_sprite, AREA_FRAME_COLOR);
    // A new frame has no edges until it is given a size.
    if (_border)
        _border->resize(_width, _height);
}

void TextArea::disposeParts()
{
    // Handlers go first, so that nothing in the rest of the disposal reaches them through this
    // signal.
    onChange.removeAllHandlers();
    BaseTextArea::disposeParts();
}

} // namespace mq::display

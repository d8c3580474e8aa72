/*
 * Draws a button as one flat rectangle with a frame, and redraws it only when its colour or area
 * changes. rebuild() first lets the base do its part, then derives four colours from the two asked
 * for, and colorToDraw() picks one by state and selection. With a label of its own the button
 * keeps a typed reference to it, and that reference also decides whether the content's automatic
 * size may be changed.
 */
#include "display/components/mini/nat/MiniButton.h"

#include "display/components/displaySupport/NativeDisplaySupport.h"
#include "display/components/mini/nat/GraphUtil.h"

namespace mq::display {

using namespace MiniStyle;

namespace {

std::uint32_t darkened(std::uint32_t color)
{
    // Each channel is scaled by itself, so none spills into its neighbour: 0x88 is 136, and 136 *
    // 2 / 3 gives 90, or 0x5A.
    const auto channel = [color](int shift) { return ((color >> shift & 0xFF) * 2 / 3) << shift; };
    return channel(16) | channel(8) | channel(0);
}

} // namespace

MiniButton::MiniButton(const std::string& text, const Handler<BaseComponent&>& onClick, Width width, int bgColor)
    : MiniButton(create<MiniLabel>(text, TEXT_COLOR, FONT_NAME, FONT_SIZE, mq::text::Align::Center), onClick, width,
                 bgColor)
{
    // The other constructor knows its content only as a BaseComponent and leaves this empty.
    _label = baseContent().as<MiniLabel>();
}

MiniButton::MiniButton(Ref<BaseComponent> content, const Handler<BaseComponent&>& onClick, Width width, int bgColor)
    : BaseButton(create<vec::Sprite>(), &NativeDisplaySupport::instance(), DEFAULT_AREA_SIZE, DEFAULT_LINE_AREA_HEIGHT,
                 onClick, std::move(content), width == Width::OfContent, DEFAULT_LINE_AREA_HEIGHT,
                 DEFAULT_BUTTON_HMARGIN),
      _bgColorProperty(bgColor)
{
}

void MiniButton::initialize()
{
    BaseButton::initialize();
    _minHeight = _minWidth;
}

void MiniButton::setLabelText(const std::string& text)
{
    if (_label)
        _label->setText(text);
}

void MiniButton::setContentAutoWidth(bool on)
{
    if (!_label)
        BaseButton::setContentAutoWidth(on);
}

void MiniButton::setContentAutoHeight(bool on)
{
    if (!_label)
        BaseButton::setContentAutoHeight(on);
}

void MiniButton::rebuild(bool isFirst)
{
    BaseButton::rebuild(isFirst);
    // A button that can't be pressed shows at half its own opacity.
    display()->setAlpha(_isEnabled ? _alpha : _alpha * 0.5);

    // Nothing has been applied before the first rebuild, and an empty optional equals no number,
    // so the colours are worked out then even for -1.
    const bool bgChanged = _appliedBGColorProperty != _bgColorProperty;
    if (bgChanged) {
        _appliedBGColorProperty = _bgColorProperty;
        _bgColor = _bgColorProperty == DEFAULT_COLOR ? _defaultBGColor : static_cast<Color>(_bgColorProperty);
        _downBGColor = darkened(_bgColor);
    }
    // The selected colour may fall back on _downBGColor, so a new background has to come through
    // here as well, and after the block above. With both at -1, a selected toggle is 0x888888, and
    // 0x5A5A5A while pressed.
    if (bgChanged || _appliedSelectedBGColorProperty != _selectedBGColorProperty) {
        _appliedSelectedBGColorProperty = _selectedBGColorProperty;
        _selectedBGColor =
            _selectedBGColorProperty == DEFAULT_COLOR ? _downBGColor : static_cast<Color>(_selectedBGColorProperty);
        _selectedDownBGColor = darkened(_selectedBGColor);
    }

    // The frame's colour and size are constant and the opacity is set on the display, so these two
    // decide the drawing.
    const Look look{colorToDraw(), {0, 0, width(), height()}};
    if (look == _drawn)
        return;
    _drawn = look;
    vec::Graphics& graphics = display()->graphics();
    graphics.clear();
    GraphUtil::drawFillRect(graphics, look.area, look.color);
    GraphUtil::drawFrame(graphics, look.area, _frameColor, _frameSize);
}

MiniButton::Color MiniButton::colorToDraw() const
{
    const bool isDown = _state == ButtonState::DOWN;
    if (_isToggle && _isSelected)
        return isDown ? _selectedDownBGColor : _selectedBGColor;
    return isDown ? _downBGColor : _bgColor;
}

} // namespace mq::display

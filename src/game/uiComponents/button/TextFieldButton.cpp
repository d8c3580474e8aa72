#include "game/uiComponents/button/TextFieldButton.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/components/gpu/textArea/NativeTextArea.h"
#include "game/uiComponents/button/PrivateCustomButton.h"

namespace mq::game {

/// The face that fits its label to its width.
class PrivateTextFieldButton : public PrivateCustomButton {
public:
    PrivateTextFieldButton(const Ref<display::NativeTextArea>& label, const TouchHandler& onClick,
                           const ButtonSkin& skin)
        : PrivateCustomButton(create<IconButtonContent>(label->display()), onClick, skin), _label(label)
    {
    }

    void setText(const std::string& text)
    {
        _label->setText(text);
        setBaseWidth(baseWidth());
    }

    void setBaseWidth(int width) override
    {
        TextFieldButton::fitLabel(*_label, width);
        PrivateCustomButton::setBaseWidth(width);
    }

private:
    Ref<display::NativeTextArea> _label;
};

void TextFieldButton::fitLabel(display::NativeTextArea& label, int buttonWidth)
{
    constexpr int MARGIN = 30;
    constexpr int FONT_STEP = 2;
    constexpr int SMALLEST_FONT = 10;

    while (buttonWidth < label.width() + MARGIN && label.fontSize() - FONT_STEP >= SMALLEST_FONT)
        label.setFontSize(label.fontSize() - FONT_STEP);
}

Ref<TextFieldButton> TextFieldButton::withText(const std::string& text, const ClickHandler& onClick,
                                               const ButtonSkin& skin, int fontSize,
                                               const Ref<display::TextureCache>& cache,
                                               const Ref<gpu::RenderLayer>& layer)
{
    return create<TextFieldButton>(text, onClick, skin, fontSize, cache, layer);
}

TextFieldButton::TextFieldButton(const std::string& text, const ClickHandler& onClick, const ButtonSkin& skin,
                                 int fontSize, const Ref<display::TextureCache>& cache,
                                 const Ref<gpu::RenderLayer>& layer)
    : CustomButton(nullptr, onClick, skin), _label(display::VivarLabelFactory::getDefaultLabel(cache))
{
    _label->setFontSize(fontSize);
    _label->setHAlign(display::Align::LEFT);
    _label->setRenderLayer(layer);
    _label->setText(text);
}

Ref<PrivateCustomButton> TextFieldButton::getButton(const Ref<IButtonContent>&,
                                                    const Handler<gpu::TouchEvent&>& onClick, const ButtonSkin& skin)
{
    _textFace = create<PrivateTextFieldButton>(_label, onClick, skin);
    return _textFace;
}

const std::string& TextFieldButton::text() const
{
    return _label->text();
}

void TextFieldButton::setText(const std::string& text)
{
    _textFace->setText(text);
}

int TextFieldButton::fontSize() const
{
    return _label->fontSize();
}

} // namespace mq::game

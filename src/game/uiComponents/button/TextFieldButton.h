#pragma once

#include "game/uiComponents/button/CustomButton.h"

namespace mq::display {
class NativeTextArea;
class TextureCache;
} // namespace mq::display

namespace mq::game {

class PrivateTextFieldButton;

/// A button with a standard label. Giving it a width or a new text shrinks the font until the text fits; the font
/// never grows again.
///
///     _ok = addChild(TextFieldButton::withText("OK", {this, &Dialog::close}, ButtonSkin::RECT_GREEN_BUTTON));
///     _ok->setBaseWidth(266);
///     _ok->setBaseHeight(125);
class TextFieldButton : public CustomButton {
public:
    static constexpr int DEFAULT_FONT_SIZE = 42;

    /// Shrinks the font of a label that follows its text until the text keeps the buttons' margin within the width.
    static void fitLabel(display::NativeTextArea& label, int buttonWidth);

    /// The cache and the layer are the label's.
    static Ref<TextFieldButton> withText(const std::string& text, const ClickHandler& onClick, const ButtonSkin& skin,
                                         int fontSize = DEFAULT_FONT_SIZE,
                                         const Ref<display::TextureCache>& cache = nullptr,
                                         const Ref<gpu::RenderLayer>& layer = nullptr);

    TextFieldButton(const std::string& text, const ClickHandler& onClick, const ButtonSkin& skin,
                    int fontSize = DEFAULT_FONT_SIZE, const Ref<display::TextureCache>& cache = nullptr,
                    const Ref<gpu::RenderLayer>& layer = nullptr);

    const std::string& text() const;
    /// The width stays, also when it followed the old text.
    void setText(const std::string& text);
    int fontSize() const;

protected:
    Ref<PrivateCustomButton> getButton(const Ref<IButtonContent>& content, const Handler<gpu::TouchEvent&>& onClick,
                                       const ButtonSkin& skin) override;

private:
    Ref<display::NativeTextArea> _label;
    Ref<PrivateTextFieldButton> _textFace;
};

} // namespace mq::game

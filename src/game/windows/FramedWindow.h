#pragma once

#include "display/components/gpu/textArea/NativeTextArea.h"
#include "game/GUI/windows/GpuWindow.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "platform/gpu/Image.h"

namespace mq::game {

/// A dialog on the standard background, with builders for its usual pieces. Each adds its piece and leaves it
/// to the dialog to place it; all texts share one cache.
class FramedWindow : public GpuWindow {
protected:
    void init() override;
    /// Sizes the background, by which the dialog is centred.
    void setFrameSize(double width, double height);

    static constexpr int DEFAULT_TITLE_TOP = 34;
    static constexpr int DEFAULT_TITLE_HEIGHT = 85;

    /// Puts the title strip across the frame, whose width must have been set. The strip's upper edge lies at `top`
    /// and its lower edge `height` below; above it the strip reaches up to the frame's rim.
    void addTitle(const std::string& text, int top = DEFAULT_TITLE_TOP, int height = DEFAULT_TITLE_HEIGHT);
    void setTitle(const std::string& text);

    /// White and outlined; and black and plain.
    Ref<display::NativeTextArea> addLabel(const std::string& text, int fontSize);
    Ref<display::NativeTextArea> addPlainLabel(const std::string& text, int fontSize);
    /// Makes the label's lines wrap at that width.
    static void wrapAt(display::NativeTextArea& label, int width, display::Align align = display::Align::CENTER);
    Ref<TextFieldButton> addButton(const std::string& text, const CustomButton::ClickHandler& onClick,
                                   const ButtonSkin& skin, Point size,
                                   int fontSize = TextFieldButton::DEFAULT_FONT_SIZE);
    Ref<gpu::Image> addPlate(const Ref<gpu::Texture>& texture, Point size);

    Ref<display::TextureCache> _cache;
    Ref<gpu::Image> _bg;
    Ref<gpu::Image> _titleBg;

private:
    Ref<display::NativeTextArea> _title;
};

} // namespace mq::game

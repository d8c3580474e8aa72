#pragma once

#include "display/components/gpu/textArea/BitmapTextArea.h"
#include "game/screens/ScreenLabels.h"
#include "game/uiComponents/button/TextFieldButton.h"

namespace mq::game {

/// Makes the labels and buttons of the chat, which share two render layers and one atlas. Each is added to `parent`,
/// for the caller to place.
struct ChatParts : ScreenLabels {
    static constexpr std::uint32_t INK = 0x23283C;
    static constexpr std::uint32_t GREY = 0x5C6378;

    /// Makes the two layers and puts them on top of `parent`.
    static ChatParts layeredOver(gpu::DisplayObjectContainer& parent, Ref<display::TextureCache> cache);

    /// Without an outline.
    Ref<display::NativeTextArea> addPlain(gpu::DisplayObjectContainer& parent, int size,
                                          std::uint32_t color = INK) const;
    /// The same with lines that wrap at that width.
    Ref<display::NativeTextArea> addParagraph(gpu::DisplayObjectContainer& parent, int width,
                                              std::uint32_t color = INK) const;
    Ref<display::BitmapTextArea> addDigits(gpu::DisplayObjectContainer& parent, std::uint32_t color = WHITE) const;
    Ref<TextFieldButton> addButton(gpu::DisplayObjectContainer& parent, const std::string& text,
                                   const CustomButton::ClickHandler& onClick, const ButtonSkin& skin, Point size) const;
    static Ref<CustomButton> addInfoButton(gpu::DisplayObjectContainer& parent,
                                           const CustomButton::ClickHandler& onClick);

    Ref<gpu::RenderLayer> numbersLayer;
};

/// Whole seconds as "1d 5min", or as seconds below a minute.
std::string shortDuration(int seconds);

} // namespace mq::game

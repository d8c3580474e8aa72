#pragma once

#include "display/components/gpu/textArea/BitmapTextArea.h"
#include "display/components/gpu/textArea/NativeTextArea.h"
#include "platform/gpu/Sprite.h"

namespace mq::game {

/// What the texts of the two HUDs have in common.
namespace HudLabels {

inline constexpr std::uint32_t COLOR_RED = 0xF24130;
inline constexpr std::uint32_t COLOR_WHITE = 0xFFFFFF;

/// Adds a standard label to `parent`.
Ref<display::NativeTextArea> add(gpu::Sprite& parent, int fontSize, std::uint32_t color = COLOR_WHITE,
                                 const std::string& text = {});

/// The catalogue's text as stored, with its macros unexpanded.
std::string sourceText(std::string_view key);

/// Scales a label down to what a HUD of that width has room for, and centres it on x 0. Returns its height as shown.
double fitBanner(display::TextArea& label, double hudWidth);

/// Shows the text, or else as many of its first `maxCharacters` as fit the width, followed by "..".
void setTextCutToWidth(display::TextArea& label, const std::string& text, double maxWidth, int maxCharacters);

} // namespace HudLabels

} // namespace mq::game

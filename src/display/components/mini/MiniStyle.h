/*
 * Gives the mini widgets their default fonts, sizes and colours as compile-time constants.
 */
#pragma once

#include <cstdint>

/// The plain look of the developer tools' widgets.
namespace mq::display::MiniStyle {

inline constexpr const char* FONT_NAME = "_sans";
inline constexpr int FONT_SIZE = 12;
inline constexpr std::uint32_t TEXT_COLOR = 0x000000;
inline constexpr int FRAME_SIZE = 1;
inline constexpr std::uint32_t FRAME_COLOR = 0x444444;
// MiniButton draws its frame inside its area: 2 on each side of 100 by 20 leaves 96 by 16.
inline constexpr int CONTROL_FRAME_SIZE = 2;
inline constexpr std::uint32_t CONTROL_FRAME_COLOR = 0x000000;
// Both sides of a new MiniTextArea, but only the width of a new MiniButton.
inline constexpr int DEFAULT_AREA_SIZE = 100;
inline constexpr int DEFAULT_LINE_AREA_HEIGHT = 20;
inline constexpr int DEFAULT_SPACING = 8;
inline constexpr std::uint32_t INNER_BG_COLOR = 0xAAAAAA;
// The pressed look follows from it: two thirds of 0xCC is 0x88 in each channel.
inline constexpr std::uint32_t BUTTON_BG_COLOR = 0xCCCCCC;
inline constexpr int DEFAULT_BUTTON_HMARGIN = 4;
inline constexpr int CHECKBOX_MARKER_SIZE = 14;
inline constexpr int CHECKBOX_LABEL_SPACING = 2;
inline constexpr int CHECKBOX_TICK_MARGIN = 2;
inline constexpr std::uint32_t CHECKBOX_TICK_COLOR = 0x000000;
inline constexpr std::uint32_t PANEL_COLOR = 0xCCCCCC;
inline constexpr int DEFAULT_PANEL_MARGIN = 6;
inline constexpr int TEXT_AREA_HOR_MARGIN = 2;
inline constexpr std::uint32_t TEXT_AREA_BG_COLOR = 0xDDDDDD;

} // namespace mq::display::MiniStyle

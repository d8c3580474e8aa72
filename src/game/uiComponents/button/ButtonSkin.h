#pragma once

#include "platform/core/Geometry.h"

#include <array>
#include <optional>

namespace mq::game {

/// One look of a button.
struct SkinState {
    const char* textureName = "";
    /// The part of the texture that covers the button's base area.
    Rectangle baseRect;
    std::optional<Rectangle> scale9Grid;
    /// The look's name within its skin.
    const char* title = "";
};

/// The looks of a button and the rules for its size. Buttons refer to the named skins and never copy them.
struct ButtonSkin final {
    static const ButtonSkin ROUND_BUTTON;
    static const ButtonSkin SPECIAL_ROUND_BUTTON;
    static const ButtonSkin ORANGE_ROUND_BUTTON;
    static const ButtonSkin RED_ROUND_BUTTON;
    static const ButtonSkin SMALL_RED_ROUND_BUTTON;
    static const ButtonSkin SMALL_BLUE_ROUND_BUTTON;
    static const ButtonSkin SMALL_GREEN_ROUND_BUTTON;
    /// The bottom menu's tabs. Their disabled look marks the current tab.
    static const ButtonSkin ROUND_RED_BOTTON_BUTTON;
    static const ButtonSkin ROUND_BLUE_BOTTON_BUTTON;
    static const ButtonSkin ROUND_BIG_RED_BOTTON_BUTTON;
    /// Only these can be resized.
    static const ButtonSkin RECT_ORANGE_BUTTON;
    static const ButtonSkin RECT_GREEN_BUTTON;
    static const ButtonSkin RECT_BLUE_BUTTON;
    static const ButtonSkin RECT_GRAY_BUTTON;
    static const ButtonSkin RECT_RED_BUTTON;
    static const ButtonSkin RECT_BLUE_BUTTON_NARROW;
    static const ButtonSkin RECT_ORANGE_BUTTON_NARROW;
    static const ButtonSkin RECT_RED_BUTTON_NARROW;
    static const ButtonSkin BATTLE_BUTTON;
    static const ButtonSkin& DEFAULT;

    constexpr std::array<const SkinState*, 4> states() const { return {&idle, &over, &down, &disabled}; }

    const char* title = "";
    SkinState idle;
    SkinState over;
    SkinState down;
    SkinState disabled;
    /// Lights up behind the button while it is pushed.
    SkinState underGlow;
    bool fixedWidth = true;
    bool fixedHeight = true;
    /// The current look lies under the content. Otherwise the idle look does, and the others are laid over it.
    bool isBottomSkin = true;
    int baseWidth = 0;
    int baseHeigth = 0;
    /// Around the content of a button that follows its content's size.
    int paddingLeft = 0;
    int paddingRigth = 0;
    int paddingTop = 0;
    int paddingBottom = 0;
    /// Dims the content while the button is disabled.
    bool changeAlpha = false;
};

} // namespace mq::game

#pragma once

#include "game/uiComponents/button/CustomButton.h"

namespace mq::display {
class HitArea;
class TextureCache;
} // namespace mq::display

namespace mq::game {

class ChatTitle;

/// Lies over the whole interface while the player's offer of a friendly battle is open. Only its cancel button and the
/// scrolling of the chat work; any other tap explains why.
class FriendlyBattleWait final : public gpu::Sprite {
public:
    static constexpr int BTN_WIDTH = 260;
    static constexpr int BTN_HEIGTH = 130;

    FriendlyBattleWait(const Ref<display::TextureCache>& cache, const CustomButton::ClickHandler& onCancel);

    /// Takes the place and scale of the screen's interface, of that size, and covers the header's battle button.
    void layOutOver(const gpu::DisplayObject& screen, Point size, const ChatTitle& header);

    const Ref<display::HitArea>& scrollArea() const { return _scrollArea; }
    const Ref<CustomButton>& cancelButton() const { return _cancelButton; }

private:
    void init() override;
    void explain();

    Ref<display::HitArea> _screenArea;
    Ref<display::HitArea> _scrollArea;
    Ref<CustomButton> _cancelButton;
};

} // namespace mq::game

#pragma once

#include "game/GUI/windows/WindowKinds.h"
#include "game/windows/FramedWindow.h"

namespace mq::game {

class ReplayTVCardsPanel;

/// The outcome of a battle in the clan's chat: both players with their decks, the score and the number of views.
class FriendlyBattleResultWindow final : public FramedWindow, public IFriendlyBattleResultWindow {
public:
    void load(int views, const std::vector<ReplayPlayerInfo>& players, int replayType) override;

private:
    void init() override;
    void layOut();

    struct Side {
        Ref<display::NativeTextArea> name;
        Ref<ReplayTVCardsPanel> deck;
    };

    std::array<Side, 2> _sides;
    Ref<gpu::Image> _scorePlate;
    Ref<display::TextArea> _score;
    Ref<CustomButton> _closeButton;
    Ref<display::NativeTextArea> _views;
};

} // namespace mq::game

#pragma once

#include "game/screens/battle/hud/HudLabels.h"

namespace mq::battle {
class WorldLogic;
}

namespace mq::game {

/// The opponent's score above the player's.
class ScorePanel final : public gpu::Sprite {
public:
    /// A replay leaves room for its timer between the two.
    explicit ScorePanel(bool isReplay = false) : _isReplay(isReplay) {}

    void renderState(battle::WorldLogic& logic);

private:
    void init() override;

    const bool _isReplay;
    Ref<display::BitmapTextArea> _opponentScore;
    Ref<display::BitmapTextArea> _playerScore;
};

} // namespace mq::game

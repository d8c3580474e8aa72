#pragma once

#include "game/screens/battle/hud/HudLabels.h"
#include "util/ShowingScope.h"

namespace mq::battle {
struct WorldState;
}

namespace mq::game {

/// The banner that announces the faster mana of the late battle. Its label is centred on x 0.
class DoubleManaPanel final : public ShowingPanel<gpu::Sprite> {
public:
    /// `start` is the game time from which the mana flows faster. A battle that is already past it when it is first
    /// seen gets no banner.
    void renderState(const battle::WorldState& state, double start);

private:
    void clearPanel() override;

    void init() override;
    void hide();

    bool _isFirstState = true;
    bool _isDone = false;
};

} // namespace mq::game

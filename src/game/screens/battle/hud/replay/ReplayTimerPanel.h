#pragma once

#include "game/screens/battle/hud/time/BaseTimerPanel.h"

namespace mq::game {

/// The timer at the right edge of a replay.
class ReplayTimerPanel final : public BaseTimerPanel {
private:
    void init() override;
    void placeTime() override;
};

} // namespace mq::game

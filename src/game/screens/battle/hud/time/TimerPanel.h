#pragma once

#include "game/screens/battle/hud/time/BaseTimerPanel.h"

namespace mq::game {

/// The timer at the top of a live battle.
class TimerPanel final : public BaseTimerPanel {
public:
    /// The background's width, in pixels of the drawn design.
    static constexpr int SIZE = 90;

private:
    void init() override;
    void placeTime() override;
};

} // namespace mq::game

#pragma once

#include "game/module/BaseBattleModeManager.h"
#include "platform/core/Numbers.h"
#include "platform/tween/DelayedCall.h"

#include <optional>

namespace mq::battle {
struct WorldState;
}

namespace mq::game {

/// A battle that the player fights. It follows the device's calendar, not the frames, so a stall is caught up.
class LiveBattleModeManager : public BaseBattleModeManager {
public:
    /// By the device's calendar, in milliseconds; NaN while no battle runs.
    double startTime() const { return _gameStartedStamp; }

    void deactivate() override;

protected:
    /// Joins the ticker and clears the menus' panels off the screen.
    void startRunning(double gameStartedStamp);
    void stopRunning();
    /// The battle time to show; nothing while no battle runs, or until its first step has passed.
    std::optional<int> battleTime() const;
    /// Lets the end of the battle be seen for a moment. Deactivation cancels the call.
    void scheduleFinishWindow(const Handler<>& show);

    Ref<battle::WorldState> _lastState;

private:
    double _gameStartedStamp = NaN;
    tween::DelayedCall _finishWindowTween;
};

} // namespace mq::game

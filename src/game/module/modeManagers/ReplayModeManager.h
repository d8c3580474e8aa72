#pragma once

#include "game/module/BaseBattleModeManager.h"
#include "game/module/BattleModes.h"
#include "platform/core/Signal.h"

namespace mq::game {

/// Plays a recorded battle on the battle screen, and leaves for the menus at its end. There is only one.
class ReplayModeManager final : public BaseBattleModeManager, public IReplayMode {
public:
    static Ref<ReplayModeManager> instance() { return _instance.lock(); }

    Signal onTimeScaleChanged;
    Signal onPausedChanged;

    void loadData(const Ref<ReplayData>& replay, const std::string& origin) override;
    const std::string& origin() const override { return _origin; }

    void prepare(const Handler<>& callback) override;
    void activate() override;
    void deactivate() override;
    void update(int milliseconds) override;

    double timeScale() const;
    /// Goes round 1, 2, 4 and 0.5.
    void nextTimeScale();
    bool isPaused() const { return _isPaused; }
    void togglePause();

private:
    void init() override;
    void onReplayFrame(const EnterFrameEvent& event);

    static inline Weak<ReplayModeManager> _instance;

    Ref<ReplayData> _replay;
    std::string _origin;
    /// Milliseconds into the battle.
    int _time = 0;
    bool _isPaused = false;
    std::size_t _speedIndex = 0;
    bool _hasEnded = false;
};

} // namespace mq::game

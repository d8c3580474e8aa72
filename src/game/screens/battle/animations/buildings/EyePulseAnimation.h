#pragma once

#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

/// A glow that swells while its owner is active, and shrinks away when it is not.
class EyePulseAnimation final : public gpu::Sprite {
public:
    static constexpr int GROW_TIME = 500;

    explicit EyePulseAnimation(Ref<display::StarMC> clip) : _mc(std::move(clip)) {}

    void update(int elapsed, bool isActive)
    {
        _growAmount = std::clamp(_growAmount + (isActive ? elapsed : -elapsed), 0, GROW_TIME);
        _mc->display()->setScale(ratio());
        _mc->display()->setAlpha(ratio());
        advance(*_mc, elapsed);
    }
    void putOut() { update(GROW_TIME, false); }
    /// From 0 at rest to 1 at full glow.
    double ratio() const { return static_cast<double>(_growAmount) / GROW_TIME; }

private:
    void init() override { addChild(_mc->display()); }

    Ref<display::StarMC> _mc;
    int _growAmount = 0;
};

} // namespace mq::game

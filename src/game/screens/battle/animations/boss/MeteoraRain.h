#pragma once

#include "game/screens/battle/animations/boss/BossEffect.h"

namespace mq::game {

/// Fireballs that fall all over the arena in the last second before the kill-all ability strikes.
class MeteoraRain final : public BossEffect {
public:
    static constexpr double TIME_BEFORE_KILL = 1000;

    using BossEffect::BossEffect;

    void update(const battle::GameState& state) override;
    void clear() override;

private:
    void startRain();

    std::vector<Clip> _fireballs;
    double _lastCd = 0;
    /// It has not rained for the present countdown yet.
    bool _isArmed = true;
};

} // namespace mq::game

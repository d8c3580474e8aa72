#pragma once

#include "game/screens/battle/animations/spells/MagicAnimation.h"

namespace mq::game {

/// A spell whose unit dies as it strikes, and that stays on for as long as the stun lasts.
class StunMagicAnimation final : public MagicAnimation {
public:
    using MagicAnimation::MagicAnimation;

    void update(const battle::Unit* unit, int elapsed) override;
    void onDeath() override {}

private:
    void onLoad() override;

    /// Battle milliseconds until the fade-out; none once that has begun.
    std::optional<double> _timeLeft;
};

} // namespace mq::game

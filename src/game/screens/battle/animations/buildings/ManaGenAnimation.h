#pragma once

#include "game/screens/battle/animations/buildings/IdleAnimation.h"

namespace mq::game {

/// A building that shows an effect each time it yields mana.
class ManaGenAnimation final : public IdleAnimation {
public:
    ManaGenAnimation(Ref<display::MultiAtlasMC> body, Ref<display::MultiAtlasMC> effect)
        : IdleAnimation(std::move(body)), _effect(std::move(effect))
    {
    }

    void update(const battle::Unit* unit, int elapsed) override;

private:
    void onLoad() override;

    Ref<display::MultiAtlasMC> _effect;
    double _lastCooldown = Infinity;
};

} // namespace mq::game

#pragma once

#include "game/logicServer/abilities/Ability.h"

namespace mq::battle {

/// Brings a group of units onto the field at every cooldown.
class SummonAbility : public Ability {
public:
    void update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const override;
};

/// Leaves units behind where its own died.
class SummonOnDeathAbility : public Ability {
public:
    void onDeath(Unit& unit, GameLogic& logic) const override;
};

} // namespace mq::battle

#pragma once

#include "game/logicServer/abilities/Ability.h"

namespace mq::battle {

/// Ends its unit after a delay.
class SuicideAbility : public Ability {
public:
    void update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const override;
};

/// Drains its unit's full health over a lifetime, in ticks of whole points. Neither a stun nor invulnerability helps.
class BleedOutAbility : public Ability {
public:
    void update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const override;
};

/// Gives its unit's owner mana at every cooldown.
class ManaRegenAbility : public Ability {
public:
    void update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const override;
};

} // namespace mq::battle

#pragma once

#include "game/logicServer/abilities/Ability.h"

namespace mq::battle {

struct AreaAbilityLibItem;
struct DistantDamageState;

// The abilities that strike an area. All but the last belong to spells, which end with their last strike.

/// Whether a strike of that item would reach a unit of that kind, were it near enough and on the right side.
bool strikeReaches(const AreaAbilityLibItem& item, const UnitLibItem& kind);

/// Damages the enemies around it, several times.
class DamageAbility : public Ability {
public:
    void update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const override;
};

/// Hastes the allies around it, several times.
class HasteAbility : public Ability {
public:
    void update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const override;
};

/// Slows the enemies around it, several times.
class SlowAbility : public Ability {
public:
    void update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const override;
};

/// Stuns the enemies around it.
class StunAbility : public Ability {
public:
    void update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const override;
};

/// Damages the few weakest or strongest of the enemies around it.
class TargetedDamageAbility : public Ability {
public:
    void update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const override;
};

/// Damages the enemies around it once a shot from its owner's main tower has had the time to arrive.
class DistantDamageAbility : public Ability {
public:
    /// The milliseconds until the strike, by which the views time their effect.
    static double getTimeTillEffect(const Unit* unit, const DistantDamageState& state);
    void update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const override;
};

/// Damages the enemies around the place where its unit died.
class DamageOnDeathAbility : public Ability {
public:
    void onDeath(Unit& unit, GameLogic& logic) const override;
};

} // namespace mq::battle

#pragma once

#include "game/logicServer/abilities/Ability.h"

namespace mq::battle {

/// The whole fighting step of a unit: choosing a target, swinging, hitting and walking.
class AttackAbility : public Ability {
public:
    void update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const override;
    /// An attacker of a more preferred type makes the unit choose afresh once its swing is over.
    void onAttacked(double damage, const UnitLibItem* attackerKind, Unit& unit, AbilityState& state,
                    GameLogic& logic) const override;
};

} // namespace mq::battle

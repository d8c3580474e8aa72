#pragma once

#include "game/logicServer/abilities/Fighter.h"

namespace mq::battle {

/// A unit's choice of target in one step: an enemy in sight, else the next waypoint of its lane, else an enemy tower.
struct TargetingLogic {
    /// Where the target is; only buildings can be without one.
    const Dot* target = nullptr;
    /// The target, when it is a unit.
    Unit* targetUnit = nullptr;
    double targetUnitId = -1;
    bool targetIsWithinRange = false;

    void updateTarget(const Fighter& fighter);
    /// How far ahead a unit without a target looks.
    static constexpr double IDLE_LOOK_AHEAD = 5;

    /// Writes the choice into the unit and its attack state. Asked at every turn of a fighter, so in every caller.
    void saveResults(const Fighter& fighter) const
    {
        Unit& unit = fighter.unit;
        unit.targetX = target ? target->x : unit.x;
        unit.targetY = target ? target->y
                              : unit.y + IDLE_LOOK_AHEAD * fighter.logic.directionYByPlayer(fighter.seat(), unit.owner);

        AttackState& state = fighter.state;
        if (!targetUnit || targetUnitId != state.agroTarget) {
            // A swing that was meant for another target runs out without a hit.
            state.updateTargetsAfterAttack = false;
            state.attackDamageDone = true;
        }
        state.agroTarget = targetUnitId;
    }
};

} // namespace mq::battle

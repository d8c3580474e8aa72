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
    /// Writes the choice into the unit and its attack state.
    void saveResults(const Fighter& fighter) const;
};

} // namespace mq::battle

#pragma once

#include "game/logicServer/abilities/Fighter.h"

namespace mq::battle {

// The three ways in which a unit moves by itself. Each moves it by at most one step.

/// Walks toward the target, over the bridges and around obstacles. `placeCell` is the field's `cellOf` the unit's
/// place, which only a unit that goes straight may leave unknown.
void moveUnitToTarget(const Fighter& fighter, const Dot& target, std::size_t placeCell);

/// Leaves the obstacle that the unit stands in.
void resolveUnitInObstacle(const Fighter& fighter, const Obstacle& obstacle);

/// A heavy attacker makes room for the lighter ally that has nudged it.
void sideStep(const Fighter& fighter, const Dot& target);

} // namespace mq::battle

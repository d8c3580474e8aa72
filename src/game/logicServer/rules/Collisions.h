#pragma once

#include "game/logicServer/rules/UnitGrid.h"

namespace mq::battle {

class GameLogic;

/// Units whose centres are farther apart than the root of this never collide, whatever their radii.
inline constexpr double MAX_SQ_COLLISION_DISTANCE = 4;

/// What the collision phase reuses from one step to the next for finding the pairs; it carries no state of the battle.
struct CollisionScratch {
    std::vector<Dot> places;
    UnitGrid grid;
    OrderedIndices partners;
    std::vector<std::size_t> unplaced;
};

/// The last phase of a logic step: overlapping units push each other apart, and a light unit is turned around a heavy
/// ally. All pushes are worked out from the positions at the start and applied together.
void resolveUnitCollisions(GameLogic& logic, double restitution, CollisionScratch& scratch);

} // namespace mq::battle

#pragma once

namespace mq::battle {

class GameLogic;

/// Units whose centres are farther apart than the root of this never collide, whatever their radii.
inline constexpr double MAX_SQ_COLLISION_DISTANCE = 4;

/// The last phase of a logic step: overlapping units push each other apart, and a light unit is turned around a heavy
/// ally. All pushes are worked out from the positions at the start and applied together.
void resolveUnitCollisions(GameLogic& logic, double restitution);

} // namespace mq::battle

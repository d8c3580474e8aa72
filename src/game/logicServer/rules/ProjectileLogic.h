#pragma once

namespace mq::battle {

class GameLogic;
struct Projectile;

/// The flight and the hit of projectiles.
namespace ProjectileLogic {

/// One logic step of a projectile. Returns whether it is finished.
bool advance(Projectile& projectile, double dt, GameLogic& logic);

} // namespace ProjectileLogic

} // namespace mq::battle

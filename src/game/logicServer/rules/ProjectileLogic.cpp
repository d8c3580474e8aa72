/*
 * Flies a projectile for one step and resolves its hit. `advance` picks the homing or the straight
 * flight, and on arrival or collision hands over to `triggerHit`, which damages the target or
 * everyone found in the splash radius. The attack's settings are not kept in the projectile but
 * read through the library entry of the unit that fired it.
 */
#include "game/logicServer/rules/ProjectileLogic.h"

#include "game/logicServer/GameLogic.h"
#include "game/logicServer/lib/AttackAbilityLibItem.h"
#include "platform/core/Error.h"

#include <algorithm>

namespace mq::battle {

namespace {

/// A straight shot goes off this many steps of travel short of its aim point.
constexpr double DETONATION_STEPS = 2;

const UnitLibItem& sourceKind(const Projectile& projectile, const GameLogic& logic)
{
    return logic.libraries.unit->require(projectile.sourceUnitLibId);
}

// A collidable projectile meets this check while still in flight, others only when they hit.
const AttackAbilityLibItem& sourceAttack(const Projectile& projectile, const GameLogic& logic)
{
    if (projectile.attackLibId != AbilityFactory::ATTACK)
        throw Error("A projectile comes from the ability id=" + numberToString(projectile.attackLibId));
    return sourceKind(projectile, logic).requireAbility<AttackAbilityLibItem>();
}

// Serves both the splash and, with radius 0, the collision test in flight, so a projectile
// collides only with units its attack may hurt.
UnitList findVictims(const Projectile& projectile, double radius, const GameLogic& logic)
{
    const AttackAbilityLibItem& attack = sourceAttack(projectile, logic);
    const auto canHit = [&](const Unit& unit) {
        const UnitLibItem& kind = logic.libByUnit(unit);
        return unit.owner != projectile.owner && (attack.canTargetFlying || !kind.isFlying) &&
               attack.agroTypes[kind.type] > 0;
    };
    return logic.findAllTargetsInProximity(canHit, projectile, radius);
}

void triggerHit(const Projectile& projectile, GameLogic& logic)
{
    const double splashRadius = sourceAttack(projectile, logic).splashRadius;
    const Ref<Unit> target = projectile.isHoming ? logic.getTargetById(projectile.target) : nullptr;
    // The launch took the damage off the virtual health in advance, and the hit is about to book it again.
    if (target && target->invulnerabilityLeft <= 0)
        target->virtualHealth += projectile.damage;

    const auto hit = [&](Unit& victim) {
        logic.attackUnit(projectile.damage, victim, &sourceKind(projectile, logic), projectile.slowDuration);
    };
    ClientLogger& log = logic.gameState->clientLogger;
    log.onProjectileHit(projectile.id, projectile.x, projectile.y, logic.gameTime());
    // Only a homing shot without splash is confined to its target. A straight shot takes the path
    // below even with a splash radius of 0.
    if (projectile.isHoming && splashRadius == 0) {
        if (target)
            hit(*target);
        return;
    }
    // The victims are gathered before the first hit, so damage to one cannot change who else is
    // chosen.
    for (const Ref<Unit>& victim : findVictims(projectile, splashRadius, logic))
        hit(*victim);
    log.onSplash(projectile.x, projectile.y, splashRadius, projectile.damage, projectile.owner, logic.gameTime());
}

/// Each of these two either moves the projectile on or returns true, for having arrived.
bool flyAtTarget(Projectile& projectile, const Unit& target, double dt, const GameLogic& logic)
{
    Dot way = target.subtract(projectile);
    const double distance = way.getLength();
    if (distance < logic.libByUnit(target).collisionRadius)
        return true;
    // Capped so that a fast shot stops at the target's centre: with 30 to travel and 20 left it
    // moves 20, and arrives at the next step's check.
    projectile.moveBy(way.scaleToLength(std::min(projectile.speed * dt, distance)));
    return false;
}

// With 0.5 of travel a step and 2.2 to go, it moves to 1.7, 1.2 and 0.7 and then goes off there,
// since 0.7 is within two steps. It is not moved on to the aim point, so the splash is centred
// where it stands.
bool flyStraight(Projectile& projectile, double dt)
{
    Dot way = Dot(projectile.targetX, projectile.targetY).subtract(projectile);
    if (way.getLength() <= projectile.speed * dt * DETONATION_STEPS)
        return true;
    projectile.moveBy(way.scaleToLength(projectile.speed * dt));
    return false;
}

} // namespace

bool ProjectileLogic::advance(Projectile& projectile, double dt, GameLogic& logic)
{
    const Unit* target = projectile.isHoming ? logic.findTargetById(projectile.target) : nullptr;
    // A homing shot whose target is gone ends without a hit or a log entry.
    if (projectile.isHoming && !target)
        return true;
    const bool arrived = target ? flyAtTarget(projectile, *target, dt, logic) : flyStraight(projectile, dt);
    // Collision is tested after the move, at the new position, and skipped on arrival.
    const bool goesOff = arrived || (projectile.collidable && !findVictims(projectile, 0, logic).empty());
    if (goesOff)
        triggerHit(projectile, logic);
    return goesOff;
}

} // namespace mq::battle

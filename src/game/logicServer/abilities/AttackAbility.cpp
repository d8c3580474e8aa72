/*
 * Runs one fighting step of a unit. The update bundles the unit with its library data and state,
 * lets a stunned unit or sleeping tower stand, and moves a unit out of an obstacle it cannot
 * cross; otherwise it goes on to fight. There the target is chosen first, then a running swing
 * advances, then a new one may start, and last the unit walks or steps aside. The swing's clocks
 * and flags live in the attack state between steps. Being attacked only raises a flag there, which
 * the end of the swing uses up.
 */
#include "game/logicServer/abilities/AttackAbility.h"

#include "game/logicServer/abilities/Movement.h"
#include "game/logicServer/abilities/TargetingLogic.h"

namespace mq::battle {

namespace {

// Does nothing when the weight is already as asked, so each multiplication is paired with one
// division. With a factor of 3, a weight of 4 becomes 12 and then 4 again; holding twice without
// the check would make it 36.
void holdAttackWeight(const Fighter& fighter, bool hold)
{
    if (fighter.state.isAttackWeightGained == hold)
        return;
    fighter.state.isAttackWeightGained = hold;
    Unit& unit = fighter.unit;
    unit.isHeavy = hold;
    // A factor of zero or less leaves the weight alone, which also avoids dividing by zero; the
    // unit still counts as heavy.
    if (const double factor = fighter.attack.attackWeightMultiplier; factor > 0)
        unit.collisionWeight = hold ? unit.collisionWeight * factor : unit.collisionWeight / factor;
}

void stopRunning(AttackState& state)
{
    state.runTime = 0;
    state.damageIsCharged = false;
}

/// While stunned or deploying. The swing's clocks stand still, but its damage is lost.
void standStill(const Fighter& fighter)
{
    AttackState& state = fighter.state;
    stopRunning(state);
    // With the last target forgotten, the next hit starts the row of consecutive hits from 0, even
    // on the same unit.
    state.lastTarget = -1;
    state.agroTarget = -1;
    holdAttackWeight(fighter, false);
    if (fighter.isSwinging())
        state.attackDamageDone = true;
}

/// A main tower sleeps until it is damaged or loses a side tower.
bool isAsleep(const Fighter& fighter)
{
    if (fighter.kind.id != UnitLibrary::MAIN_TOWER)
        return false;
    const TowerSlots& own = fighter.logic.towersOf(fighter.seat(), fighter.unit.owner);
    return fighter.unit.lastDamageStamp < 0 && own.left && own.right;
}

/// Uses up the charge of a run.
double takeDamageOfHit(const Fighter& fighter, const Unit& target)
{
    // Changes the state, so call it once for each hit. With damage 100, a bonus of 20 and at most
    // 3 stacks, hits in a row give 100, 120, 140, 160 and 160 again: the count is cut back from 4
    // to 3. The run and type multipliers then apply to the sum, bonus included.
    const auto& [unit, kind, attack, state, logic, dt, ownerSeat] = fighter;
    if (state.consecutiveTargetHits > attack.maxConsecutiveStacks)
        state.consecutiveTargetHits = attack.maxConsecutiveStacks;
    double damage = logic.getStatAtLevel(attack.damage, unit.level);
    damage += state.consecutiveTargetHits * logic.getStatAtLevel(attack.consecutiveHitBonus, unit.level);
    if (std::exchange(state.damageIsCharged, false))
        damage *= attack.runDamageMulti;
    return damage * attack.damageToTypeMulti[logic.libByUnit(target).type];
}

// Either the attacker's own place or the point of the target's edge that faces it: for a target 10
// away with a radius of 2, the point 8 away.
Dot splashCentre(const Fighter& fighter, const Unit& target)
{
    if (fighter.attack.splashFromCenter)
        return fighter.unit;
    Dot toEdge = target.subtract(fighter.unit);
    toEdge.scaleToLength(toEdge.getLength() - fighter.logic.libByUnit(target).collisionRadius);
    return fighter.unit.add(toEdge);
}

void strike(const Fighter& fighter, Unit& target, double damage)
{
    GameLogic& logic = fighter.logic;
    const AttackAbilityLibItem& attack = fighter.attack;
    if (!(attack.splashRadius > 0)) {
        logic.attackUnit(damage, target, &fighter.kind, attack.slowDuration);
        return;
    }
    const Dot centre = splashCentre(fighter, target);
    // The target gets no separate blow: it is hurt as one of the victims found around the centre.
    // Each victim is dealt the same damage, worked out once for the target's type.
    const auto isVictim = [&](const Unit& other) { return fighter.canAttack(other, logic.libByUnit(other)); };
    for (const Ref<Unit>& victim : logic.findAllTargetsInProximity(isVictim, centre, attack.splashRadius))
        logic.attackUnit(damage, *victim, &fighter.kind, attack.slowDuration);
    logic.gameState->clientLogger.onSplash(centre.x, centre.y, attack.splashRadius, damage, fighter.unit.owner,
                                           logic.gameTime());
}

void launch(const Fighter& fighter, Unit& target, double damage)
{
    const auto& [unit, kind, attack, state, logic, dt, ownerSeat] = fighter;
    const Ref<Projectile> projectile = create<Projectile>();
    projectile->setTo(unit);
    projectile->owner = unit.owner;
    projectile->sourceUnitLibId = unit.libId;
    projectile->attackLibId = attack.id;
    projectile->target = target.id;
    projectile->speed = attack.projectileSpeed;
    projectile->damage = damage;
    projectile->slowDuration = attack.slowDuration;
    projectile->isHoming = attack.homingProjectile;
    // Without homing, the projectile is given the place where the target stands now. A homing one
    // takes its damage off the virtual health already at launch, unless the target is invulnerable
    // at that moment.
    if (!projectile->isHoming) {
        projectile->targetX = target.x;
        projectile->targetY = target.y;
    } else if (target.invulnerabilityLeft <= 0) {
        target.virtualHealth -= damage;
    }
    logic.addProjectile(projectile);
    logic.gameState->clientLogger.onProjectileLaunch(projectile->id, unit, target, logic.gameTime());
}

void hit(const Fighter& fighter, const TargetingLogic& targeting)
{
    AttackState& state = fighter.state;
    state.attackDamageDone = true;
    // Must come before the last target is overwritten below. The first hit on a new target counts
    // as 0, the second as 1.
    state.consecutiveTargetHits = targeting.targetUnitId == state.lastTarget ? state.consecutiveTargetHits + 1 : 0;
    state.lastTarget = targeting.targetUnitId;
    // The swing is spent even when its target is gone, as the damage was marked done above.
    if (!targeting.targetUnit)
        return;
    const double damage = takeDamageOfHit(fighter, *targeting.targetUnit);
    if (fighter.attack.isRanged)
        launch(fighter, *targeting.targetUnit, damage);
    else
        strike(fighter, *targeting.targetUnit, damage);
}

void chooseTarget(const Fighter& fighter, TargetingLogic& targeting)
{
    targeting.updateTarget(fighter);
    targeting.saveResults(fighter);
}

void continueSwing(const Fighter& fighter, TargetingLogic& targeting)
{
    const auto& [unit, kind, attack, state, logic, dt, ownerSeat] = fighter;
    const double elapsed = dt * logic.getUnitSpeedMulti(unit);
    // The first delay runs out before the swing's own clock moves, and what it overshoots is not
    // carried over: with 50 left and 100 elapsed, the swing still begins at full length in the
    // next step.
    if (state.attackDelay > 0) {
        state.attackDelay -= elapsed;
        return;
    }
    state.attackLeft -= elapsed;
    // A charged hit lands as soon as the swing's clock runs. Otherwise, with a duration of 1000
    // and an attack point of 0.5, it lands once 500 or less is left. The check against the step's
    // length makes a late attack point still hit before the swing ends.
    const double attackPoint = state.damageIsCharged ? 0 : attack.attackPoint;
    if (!state.attackDamageDone &&
        (1 - state.attackLeft / attack.attackDuration >= attackPoint || state.attackLeft <= dt))
        hit(fighter, targeting);
    // The flag is read only once the swing is over, so it waits until then. The caller goes on
    // with the new choice in the same step.
    if (state.attackLeft <= 0 && std::exchange(state.updateTargetsAfterAttack, false))
        chooseTarget(fighter, targeting);
}

void startSwing(const Fighter& fighter)
{
    fighter.state.attackLeft = fighter.attack.attackDuration;
    fighter.state.attackDamageDone = false;
    // Ends the run but leaves its charge, which the hit of this swing uses up.
    fighter.state.runTime = 0;
    holdAttackWeight(fighter, true);
}

void fight(const Fighter& fighter, std::size_t placeCell)
{
    const auto& [unit, kind, attack, state, logic, dt, ownerSeat] = fighter;
    TargetingLogic targeting;
    chooseTarget(fighter, targeting);
    if (fighter.isSwinging())
        continueSwing(fighter, targeting);

    // Read only after the swing has advanced, as its end may have changed the target.
    const bool inRange = targeting.targetIsWithinRange;
    // A jumper cannot attack from the river.
    const bool inPosition = inRange && !unit.isInObstacle;
    if (inPosition && state.attackLeft <= 0)
        startSwing(fighter);
    // Until its damage is done, a swing keeps the unit in place and heavy even if the target
    // leaves. Afterwards the unit may walk while the rest of the swing runs out.
    const bool hitIsPending = !state.attackDamageDone && fighter.isSwinging();
    if (!inRange && !hitIsPending)
        holdAttackWeight(fighter, false);
    // Set anew in each step out of range without a swing, so the delay applies to the first swing
    // after an approach; later swings in a row find it used up.
    if (!inRange && state.attackLeft <= 0)
        state.attackDelay = attack.firstAttackDelay;
    unit.isUntargetable = attack.untargetableWhileIdle && state.attackLeft <= 0;

    if (!targeting.target) {
        stopRunning(state);
        return;
    }
    if (!kind.isBuildingOrTower && !inPosition) {
        // With 1000 needed and steps of 100, the charge comes on the eleventh step, as the time
        // must exceed the need.
        state.runTime += dt;
        if (fighter.isRunning())
            state.damageIsCharged = true;
        if (!hitIsPending) {
            moveUnitToTarget(fighter, *targeting.target, placeCell);
            return;
        }
    }
    if (unit.isNudged && unit.isHeavy && inRange)
        sideStep(fighter, *targeting.target);
}

} // namespace

void AttackAbility::update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const
{
    const UnitLibItem& kind = logic.libByUnit(unit);
    const Fighter fighter{unit,  kind, kind.requireAbility<AttackAbilityLibItem>(), static_cast<AttackState&>(state),
                          logic, dt};
    // Cleared before the early returns, so a unit that stands does not pass for a walker when the
    // next headings are guessed.
    fighter.state.hasMoved = false;
    if (unit.isStunnedOrDeploying()) {
        standStill(fighter);
        return;
    }
    if (isAsleep(fighter))
        return;

    // Where it stands now: a walker's way is looked up from the same cell. A flyer needs neither.
    const bool walksOnGround = !kind.isBuildingOrTower && !kind.isFlying;
    const std::size_t placeCell = walksOnGround ? logic.field.cellOf(unit) : 0;
    const Obstacle* obstacle = walksOnGround ? logic.field.findObstacle(unit, placeCell) : nullptr;
    unit.isInObstacle = obstacle != nullptr;
    // Leaving the obstacle takes the whole step: no target is chosen and the swing's clocks stand
    // still.
    if (obstacle && !fighter.canCross(*obstacle))
        resolveUnitInObstacle(fighter, *obstacle);
    else
        fight(fighter, placeCell);
}

void AttackAbility::onAttacked(double, const UnitLibItem* attackerKind, Unit& unit, AbilityState& abilityState,
                               GameLogic& logic) const
{
    const auto& attack = getLibrary<AttackAbilityLibItem>(unit, logic);
    auto& state = static_cast<AttackState&>(abilityState);
    // Only a running swing needs the flag: without one, the next fighting step chooses a target
    // anyway.
    if (!attackerKind || attack.dontRetargetOnDamage || !(state.attackLeft > 0))
        return;
    const Unit* current = logic.findTargetById(state.agroTarget);
    // The preference must be strictly higher: 2 against 1 raises the flag, 1 against 1 does not.
    if (current && attack.agroTypes[attackerKind->type] > attack.agroTypes[logic.libByUnit(*current).type])
        state.updateTargetsAfterAttack = true;
}

} // namespace mq::battle

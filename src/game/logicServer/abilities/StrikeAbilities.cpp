/*
 * Lets units damage, haste, slow or stun what is around them. `findCandidates` gathers the units
 * in the radius that fit by side, flight and type, and the result goes to `damageEach` or has an
 * effect's remaining time set. Repeated strikes run through `repeatStrike`, which keeps their
 * count and delay in the unit's ability state. The abilities that work in `update` end their unit
 * by setting its health to 0; the strike on death runs from `onDeath` instead.
 */
#include "game/logicServer/abilities/StrikeAbilities.h"

#include "game/logicServer/GameLogic.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/logicServer/state/UnitAbilityStates.h"

#include <algorithm>

namespace mq::battle {

namespace {

constexpr double TIME_TILL_EFFECT_WITHOUT_UNIT = 5000;

enum class Side { Enemies, Allies };

UnitList findCandidates(Side side, const Unit& striker, const AreaAbilityLibItem& item, const GameLogic& logic)
{
    const auto accept = [&](const Unit& other) {
        // Comparing the two truth values serves both sides: a unit passes if it is an ally and
        // allies are wanted, or neither.
        return (other.owner == striker.owner) == (side == Side::Allies) && strikeReaches(item, logic.libByUnit(other));
    };
    return logic.findAllTargetsInProximity(accept, striker, item.radius);
}

void damageEach(const UnitList& victims, const Unit& striker, const AreaDamageLibItem& item, GameLogic& logic)
{
    // The level sets the damage once for all victims; the type then scales it, so 200 with a
    // multiplier of 0.5 deals 100.
    const double damage = logic.getStatAtLevel(item.damage, striker.level);
    for (const Ref<Unit>& victim : victims)
        logic.attackUnit(damage * item.damageToTypeMulti[logic.libByUnit(*victim).type], *victim,
                         &logic.libByUnit(striker));
}

void damageEnemiesAround(const Unit& striker, const AreaDamageLibItem& item, GameLogic& logic)
{
    damageEach(findCandidates(Side::Enemies, striker, item, logic), striker, item, logic);
}

/// Calls `strike` in the first active step and then every `delay`, `countStrikes()` times in all, and ends the unit.
template <class Count, class Strike>
void repeatStrike(double dt, Unit& unit, AbilityState& abilityState, double delay, Count countStrikes, Strike strike)
{
    // The clock stands still meanwhile, so a stun postpones the remaining strikes and does not use
    // them up.
    if (unit.isStunnedOrDeploying())
        return;
    auto& state = static_cast<RepeatingStrikeState&>(abilityState);
    if (!std::exchange(state.inited, true))
        state.count = countStrikes();
    state.delay -= dt;
    // From a delay of 0, a count of 3 and a `delay` of 500 in steps of 100 strike in steps 1, 6
    // and 11, the last of which ends the unit. The delay is assigned anew, so overshoot is
    // dropped: steps of 200 strike every 600.
    if (state.delay <= 0 && state.count > 0) {
        strike();
        if (--state.count > 0)
            state.delay = delay;
        else
            unit.health = 0;
    }
}

/// Renews an effect without ever shortening it.
void repeatEffect(double Unit::* effectLeft, Side side, const RepeatingEffectLibItem& item, double dt, Unit& unit,
                  AbilityState& state, const GameLogic& logic)
{
    const auto countStrikes = [&] { return GameLogic::getStatAtLevel(item.count, unit.level, item.scaling); };
    repeatStrike(dt, unit, state, item.delay, countStrikes, [&] {
        for (const Ref<Unit>& other : findCandidates(side, unit, item, logic)) {
            // The pointer to member selects `hasteLeft` or `slowLeft`, which lets both effects
            // share this code.
            double& left = (*other).*effectLeft;
            left = std::max(left, item.duration);
        }
    });
}

} // namespace

bool strikeReaches(const AreaAbilityLibItem& item, const UnitLibItem& kind)
{
    // A zero in `agroTypes` shuts a type out altogether, whatever its flight.
    return (item.canTargetFlying || !kind.isFlying) && item.agroTypes[kind.type] != 0;
}

void DamageAbility::update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const
{
    const auto& item = getLibrary<DamageAbilityLibItem>(unit, logic);
    // The level raises the damage, in `damageEach`, but not the count, unlike haste and slow.
    repeatStrike(
        dt, unit, state, item.delay, [&] { return item.count; }, [&] { damageEnemiesAround(unit, item, logic); });
}

void HasteAbility::update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const
{
    repeatEffect(&Unit::hasteLeft, Side::Allies, getLibrary<HasteAbilityLibItem>(unit, logic), dt, unit, state, logic);
}

void SlowAbility::update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const
{
    repeatEffect(&Unit::slowLeft, Side::Enemies, getLibrary<SlowAbilityLibItem>(unit, logic), dt, unit, state, logic);
}

void StunAbility::update(double, Unit& unit, AbilityState&, GameLogic& logic) const
{
    if (unit.isStunnedOrDeploying())
        return;
    const auto& item = getLibrary<StunAbilityLibItem>(unit, logic);
    // Unlike haste and slow, a stun also replaces a longer one.
    for (const Ref<Unit>& victim : findCandidates(Side::Enemies, unit, item, logic))
        victim->stunLeft = GameLogic::getStatAtLevel(item.duration, unit.level, item.scaling);
    // Reached with or without victims, so the stun is spent in its first active step.
    unit.health = 0;
}

void TargetedDamageAbility::update(double, Unit& unit, AbilityState&, GameLogic& logic) const
{
    if (unit.isStunnedOrDeploying())
        return;
    const auto& item = getLibrary<TargetedDamageAbilityLibItem>(unit, logic);
    UnitList candidates = findCandidates(Side::Enemies, unit, item, logic);
    // Done before the choice, so that units without virtual health take no place among the chosen.
    // The negated test also drops a value that is not a number.
    std::erase_if(candidates, [](const Ref<Unit>& candidate) { return !(candidate->virtualHealth > 0); });
    UnitList victims = item.getTargets(std::move(candidates));
    damageEach(victims, unit, item, logic);
    logic.gameState->clientLogger.onTargetedDamage(std::move(victims));
    unit.health = 0;
}

double DistantDamageAbility::getTimeTillEffect(const Unit* unit, const DistantDamageState& state)
{
    // Stun and deployment run side by side, so the longer one counts: 300 of stun, 1000 of
    // deployment and 400 of flight make 1400.
    return unit ? std::max({unit->stunLeft, unit->deployLeft, 0.0}) + state.delay : TIME_TILL_EFFECT_WITHOUT_UNIT;
}

void DistantDamageAbility::update(double dt, Unit& unit, AbilityState& abilityState, GameLogic& logic) const
{
    const auto& item = getLibrary<DistantDamageAbilityLibItem>(unit, logic);
    auto& state = static_cast<DistantDamageState&>(abilityState);
    // Measured before the deploy time is over, so that the views can start the flight.
    if (!std::exchange(state.inited, true))
        state.delay = logic.field.buildingsByPlayer(unit.owner).center->distanceTo(unit) / item.speed;
    if (unit.isStunnedOrDeploying())
        return;
    // The flight time runs only while the unit is active, which is why `getTimeTillEffect` adds it
    // to the wait.
    state.delay -= dt;
    if (state.delay <= 0) {
        damageEnemiesAround(unit, item, logic);
        unit.health = 0;
    }
}

void DamageOnDeathAbility::onDeath(Unit& unit, GameLogic& logic) const
{
    damageEnemiesAround(unit, getLibrary<DamageOnDeathAbilityLibItem>(unit, logic), logic);
}

} // namespace mq::battle

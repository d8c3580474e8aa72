/*
 * Drives three unit abilities from one kind of countdown, which lives in the state object passed
 * in, so the ability objects hold no data. An update takes the elapsed time off the timer and acts
 * once it is at or below zero. One ability then sets health to zero and leaves the timer spent;
 * the other two wind it up again themselves.
 */
#include "game/logicServer/abilities/TimerAbilities.h"

#include "game/logicServer/GameLogic.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/logicServer/state/UnitAbilityStates.h"

#include <algorithm>

namespace mq::battle {

namespace {

constexpr double MIN_BLEED_PER_TICK = 5;
constexpr double BLEED_PERIOD_GROWTH = 1.1;

/// Winds the timer up on first use, counts it down and returns whether it has run out.
bool countDown(CooldownState& state, double length, double dt)
{
    // The call that winds the timer also counts: length 100 and dt 30 leave 70 at once.
    if (!std::exchange(state.isCooldownSet, true))
        state.cooldownLeft = length;
    state.cooldownLeft -= dt;
    return state.cooldownLeft <= 0;
}

bool isPositiveAndFinite(double value)
{
    // A subnormal number would not grow when multiplied by 1.1 either.
    return std::isnormal(value) && value > 0;
}

// Grows the period at least once, even if a tick is already big enough. Period 1 at rate 4 gives
// 4.4, 4.84, then 5.324, so it returns 1.331. A rate of zero would loop forever, so callers check
// both arguments first.
double stretchBleedPeriod(double period, double rate)
{
    do
        period *= BLEED_PERIOD_GROWTH;
    while (period * rate < MIN_BLEED_PER_TICK);
    return period;
}

} // namespace

void SuicideAbility::update(double dt, Unit& unit, AbilityState& state, GameLogic& logic) const
{
    if (unit.isStunnedOrDeploying())
        return;
    if (countDown(static_cast<SuicideState&>(state), getLibrary<SuicideAbilityLibItem>(unit, logic).delay, dt))
        unit.health = 0;
}

void BleedOutAbility::update(double dt, Unit& unit, AbilityState& abilityState, GameLogic& logic) const
{
    if (unit.deployLeft > 0)
        return;
    auto& state = static_cast<BleedOutState&>(abilityState);
    const double fullHealth = logic.getStatAtLevel(logic.libByUnit(unit).health, unit.level);
    const double rate = fullHealth / getLibrary<BleedOutAbilityLibItem>(unit, logic).lifetime;
    const double period = state.isCooldownSet ? state.bleedOutPeriod : logic.balance().bleedOutPeriod;
    if (!isPositiveAndFinite(rate) || !isPositiveAndFinite(period))
        return;
    // Must come before countDown(), which sets the flag tested here; later updates reuse the
    // stored period.
    if (!state.isCooldownSet)
        state.bleedOutPeriod = stretchBleedPeriod(period, rate);

    if (countDown(state, state.bleedOutPeriod, dt)) {
        // With a loss of 5.5, 5 points go and the next wait is period / (1 + 0.5 / 5.5), about
        // 0.917 of the period. Adding it keeps any overshoot of this tick.
        const double loss = state.bleedOutPeriod * rate;
        const int wholeLoss = trunc32(loss);
        unit.health -= wholeLoss;
        // The next tick comes sooner, to make up for the fraction dropped.
        state.cooldownLeft += state.bleedOutPeriod / (1 + (loss - wholeLoss) / loss);
    }
}

void ManaRegenAbility::update(double dt, Unit& unit, AbilityState& abilityState, GameLogic& logic) const
{
    if (unit.isStunnedOrDeploying())
        return;
    const auto& item = getLibrary<ManaRegenAbilityLibItem>(unit, logic);
    auto& state = static_cast<ManaRegenState&>(abilityState);
    if (countDown(state, item.cooldown, dt)) {
        // Assigned, not added, so overshoot is dropped: cooldown 100 in steps of 30 pays every
        // 120.
        state.cooldownLeft = item.cooldown;
        PlayerData& owner = logic.gameState->requirePlayer(unit.owner);
        owner.mana = std::min(owner.mana + item.amount, logic.balance().maxMana);
    }
}

} // namespace mq::battle

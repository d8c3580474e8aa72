#pragma once

#include "game/logicServer/abilities/AbilityFactory.h"
#include "game/logicServer/state/AbilityState.h"
#include "platform/core/Numbers.h"

namespace mq::battle {

/// A unit's progress in targeting, walking and its current swing. Times are in milliseconds.
struct AttackState : AbilityStateOf<AttackState, AbilityFactory::ATTACK> {
    /// How long the unit has been without its target in range.
    double runTime = 0;
    /// The next hit falls at once and is multiplied by `runDamageMulti`.
    bool damageIsCharged = false;
    bool hasMoved = false;
    /// The point last steered for, after routing over the bridges.
    double moveTargetX = NaN;
    double moveTargetY = NaN;
    /// The id of the target unit; -1 for none.
    double agroTarget = -1;
    /// A swing is in progress while this is above 0.
    double attackLeft = 0;
    /// The swing has dealt its damage, or lost it to a stun or a change of target.
    bool attackDamageDone = false;
    bool isAttackWeightGained = false;
    double lastTarget = -1;
    double consecutiveTargetHits = 0;
    bool updateTargetsAfterAttack = false;
    /// What is left of the first-attack delay.
    double attackDelay = 0;

    void describe(FieldTable& table) override;
};

/// A timer that is wound up in its unit's first active step.
struct CooldownState : AbilityState {
    double cooldownLeft = NaN;
    bool isCooldownSet = false;

    using AbilityState::AbilityState;
    void describe(FieldTable& table) override;

    CooldownState(const CooldownState&) = default;

protected:
    /// See AbilityState.
    CooldownState& operator=(const CooldownState&) = default;
};

struct ManaRegenState : AbilityStateOf<ManaRegenState, AbilityFactory::MANA_REGEN, CooldownState> {};
struct SuicideState : AbilityStateOf<SuicideState, AbilityFactory::SUICIDE, CooldownState> {};

struct SummonState : AbilityStateOf<SummonState, AbilityFactory::SUMMON, CooldownState> {
    /// Counts groups, not units.
    double totalSummoned = NaN;

    SummonState() { cooldownLeft = 0; }
    void describe(FieldTable& table) override;
};

struct BleedOutState : AbilityStateOf<BleedOutState, AbilityFactory::BLEED_OUT, CooldownState> {
    double bleedOutPeriod = NaN;

    void describe(FieldTable& table) override;
};

/// A spell that strikes `count` more times, the next time in `delay` milliseconds.
struct RepeatingStrikeState : AbilityState {
    double delay = 0;
    double count = NaN;
    bool inited = false;

    using AbilityState::AbilityState;
    void describe(FieldTable& table) override;

    RepeatingStrikeState(const RepeatingStrikeState&) = default;

protected:
    /// See AbilityState.
    RepeatingStrikeState& operator=(const RepeatingStrikeState&) = default;
};

struct DamageState : AbilityStateOf<DamageState, AbilityFactory::DAMAGE, RepeatingStrikeState> {};
struct HasteState : AbilityStateOf<HasteState, AbilityFactory::HASTE, RepeatingStrikeState> {};
struct SlowState : AbilityStateOf<SlowState, AbilityFactory::SLOW, RepeatingStrikeState> {};

struct DistantDamageState : AbilityStateOf<DistantDamageState, AbilityFactory::DISTANT_DAMAGE> {
    /// What is left of the flight from the owner's main tower.
    double delay = 0;
    bool inited = false;

    void describe(FieldTable& table) override;
};

} // namespace mq::battle

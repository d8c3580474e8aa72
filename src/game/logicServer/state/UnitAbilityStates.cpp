/*
 * Lists the fields of the ability states for a field table, keyed by name. Each describe() first
 * runs that of its base, so a table gets the inherited fields and then the state's own. A base
 * call left out would drop the inherited fields, such as the cooldown of a summon.
 */
#include "game/logicServer/state/UnitAbilityStates.h"

#include "game/logicServer/FieldTable.h"

namespace mq::battle {

void AttackState::describe(FieldTable& table)
{
    AbilityState::describe(table);
    table("runTime", runTime);
    table("damageIsCharged", damageIsCharged);
    table("hasMoved", hasMoved);
    table("moveTargetX", moveTargetX);
    table("moveTargetY", moveTargetY);
    table("agroTarget", agroTarget);
    table("attackLeft", attackLeft);
    table("attackDamageDone", attackDamageDone);
    table("isAttackWeightGained", isAttackWeightGained);
    table("lastTarget", lastTarget);
    table("consecutiveTargetHits", consecutiveTargetHits);
    table("updateTargetsAfterAttack", updateTargetsAfterAttack);
    table("attackDelay", attackDelay);
}

void CooldownState::describe(FieldTable& table)
{
    AbilityState::describe(table);
    table("cooldownLeft", cooldownLeft);
    table("isCooldownSet", isCooldownSet);
}

void SummonState::describe(FieldTable& table)
{
    CooldownState::describe(table);
    table("totalSummoned", totalSummoned);
}

void BleedOutState::describe(FieldTable& table)
{
    CooldownState::describe(table);
    table("bleedOutPeriod", bleedOutPeriod);
}

// DamageState, HasteState and SlowState declare neither fields nor a describe() of their own, so
// this one serves them too.
void RepeatingStrikeState::describe(FieldTable& table)
{
    AbilityState::describe(table);
    table("delay", delay);
    table("count", count);
    table("inited", inited);
}

void DistantDamageState::describe(FieldTable& table)
{
    AbilityState::describe(table);
    table("delay", delay);
    table("inited", inited);
}

} // namespace mq::battle

/*
 * Binds the keys of an attack record to the fields of the item; BaseAbilityLibItem::load runs the
 * binding. Two keys hold objects keyed by unit type and go through describeTypeTable, the others
 * bind straight to a field.
 */
#include "game/logicServer/lib/AttackAbilityLibItem.h"

#include "game/logicServer/FieldTable.h"

namespace mq::battle {

void AttackAbilityLibItem::describe(FieldTable& table)
{
    // UnitLibItem::loadAbilities puts an `id` into the record, and no line below takes that key,
    // so unlisted keys have to be let through.
    table.ignoreOtherKeys();
    // In both type tables a type left out becomes 0. An `agroTypes` with only "building": 1 makes
    // the unit choose nothing but buildings; in `damageToTypeMulti` a missing type gets the factor
    // 0, not 1.
    describeTypeTable(table, "agroTypes", agroTypes);
    describeTypeTable(table, "damageToTypeMulti", damageToTypeMulti);
    table("canTargetFlying", canTargetFlying);
    table("agroPriority", agroPriority);
    table("agroRadius", agroRadius);
    table("range", range);
    table("minRange", minRange);
    table("center2CenterRadius", center2CenterRadius);
    table("dontRetargetOnDamage", dontRetargetOnDamage);
    table("untargetableWhileIdle", untargetableWhileIdle);
    table("speedClass", speedClass);
    table("canJump", canJump);
    table("runMoveTimeNeeded", runMoveTimeNeeded);
    table("runSpeedMulti", runSpeedMulti);
    table("runDamageMulti", runDamageMulti);
    table("firstAttackDelay", firstAttackDelay);
    table("attackDuration", attackDuration);
    table("attackPoint", attackPoint);
    table("attackWeightMultiplier", attackWeightMultiplier);
    table("damage", damage);
    table("consecutiveHitBonus", consecutiveHitBonus);
    table("maxConsecutiveStacks", maxConsecutiveStacks);
    table("slowDuration", slowDuration);
    table("splashRadius", splashRadius);
    table("splashFromCenter", splashFromCenter);
    table("isRanged", isRanged);
    table("projectileSpeed", projectileSpeed);
    table("homingProjectile", homingProjectile);
}

} // namespace mq::battle

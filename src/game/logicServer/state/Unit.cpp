#include "game/logicServer/state/Unit.h"

#include "game/logicServer/FieldTable.h"

namespace mq::battle {

void Unit::setStrength(double newLevel, double fullHealth)
{
    level = newLevel;
    health = fullHealth;
    virtualHealth = fullHealth;
}

Ref<Unit> Unit::clone() const
{
    Ref<Unit> copy = create<Unit>(*this);
    for (Ref<AbilityState>& state : copy->abilities)
        state = state->clone();
    return copy;
}

void Unit::copyFrom(const Unit& other)
{
    // Nearly always a unit of the same kind, whose states are of the same classes: then nothing but the states' own
    // fields and the numbers need copying, and no reference changes hands.
    if (!copyStatesInPlace(abilities, other.abilities)) {
        copyWithOwnStates(*this, other);
        return;
    }
    static_cast<UnitFields&>(*this) = other;
    if (!isSamePlayer(owner, other.owner))
        owner = other.owner;
}

Value Unit::toJSON() const
{
    return FieldTable::write(*this);
}

void Unit::describe(FieldTable& table)
{
    Dot::describe(table);
    table("health", health);
    table("virtualHealth", virtualHealth);
    table("owner", owner);
    table("id", id);
    table("libId", libId);
    table("isInObstacle", isInObstacle);
    table("targetX", targetX);
    table("targetY", targetY);
    table("abilities", abilities);
    table("stunLeft", stunLeft);
    table("slowLeft", slowLeft);
    table("hasteLeft", hasteLeft);
    table("noclipLeft", noclipLeft);
    table("deployLeft", deployLeft);
    table("invulnerabilityLeft", invulnerabilityLeft);
    table("collisionWeight", collisionWeight);
    table("level", level);
    table("isUntargetable", isUntargetable);
    table("lastDamageStamp", lastDamageStamp);
    table("isHeavy", isHeavy);
    table("isNudged", isNudged);
}

} // namespace mq::battle

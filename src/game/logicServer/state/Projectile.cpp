/*
 * Hands a projectile's fields to a field table by name, after those of its base; a field added to
 * the struct stays out of the table until it is listed.
 */
#include "game/logicServer/state/Projectile.h"

#include "game/logicServer/FieldTable.h"

namespace mq::battle {

void Projectile::describe(FieldTable& table)
{
    Dot::describe(table);
    table("id", id);
    table("target", target);
    table("targetX", targetX);
    table("targetY", targetY);
    table("collidable", collidable);
    table("isHoming", isHoming);
    table("speed", speed);
    table("damage", damage);
    table("attackLibId", attackLibId);
    table("sourceUnitLibId", sourceUnitLibId);
    table("owner", owner);
    table("slowDuration", slowDuration);
    table("skipUpdate", skipUpdate);
}

} // namespace mq::battle

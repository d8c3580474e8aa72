/*
 * Pulls a point onto grid lines counted from an offset, and lists the grid's four numbers for a
 * field table.
 */
#include "game/logicServer/field/SnappingController.h"

#include "game/logicServer/FieldTable.h"

namespace mq::battle {

void SnappingController::snap(Dot& point) const
{
    // `fmod` keeps the sign of the distance, so both sides move toward the offset: with step 10
    // and offset 5, 27 becomes 25 and -18 becomes -15.
    point.x -= std::fmod(point.x - offsetX, stepX);
    point.y -= std::fmod(point.y - offsetY, stepY);
}

void SnappingController::describe(FieldTable& table)
{
    table("stepX", stepX);
    table("stepY", stepY);
    table("offsetX", offsetX);
    table("offsetY", offsetY);
}

} // namespace mq::battle

/*
 * Fills a speed class from its record, keeping the whole record in `data` for keys that describe
 * does not bind.
 */
#include "game/logicServer/lib/SpeedClassLibrary.h"

#include "game/logicServer/FieldTable.h"

namespace mq::battle {

void SpeedClassLibItem::load(const Value& record)
{
    data = record;
    FieldTable::read(record, *this);
}

void SpeedClassLibItem::describe(FieldTable& table)
{
    table.ignoreOtherKeys();
    table("id", id);
    table("speed", speed);
    table("title", title);
}

} // namespace mq::battle

/*
 * Fills a card kind from its record. ItemLibrary::loadData creates the item and calls load, which
 * keeps the record and binds its keys through describe.
 */
#include "game/logicServer/lib/CardLibrary.h"

#include "game/logicServer/FieldTable.h"
#include "game/logicServer/lib/AbilityLibItems.h"

namespace mq::battle {

void CardLibItem::load(const Value& record)
{
    data = record;
    FieldTable::read(record, *this);
}

void CardLibItem::describe(FieldTable& table)
{
    // Keys without a field are passed over here and stay readable in `data`.
    table.ignoreOtherKeys();
    table("id", id);
    table("unitId", unitId);
    table("mana", mana);
    table("rarity", rarity);
    table("deployTime", deployTime);
    table("title", title);
    table("description", description);
    table("stats", stats);
    table("spawnUnitLevel", spawnUnitLevel);
    table("isDebug", isDebug);
    table.input("grid", [&](const Value& points) { grid = parseGrid(points); });
}

} // namespace mq::battle

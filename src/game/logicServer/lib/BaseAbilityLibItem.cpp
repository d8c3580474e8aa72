/*
 * Loads an ability record by keeping it whole and then letting the virtual describe of the item's
 * class pick out the fields.
 */
#include "game/logicServer/lib/BaseAbilityLibItem.h"

#include "game/logicServer/FieldTable.h"

namespace mq::battle {

void BaseAbilityLibItem::load(const Value& record)
{
    data = record;
    FieldTable::read(record, *this);
}

void BaseAbilityLibItem::describe(FieldTable& table)
{
    // `id` is const and set by the constructor, so it can be written out but not read in.
    table.output("id", id);
}

void BaseAbilityLibItem::describeTypeTable(FieldTable& table, std::string_view key, TypeTable& field)
{
    table.input(key, [&](const Value& value) { field = UnitTypeLibrary::parseAgroTypes(value); });
}

} // namespace mq::battle

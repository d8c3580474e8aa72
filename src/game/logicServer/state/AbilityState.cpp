/*
 * Makes an ability state in two steps: the factory picks the class by `libId`, then the virtual
 * parse() fills the fields in.
 */
#include "game/logicServer/state/AbilityState.h"

#include "game/logicServer/FieldTable.h"
#include "game/logicServer/abilities/AbilityFactory.h"

namespace mq::battle {

Ref<AbilityState> AbilityState::createFor(const Value& record)
{
    Ref<AbilityState> state = AbilityFactory::getAbilityStateById(record["libId"].toNumber());
    state->parse(record);
    return state;
}

void AbilityState::parse(const Value& record)
{
    FieldTable::read(record, *this);
}

Value AbilityState::toJSON() const
{
    return FieldTable::write(*this);
}

void AbilityState::describe(FieldTable& table)
{
    // Output only: the id is const and has already chosen the class.
    table.output("libId", libId);
}

} // namespace mq::battle

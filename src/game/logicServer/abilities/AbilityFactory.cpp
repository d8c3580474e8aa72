/*
 * Turns a numeric ability id into fresh objects: a library item or a state for a unit's ability,
 * or a state for a player's. Unit ids go through one table whose rows hold an id and two creating
 * functions, so both lookups know the same ids. Player ids are a separate numbering, compared one
 * by one.
 */
#include "game/logicServer/abilities/AbilityFactory.h"

#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/logicServer/lib/AttackAbilityLibItem.h"
#include "game/logicServer/state/PlayerAbilityStates.h"
#include "game/logicServer/state/UnitAbilityStates.h"
#include "platform/core/Error.h"

namespace mq::battle {

namespace {

struct UnitAbilityKind {
    int id;
    Ref<BaseAbilityLibItem> (*createItem)();
    Ref<AbilityState> (*createState)();
};

// Builds a row at compile time: the lambdas capture nothing, so they convert to plain function
// pointers.
template <class Item, class State = AbilityState> constexpr UnitAbilityKind kindOf()
{
    return {Item::ID, []() -> Ref<BaseAbilityLibItem> { return create<Item>(); },
            []() -> Ref<AbilityState> {
                // The shared state class has to be told its id; a state class of its own is
                // created without arguments.
                if constexpr (std::is_same_v<State, AbilityState>)
                    return create<AbilityState>(Item::ID);
                else
                    return create<State>();
            }};
}

// Searched by id, not indexed, so the order of rows is free. Of two rows with one id, the first
// would win.
constexpr UnitAbilityKind UNIT_ABILITY_KINDS[] = {
    kindOf<AttackAbilityLibItem, AttackState>(),
    kindOf<SummonAbilityLibItem, SummonState>(),
    kindOf<BleedOutAbilityLibItem, BleedOutState>(),
    kindOf<StunAbilityLibItem>(),
    kindOf<DamageAbilityLibItem, DamageState>(),
    kindOf<HasteAbilityLibItem, HasteState>(),
    kindOf<SlowAbilityLibItem, SlowState>(),
    kindOf<ManaRegenAbilityLibItem, ManaRegenState>(),
    kindOf<SummonOnDeathAbilityLibItem>(),
    kindOf<TargetedDamageAbilityLibItem>(),
    kindOf<SuicideAbilityLibItem, SuicideState>(),
    kindOf<DamageOnDeathAbilityLibItem>(),
    kindOf<DistantDamageAbilityLibItem, DistantDamageState>(),
    kindOf<CloneAbilityLibItem>(),
};

const UnitAbilityKind& unitAbilityKind(double id)
{
    for (const UnitAbilityKind& kind : UNIT_ABILITY_KINDS) {
        // The id comes as a double: 4 matches a row, while 4.5 or NaN matches none and ends in the
        // throw.
        if (kind.id == id)
            return kind;
    }
    throw Error("Unknown ability id=" + numberToString(id));
}

} // namespace

Ref<BaseAbilityLibItem> AbilityFactory::getLibById(double id)
{
    return unitAbilityKind(id).createItem();
}

Ref<AbilityState> AbilityFactory::getAbilityStateById(double id)
{
    return unitAbilityKind(id).createState();
}

// The numbers overlap with the unit ids: 1 is P_CREATE_IMMORTALS here but ATTACK for a unit.
Ref<PlayerAbilityState> AbilityFactory::getPlayerAbilityStateById(double id)
{
    if (id == P_CREATE_IMMORTALS)
        return create<CreateImmortalsState>();
    if (id == P_MANA_RETALIATION)
        return create<ManaRetaliationState>();
    if (id == P_UNIT_PUNISHMENT)
        return create<UnitPunishmentState>();
    if (id == P_KILL_ALL)
        return create<KillAllState>();
    if (id == P_CUSTOM_MANAREGEN)
        return create<CustomManaregenState>();
    throw Error("Unknown player ability id=" + numberToString(id));
}

} // namespace mq::battle

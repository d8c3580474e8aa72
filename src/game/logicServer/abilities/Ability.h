#pragma once

#include "game/logicServer/GameLogic.h"

namespace mq::battle {

/// The rules of one kind of unit ability. One object serves all units of all battles, so it holds nothing: what must
/// last is in the unit's state of the ability, whose class the ability id decides.
class Ability {
public:
    virtual void update(double /*dt*/, Unit&, AbilityState&, GameLogic&) const {}
    /// The unit is about to be removed, dead.
    virtual void onDeath(Unit&, GameLogic&) const {}
    /// Also called when invulnerability kept the damage off. `attackerKind` is null when no unit attacked.
    virtual void onAttacked(double /*damage*/, const UnitLibItem* /*attackerKind*/, Unit&, AbilityState&,
                            GameLogic&) const
    {
    }
};

/// The one object of a class of rules.
template <class Logic> inline constexpr Logic sharedLogic{};

/// The library item of that class of the unit's kind. Throws when the kind lacks the ability.
template <class Item> const Item& getLibrary(const Unit& unit, const GameLogic& logic)
{
    return logic.libByUnit(unit).requireAbility<Item>();
}

const Ability& abilityLogicByLibId(int libId);

} // namespace mq::battle

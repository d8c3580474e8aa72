#pragma once

#include "game/logicServer/lib/AttackAbilityLibItem.h"
#include "game/logicServer/lib/BattleLibs.h"
#include "game/logicServer/state/PlayerData.h"
#include "game/logicServer/state/UnitAbilityStates.h"

namespace mq::vec {
class Graphics;
}

namespace mq::game {

struct ArenaLibItem;
class ViewPort;

/// What the battle views look up about a unit. An ability is named by the class of its item or state, and the answer
/// is empty for a null unit and for one without that ability:
///
///     const auto* strike = AnimUtil::getAbilityLib<battle::DistantDamageAbilityLibItem>(unit);
struct AnimUtil {
    /// The libraries of the battle on show; the lookups of items throw until it is set.
    static inline battle::BattleLibs gameLibs;

    static const battle::UnitLibItem& unitLib(const battle::Unit& unit) { return gameLibs.unit->require(unit.libId); }
    /// The kind as the client knows it, for the sizes that must fit the client's art: a replay brings libraries of its
    /// own, which serve only for a kind that the client lacks.
    static const battle::UnitLibItem& artLib(double unitLibId);

    template <class Item> static const Item* getAbilityLibById(double unitLibId)
    {
        return gameLibs.unit->require(unitLibId).ability<Item>();
    }
    template <class Item> static const Item* getAbilityLib(const battle::Unit* unit)
    {
        return unit ? getAbilityLibById<Item>(unit->libId) : nullptr;
    }
    static Ref<battle::BaseAbilityLibItem> abilityLib(const battle::Unit& unit, const battle::AbilityState& ability)
    {
        return gameLibs.unit->getAbility(unit.libId, ability.libId);
    }
    static const battle::AttackAbilityLibItem* attackAbilityLib(const battle::Unit* unit)
    {
        return getAbilityLib<battle::AttackAbilityLibItem>(unit);
    }

    template <class State> static Ref<State> getAbilityState(const battle::Unit* unit)
    {
        return unit ? battle::findAbilityState<State>(unit->abilities) : nullptr;
    }
    static Ref<battle::AttackState> attackState(const battle::Unit* unit)
    {
        return getAbilityState<battle::AttackState>(unit);
    }
    /// The state of one of a player's abilities.
    template <class State> static Ref<State> getImbility(const battle::PlayerData& player)
    {
        return battle::findAbilityState<State>(player.abilities);
    }

    /// The unit belongs to the player whose view this is.
    static bool isOwn(std::string_view owner);
    /// "blue" for that player, "red" for anybody else.
    static const char* colorByOwner(std::string_view owner);

    /// The ellipse that a radius in field units makes in the view, grown by `extra` view units.
    static void drawRadius(vec::Graphics& graphics, double radius, const ViewPort& viewPort, Point center = {},
                           double extra = 0);
    /// Two such ellipses, which a fill shows as a ring.
    static void drawRadiusWithHole(vec::Graphics& graphics, double radius, double holeRadius, const ViewPort& viewPort,
                                   Point center = {}, double extra = 0);

    /// The arena of a state's `arenaId`; the tutorial's when that names none.
    static Ref<ArenaLibItem> getArena(double arenaId);
};

} // namespace mq::game

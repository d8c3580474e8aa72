#pragma once

#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/logicServer/lib/AttackAbilityLibItem.h"
#include "game/logicServer/lib/UnitLibrary.h"
#include "game/screens/cardInfo/statsItems/BaseStatsItem.h"

namespace mq::game {
using StatsRows = std::vector<Ref<BaseStatsItem>>;
}

/// Makes stat rows and keeps the free ones for the next card, and holds the look-ups that the rows share.
namespace mq::game::CardStatsFactory {

/// The loaded rows that the card's library item lists, in its order.
StatsRows getPlayerCardStats(bool readOnly, const Ref<CardData>& card);
/// The six loaded rows of the unit that the card summons; none when it summons none.
StatsRows getSummonStats(bool readOnly, const Ref<CardData>& card);
/// A free or a new row, still to be loaded. An id without a row class gives a plain one.
Ref<BaseStatsItem> getPlayerCardStat(int id);
/// Takes rows back, off the screen and out of summon style. The list is left empty.
void backCardStats(StatsRows& rows);
void backCardStat(const Ref<BaseStatsItem>& row);

int getStatAtLevel(double value, double level);

/// The unit's first ability of that class, or null.
template <class Item> const Item* getAbility(const battle::UnitLibItem& unit)
{
    for (const auto& ability : unit.abilities) {
        if (const auto* item = dynamic_cast<const Item*>(ability.get()))
            return item;
    }
    return nullptr;
}

inline const battle::AttackAbilityLibItem* getAttackAbility(const battle::UnitLibItem& unit)
{
    return getAbility<battle::AttackAbilityLibItem>(unit);
}

inline const battle::SummonAbilityLibItem* getSummonAbility(const battle::UnitLibItem& unit)
{
    return getAbility<battle::SummonAbilityLibItem>(unit);
}

/// A unit that a card's unit brings, while it lives or as it dies.
struct Summon {
    /// Empty when there is none.
    Ref<battle::UnitLibItem> unit;
    const battle::BaseAbilityLibItem* ability = nullptr;
};

Summon findSummon(const CardData& card);

} // namespace mq::game::CardStatsFactory

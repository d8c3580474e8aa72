/*
 * Derives the levels for a card's stat values from the card's level and its library data, with the
 * card's own level as the fallback.
 */
#include "game/screens/cardInfo/statsItems/UnitLevels.h"

#include "game/data/CardData.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/logicServer/lib/CardLibrary.h"

#include <cmath>

namespace mq::game {

UnitLevels UnitLevels::ofCard(const CardData& card)
{
    return {.unitLevel = card.level.value()};
}

UnitLevels UnitLevels::ofPlacedUnit(const CardData& card)
{
    const double spawnLevel = card.lib->spawnUnitLevel;
    // A spawn level of zero, below zero or NaN fails this test and leaves the card's own level.
    return spawnLevel > 0 ? UnitLevels{card.level.value() + spawnLevel, spawnLevel} : ofCard(card);
}

UnitLevels UnitLevels::ofSummonedUnit(const CardData& card, const battle::BaseAbilityLibItem* ability)
{
    const auto* summon = dynamic_cast<const battle::SummonAbilityLibItem*>(ability);
    // A null ability or one of another kind makes the cast null, and a NaN delta also means the
    // card's own level.
    if (!summon || std::isnan(summon->levelDelta))
        return ofCard(card);
    // With card level 5 and a delta of 2 the unit is shown at 7; a preview assumes card level 1
    // and gives 3.
    return {card.level.value() + summon->levelDelta, summon->levelDelta + 1};
}

} // namespace mq::game

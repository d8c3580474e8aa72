#pragma once

namespace mq::battle {
class BaseAbilityLibItem;
}

namespace mq::game {

class CardData;

/// The levels at which the values of a card's unit are shown.
struct UnitLevels {
    /// The card's own level, whatever it places.
    static UnitLevels ofCard(const CardData& card);
    static UnitLevels ofPlacedUnit(const CardData& card);
    /// `ability` is the summon or summon-on-death ability that brings the unit.
    static UnitLevels ofSummonedUnit(const CardData& card, const battle::BaseAbilityLibItem* ability);

    /// After the card's next upgrade.
    double bonusUnitLevel() const { return unitLevel + 1; }

    double unitLevel = 1;
    /// For previews, which ignore what the player has reached.
    double defaultLevel = 1;
};

} // namespace mq::game

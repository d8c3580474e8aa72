#pragma once

#include "game/screens/cardInfo/statsItems/BaseStatsItem.h"

#include <string>

namespace mq::game {

/// The steps that the rows of StatsItems.h share. A row whose unit lacks what it reads is left without a value.
class CardStatsItem : public BaseStatsItem {
public:
    /// `icon` is a name in the "imgs" folder, without its ending.
    CardStatsItem(int id, std::string icon, std::string titleKey);

    void load(const Ref<CardData>& card, bool readOnly) final;

protected:
    void init() override;
    /// Fills the value and the bonus, which start empty. `unit` is the summoned one in summon style.
    virtual void show(const CardData& card, const battle::UnitLibItem& unit) = 0;

    double shownLevel(const UnitLevels& levels) const { return _readOnly ? levels.defaultLevel : levels.unitLevel; }

    void showText(std::string_view key);
    void showSeconds(const std::string& seconds);
    void showBonus(int gain);
    /// The bonus, and a place in the upgrade show, when an upgrade is on offer.
    void offerGain(int gain);
    /// A value that grows by the level formula from `base` at level 1.
    void showGrowing(double base, const UnitLevels& levels);
    /// What a tower's value has gained with the player's latest level.
    void showLevelUp(double base);
    static int gainAfter(double base, double level);

private:
    std::string _icon;
    std::string _titleKey;
    bool _readOnly = false;
    bool _offersUpgrade = false;
};

} // namespace mq::game

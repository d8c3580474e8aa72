/*
 * Runs the common course of loading a row and offers the helpers with which subclasses write
 * values and bonuses. load lets the base class choose unit and levels, notes whether an upgrade is
 * on offer, empties the labels, calls the subclass's show and lays the row out again. The level
 * helpers all go through getStatAtLevel, so values and gains are whole numbers from one formula.
 */
#include "game/screens/cardInfo/statsItems/CardStatsItem.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "frameworks/gpu/TextureManager.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/screens/cardInfo/statsItems/CardStatsFactory.h"
#include "platform/core/ScopeExit.h"

namespace mq::game {

CardStatsItem::CardStatsItem(int id, std::string icon, std::string titleKey)
    : BaseStatsItem(id), _icon(std::move(icon)), _titleKey(std::move(titleKey))
{
}

void CardStatsItem::init()
{
    BaseStatsItem::init();
    abilityImg->setTexture(GameSYS::textureManager->getTexture("imgs/" + _icon + ".png"));
    abilityImg->readjustSize();
    titleTF->setText(AppSYS::locale->text(_titleKey));
}

void CardStatsItem::load(const Ref<CardData>& card, bool readOnly)
{
    // Goes first, since it sets _unitLib and _levels and clears the _upgradeable flag that
    // offerGain may set again.
    BaseStatsItem::load(card, readOnly);
    _readOnly = readOnly;
    _offersUpgrade = !readOnly && card->isReadyForUpgrade();
    // Emptied first for a stat that shows no value, but drawn only once it is set: a row loaded again with the text it
    // has keeps its picture.
    valueTF->lockValidation();
    {
        // Unlocks at the end of the inner block, even if show throws, and so before the layout
        // places the bonus beside the value.
        const ScopeExit unlock([this] { valueTF->unlockValidation(); });
        valueTF->setText("");
        setBonusVisible(false);
        if (_unitLib)
            show(*card, *_unitLib);
    }
    updateContentPosition();
}

void CardStatsItem::showText(std::string_view key)
{
    valueTF->setText(AppSYS::locale->text(key));
}

void CardStatsItem::showSeconds(const std::string& seconds)
{
    valueTF->setText(AppSYS::locale->text("time.second", {{"value", seconds}}));
}

void CardStatsItem::showBonus(int gain)
{
    bonusTF->setText("+" + std::to_string(gain));
    setBonusVisible(true);
}

void CardStatsItem::offerGain(int gain)
{
    if (!_offersUpgrade)
        return;
    showBonus(gain);
    _upgradeable = true;
}

// The gain counts from unitLevel although a preview shows defaultLevel. The two cannot disagree on
// screen, because offerGain does nothing in a preview.
void CardStatsItem::showGrowing(double base, const UnitLevels& levels)
{
    valueTF->setText(std::to_string(CardStatsFactory::getStatAtLevel(base, shownLevel(levels))));
    offerGain(gainAfter(base, levels.unitLevel));
}

void CardStatsItem::showLevelUp(double base)
{
    // The player's level has already risen. At level 5 the row shows the value of level 4 and, as
    // bonus, the step from 4 to 5.
    const double previousLevel = Player::instance()->level.level.value() - 1;
    valueTF->setText(std::to_string(CardStatsFactory::getStatAtLevel(base, previousLevel)));
    showBonus(gainAfter(base, previousLevel));
}

// Subtracts the two whole numbers a player would see, so value and bonus add up: 110 now and 121
// at the next level give 11.
int CardStatsItem::gainAfter(double base, double level)
{
    const double next = CardStatsFactory::getStatAtLevel(base, level + 1);
    return trunc32(next - CardStatsFactory::getStatAtLevel(base, level));
}

} // namespace mq::game

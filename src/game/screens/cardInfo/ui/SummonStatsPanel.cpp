/*
 * Loads the stat rows of the unit that a card summons and fits a header and background around
 * them. The layout comes last in load, as it measures both the rows and the texts.
 */
#include "game/screens/cardInfo/ui/SummonStatsPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/data/CardData.h"
#include "game/gfx/Textures.h"
#include "game/screens/ScreenLabels.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void SummonStatsPanel::init()
{
    _bg = addChild(create<gpu::Image>(GameSYS::textures->bg.battle_01_dialog_02()));
    DesignHelper::centerGrid(_bg);
    _title = ScreenLabels().add(*this, "", 42);
    _level = ScreenLabels().add(*this, "", 42);
    _levelBonus = ScreenLabels().add(*this, "", 42, BaseStatsItem::BONUS_COLOR);
}

bool SummonStatsPanel::load(bool readOnly, const Ref<CardData>& card)
{
    clear();
    const auto summon = CardStatsFactory::findSummon(*card);
    if (!summon.unit)
        return false;

    arrange(CardStatsFactory::getSummonStats(readOnly, card), ITEM_Y_PADDING);
    _title->setText(summon.unit->title);
    _level->setText(AppSYS::locale->text("screens.CardInfo.level") + " " +
                    numberToString(UnitLevels::ofSummonedUnit(*card, summon.ability).unitLevel));
    // Set to blank rather than left alone, or the "+1" of the card loaded before would stay.
    _levelBonus->setText(!readOnly && card->isReadyForUpgrade() ? "+1" : "");
    updateContentPosition();
    return true;
}

void SummonStatsPanel::updateContentPosition()
{
    constexpr int MARGIN = 50;
    constexpr int HEADER_HEIGHT = 140;

    // The rows start at 0, so the header lies above them in negative coordinates. From -140, a
    // height of 140 plus that of the rows puts the bottom edge exactly at baseHeight().
    LayoutUtil::setLayout(_bg, -MARGIN, -HEADER_HEIGHT, baseWidth() + 2 * MARGIN, HEADER_HEIGHT + baseHeight());
    LayoutUtil::moveToSameTop(_title, _bg, 20);
    LayoutUtil::moveBelow(_level, _title);
    LayoutGroup(_title, _level).arrangeToSameCenterX(_bg);
    // Placed after the title and level are centred, so that the bonus does not push them off the
    // middle.
    LayoutUtil::moveRightOf(_levelBonus, _level, 4);
    LayoutUtil::moveToSameCenterY(_levelBonus, _level);
}

} // namespace mq::game

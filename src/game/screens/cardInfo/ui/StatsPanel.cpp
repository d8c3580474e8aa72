/*
 * Fills the grid with a card's rows and ties a pop-up panel to the button of the row marked as
 * troop stat. The panel and its arrow get their places during load, but join the display list only
 * on a click. They leave on a touch of the stage, after a delay or when the rows are cleared, and
 * all three ways run through hideSummonPanel.
 */
#include "game/screens/cardInfo/ui/StatsPanel.h"

#include "frameworks/gpu/StarSYS.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/uiComponents/button/CustomButton.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/Stage.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::StarSYS;

void StatsPanel::init()
{
    _summonStatsPanel = create<SummonStatsPanel>();
    _hintArrow = create<gpu::Image>(GameSYS::textures->bg.hint_01_02());
    DesignHelper::rotateImageV(_hintArrow);
}

void StatsPanel::load(const Ref<CardData>& card, bool readOnly)
{
    constexpr int LINE_GAP = 10;
    clear();
    const StatsRows rows = CardStatsFactory::getPlayerCardStats(readOnly, card);
    // The first row sets the step for all lines; an empty list has no first row to ask, hence the
    // 0.
    arrange(rows, rows.empty() ? 0 : rows.front()->baseHeight() + LINE_GAP);
    for (const auto& row : rows) {
        if (row->isTroopStat && _summonStatsPanel->load(readOnly, card))
            attachSummonPanel(*row);
    }
}

void StatsPanel::prepareRowsAhead(const Ref<CardData>& card, bool readOnly)
{
    StatsRows rows = CardStatsFactory::getPlayerCardStats(readOnly, card);
    for (const auto& row : rows) {
        // Dressed as arrange would do it, so that the labels drawn ahead have the colour that load
        // will want.
        dress(*row);
        gpu::Renderer::instance().reduceLabelsAhead(*row);
    }
    CardStatsFactory::backCardStats(rows);
}

void StatsPanel::clearPanel()
{
    hideSummonPanel();
    _summonStatsPanel->clear();
    StatsGrid::clearPanel();
}

void StatsPanel::attachSummonPanel(BaseStatsItem& troopRow)
{
    showing().on(troopRow.buttonClick, {this, &StatsPanel::showSummonPanel});
    // Both grids are equally wide, so the panel reaches out evenly beyond either column.
    LayoutUtil::moveAbove(_summonStatsPanel, troopRow, 8);
    // The arrow hangs from the panel, so the panel has to be in place first.
    LayoutUtil::moveBelow(_hintArrow, _summonStatsPanel, -5);
    LayoutUtil::moveToSameCenterX(_hintArrow, troopRow.button(), troopRow.x());
}

void StatsPanel::showSummonPanel()
{
    constexpr double OPEN_SECONDS = 5;
    addChild(_summonStatsPanel);
    addChild(_hintArrow);
    // Another click while the panel is open starts the five seconds afresh.
    _autoClose.kill();
    _autoClose = tween::delayedCall(OPEN_SECONDS, {this, &StatsPanel::hideSummonPanel});
    _summonShown.listen(StarSYS::stage, gpu::TOUCH, {this, &StatsPanel::onStageTouch});
}

void StatsPanel::hideSummonPanel()
{
    removeChild(_summonStatsPanel);
    removeChild(_hintArrow);
    _autoClose.kill();
    _summonShown.close();
}

void StatsPanel::onStageTouch(gpu::TouchEvent& event)
{
    if (event.getTouch(StarSYS::stage, gpu::TouchPhase::Began))
        hideSummonPanel();
}

} // namespace mq::game

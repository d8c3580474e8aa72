/*
 * Places stat rows two to a line and reports the size they take up. The rows stay in one list, and
 * setCenterPadding and baseHeight work from it, so both depend on arrange having filled it.
 */
#include "game/screens/cardInfo/ui/StatsGrid.h"

#include "game/GUI/DesignHelper.h"

namespace mq::game {

namespace {

constexpr int COLUMN_STEP = StatsGrid::ITEM_WIDTH + StatsGrid::ITEM_X_PADDING;

} // namespace

void StatsGrid::arrange(StatsRows rows, int lineStep)
{
    _statsItems = std::move(rows);
    for (int index = 0; const auto& row : _statsItems) {
        const int line = index++ / ITEMS_COUNT_IN_ROW;
        dress(*row);
        row->setY(line * lineStep);
        addChild(row);
    }
    setCenterPadding(0);
}

void StatsGrid::dress(BaseStatsItem& row)
{
    row.setTitleColor(BaseStatsItem::PALE_YELLOW, true);
}

void StatsGrid::setCenterPadding(double padding)
{
    // COLUMN_STEP is 500 + 30, so a padding of 20 puts the columns at -20 and 550. Positions are
    // set outright, so repeated calls do not add up.
    for (int index = 0; const auto& row : _statsItems)
        row->setX(index++ % ITEMS_COUNT_IN_ROW == 0 ? -padding : COLUMN_STEP + padding);
}

int StatsGrid::baseWidth() const
{
    return COLUMN_STEP + DesignHelper::ABILITY_ITEMS_BG_WIDTH;
}

int StatsGrid::baseHeight() const
{
    return _statsItems.empty() ? 0 : trunc32(_statsItems.back()->y()) + _statsItems.back()->baseHeight();
}

} // namespace mq::game

/*
 * Shows a list of clans as a column of pooled rows and opens a clan's info when its row is tapped.
 * Each load() first cuts the old taps and returns the old rows, so it can be called again for
 * every new answer.
 */
#include "game/screens/clan/ui/search/ClanSearchResultPanel.h"

#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/data/ClanData.h"
#include "game/module/MainModeManager.h"
#include "game/screens/clan/ui/search/ClanSearchResultItem.h"

namespace mq::game {

using display::StarMouseUtil;

void ClanSearchResultPanel::load(const PlayerController::ClanList& clans)
{
    // Comes before the rows go back, so that a row handed out again no longer reports its taps
    // through the old listener.
    _showing.close();
    // The exchange empties _rows first, so the list never holds a row that is already in the pool.
    for (const auto& row : std::exchange(_rows, {}))
        row->toPool();
    display::TextureCache::suspendAllCaches();
    for (int place = 1; const auto& clan : clans) {
        const auto row = ClanSearchResultItem::pool().pop();
        row->load(clan, place, _labels.layer, _numbersLayer, _labels.cache);
        // Place 1 lands at y = 10, place 2 at 132, place 3 at 254.
        row->setPosition(0, FIRST_ROW_Y + (place - 1) * ROW_STEP);
        // The layers of the first fill are drawn above every row.
        addChildAt(row, 0);
        StarMouseUtil::addClickEventListener(_showing, row, {this, &ClanSearchResultPanel::onRowTap});
        _rows.push_back(row);
        ++place;
    }
    display::TextureCache::resumeAllCaches();
}

void ClanSearchResultPanel::onRowTap(display::StarMouseEvent& event)
{
    for (const auto& row : _rows) {
        // currentTarget is the row that holds the listener, even when the tap hit one of its
        // children.
        if (row.get() == event.currentTarget && row->clanData())
            return MainModeManager::instance()->goToClanInfo(row->clanData()->id);
    }
}

} // namespace mq::game

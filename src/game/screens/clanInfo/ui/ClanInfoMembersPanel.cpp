/*
 * Lists a clan's members as tappable rows in order of rank and rating. load() sorts the members,
 * takes a pooled row for each and passes the finished column to the scroll panel; clearPanel()
 * returns the rows to the pool.
 */
#include "game/screens/clanInfo/ui/ClanInfoMembersPanel.h"

#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/data/ClanData.h"
#include "game/module/MainModeManager.h"

#include <algorithm>

namespace mq::game {

using display::StarMouseUtil;

void ClanInfoMembersPanel::load(const Ref<ClanData>& clan)
{
    clear();
    _clan = clan;
    // Rank outweighs rating: rank 2 with 100 comes before rank 1 with 900. Full ties keep their
    // former order.
    std::ranges::stable_sort(_clan->members, [](const Ref<ClanMember>& a, const Ref<ClanMember>& b) {
        return a->rank != b->rank ? a->rank > b->rank : a->rate > b->rate;
    });

    std::vector<Ref<gpu::DisplayObject>> shown;
    for (const Ref<ClanMember>& member : _clan->members) {
        const Ref<ClanInfoMemberItem> row = ClanInfoMemberItem::POOL.pop();
        // The place is the number of rows so far plus one, so the row must join _rows after this
        // call.
        row->load(member, static_cast<int>(_rows.size()) + 1, _parts.layer, _parts.numbersLayer, _parts.cache);
        StarMouseUtil::addClickEventListener(showing(), row, {this, &ClanInfoMembersPanel::onRowClick});
        _rows.push_back(row);
        shown.push_back(row);
    }
    placeRows(shown);
}

void ClanInfoMembersPanel::clearPanel()
{
    // The pool gets its references before _rows drops its own, so the rows survive for the next
    // load.
    for (const auto& row : _rows)
        ClanInfoMemberItem::POOL.push(row);
    _rows.clear();
    removeRows();
}

void ClanInfoMembersPanel::onRowClick(display::StarMouseEvent& event)
{
    for (const auto& row : _rows) {
        // Compares with the row that holds the listener, so a tap on a label inside it counts too.
        if (row.get() == event.currentTarget)
            return MainModeManager::instance()->gotoPlayerScreen(row->member()->pid);
    }
}

} // namespace mq::game

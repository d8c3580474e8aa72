/*
 * Fills the scroll list with a row for each clan member but the player, and reuses rows between
 * visits. load() takes rows from the pool before it creates new ones, and clear() puts them back
 * without their layers.
 */
#include "game/screens/chooseClanLeader/ui/SearchClanMembersResultPanel.h"

#include "game/data/ClanData.h"
#include "game/data/Player.h"

namespace mq::game {

namespace {

/// What the search panel, the back button and the margins take of the screen's height.
constexpr double SCREEN_LESS_WINDOW = 800;

} // namespace

void SearchClanMembersResultPanel::load(const Ref<ClanData>& clan)
{
    // Returns the rows of an earlier load to the pool, so loading twice doubles nothing.
    clear();
    std::vector<Ref<gpu::DisplayObject>> shown;
    for (const Ref<ClanMember>& member : clan->getMembersWithoutUID(Player::instance()->uid())) {
        Ref<ClanMemberItem> row;
        if (_pool.empty()) {
            row = create<ClanMemberItem>(_parts.cache);
        } else {
            row = std::move(_pool.back());
            _pool.pop_back();
        }
        row->setLayer(_parts.layer, _parts.numbersLayer);
        // The row is not in _rows yet, so the first one gets place 1.
        row->load(member, static_cast<int>(_rows.size()) + 1);
        _rows.push_back(row);
        shown.push_back(row);
    }
    placeRows(shown);
}

void SearchClanMembersResultPanel::clear()
{
    for (auto& row : _rows) {
        // The layers have to go before the move below, which empties this reference.
        row->setLayer();
        _pool.push_back(std::move(row));
    }
    _rows.clear();
    removeRows();
}

double SearchClanMembersResultPanel::scrollWindowHeight() const
{
    return _screenHeight - SCREEN_LESS_WINDOW;
}

} // namespace mq::game

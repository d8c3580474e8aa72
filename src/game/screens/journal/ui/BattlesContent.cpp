/*
 * Matches the items on show to each new list of battles by id, so that an item is built once and
 * reused while its battle stays listed. loadReplays() stores the reversed list, drops the items
 * that are gone, adds the missing ones and then sorts and stacks them all; the steps rely on this
 * order. _shownIds mirrors the ids of _replayItems and has to change together with it. load() is
 * separate: it follows the events that affect the share buttons.
 */
#include "game/screens/journal/ui/BattlesContent.h"

#include "game/data/Player.h"
#include "game/screens/journal/ui/ReplayViewItem.h"

#include <algorithm>

namespace mq::game {

namespace {

constexpr int FIRST_Y = 20;
constexpr int ITEM_GAP = 40;

} // namespace

void BattlesContent::init()
{
    _holder = addChild(create<gpu::Sprite>());
    // Each kind is drawn in one batch for all items.
    _cardLayer = addChild(create<gpu::RenderLayer>("card image"));
    _cardContentLayer = addChild(create<gpu::RenderLayer>("card content layer"));
    _labelLayer = addChild(create<gpu::RenderLayer>("text"));
    _clanIconLayer = addChild(create<gpu::RenderLayer>("clan icon layer"));
}

void BattlesContent::loadReplays(ReplayList list)
{
    std::ranges::reverse(list);
    _list = std::move(list);
    dropGoneItems();
    addNewItems();
    layOut();
}

void BattlesContent::dropGoneItems()
{
    const auto isListed = [&](const std::string& id) {
        return std::ranges::any_of(_list, [&](const auto& entry) { return entry->id == id; });
    };
    std::erase_if(_replayItems, [&](const Ref<ReplayViewItem>& item) {
        if (isListed(item->replay()->id))
            return false;
        // If the id stayed behind, a battle that came back in a later list would be skipped by
        // addNewItems().
        std::erase(_shownIds, item->replay()->id);
        item->removeFromParent(true);
        return true;
    });
}

void BattlesContent::addNewItems()
{
    for (const Ref<ShortReplay>& entry : _list) {
        // A known battle keeps the data its item was first loaded with. As ids are recorded within
        // this loop, an id listed twice also gets one item only.
        if (std::ranges::count(_shownIds, entry->id) > 0)
            continue;
        const auto item = create<ReplayViewItem>(_labelLayer, _cardLayer, _cardContentLayer, _clanIconLayer, _cache);
        item->load(entry);
        _replayItems.push_back(item);
        _shownIds.push_back(entry->id);
        _holder->addChild(item);
    }
}

/// The items are kept from visit to visit, but stand in the order of the latest list, so that a battle that is new
/// since the last visit comes on top.
void BattlesContent::layOut()
{
    // An item's index in the list is its sort key: for the list C, B, A the items A, B, C get 2,
    // 1, 0 and end up as C, B, A. Items without an entry have been dropped before.
    const auto placeInList = [&](const Ref<ReplayViewItem>& item) {
        return std::ranges::find_if(_list, [&](const auto& entry) { return entry->id == item->replay()->id; }) -
               _list.begin();
    };
    std::ranges::stable_sort(_replayItems, {}, placeInList);
    int y = FIRST_Y;
    for (const auto& item : _replayItems) {
        item->setPosition(0, y);
        y += item->baseHeight() + ITEM_GAP;
    }
    // The gap after the last item does not count: two items 300 high stand at 20 and 360, y ends
    // at 700 and the height is 660.
    _height = _replayItems.empty() ? 0 : y - ITEM_GAP;
}

void BattlesContent::load()
{
    PlayerClanData& clan = Player::instance()->clan;
    showing().on(clan.onClanJoined, {this, &BattlesContent::checkVisibleButtons});
    showing().on(clan.onPlayerLeaveClan, {this, &BattlesContent::checkVisibleButtons});
    showing().on(Player::instance()->controller.onShareRepeatBlockChange, {this, &BattlesContent::checkEnabledButtons});
    // The handlers report changes from now on; these two calls catch up with what changed earlier
    // and set up new items.
    checkVisibleButtons();
    checkEnabledButtons();
}

void BattlesContent::checkVisibleButtons()
{
    for (const auto& item : _replayItems)
        item->checkVisibleShareButon();
}

void BattlesContent::checkEnabledButtons()
{
    for (const auto& item : _replayItems)
        item->checkEnabledShareButon();
}

std::vector<Ref<gpu::DisplayObject>> BattlesContent::items() const
{
    return {_replayItems.begin(), _replayItems.end()};
}

} // namespace mq::game

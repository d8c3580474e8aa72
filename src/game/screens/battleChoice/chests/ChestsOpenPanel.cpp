/*
 * Keeps a row of tiles, one for each chest slot from FIRST_SLOT on, in step with the player's
 * chests. The panel hands each view its chest; the view picks one of four cached items by the
 * chest's state, lays the animated figure over it and subscribes to the chest signals. A start, an
 * opening or a finished countdown leads back into setChest(), which empties the tile and fills it
 * again.
 */
#include "game/screens/battleChoice/chests/ChestsOpenPanel.h"

#include "game/data/Player.h"
#include "game/lib/ChestLibrary.h"

#include <utility>

namespace mq::game {

namespace {

constexpr int TILE_PITCH = BaseChestItem::BG_WIDTH + 20;

} // namespace

void PlayerChestView::init()
{
    _figure = create<ChestFigure>();
}

void PlayerChestView::setChest(Ref<DefaultChest> chest)
{
    // The figure and the items are reused, so they are taken off the tile before the new state
    // puts them back.
    clearPanel();
    _chest = std::move(chest);
    _currentItem = addChild(chooseItem());
    // The figure is added after the item and so lies above it. An empty slot skips this, having no
    // chest to read an asset from.
    if (_chest)
        showFigure();
    _currentItem->load(_chest);
    // A hidden screen rebuilds its tiles from the chests as they stand when it is shown again.
    PlayerChestData& chests = Player::instance()->chests;
    showing().on(chests.onChestStarted, {this, &PlayerChestView::onChestStarted});
    showing().on(chests.onChestForced, {this, &PlayerChestView::onChestGone});
    showing().on(chests.onChestOpened, {this, &PlayerChestView::onChestGone});
}

void PlayerChestView::clearPanel()
{
    if (const auto item = std::exchange(_currentItem, nullptr))
        item->clear();
    _figure->stop();
    removeChildren();
}

template <class Item> const Ref<Item>& PlayerChestView::ensure(Ref<Item>& item)
{
    // An item is made the first time its state occurs and then kept for the life of the view.
    if (!item)
        item = create<Item>(_labels);
    return item;
}

Ref<BaseChestItem> PlayerChestView::chooseItem()
{
    if (!_chest)
        return ensure(_emptyItem);
    if (!_chest->isStarted())
        return ensure(_closeItem);
    // Started but no longer running means unlocked. The isStarted() test must come first, or an
    // unstarted chest that is not running would end up here.
    if (!_chest->isRunning())
        return ensure(_openItem);
    ensure(_openingItem)->onOpenComplete = {this, &PlayerChestView::setChest};
    return _openingItem;
}

void PlayerChestView::showFigure()
{
    constexpr double MAX_WIDTH = BaseChestItem::BG_WIDTH - 45;
    _figure->setChestAsset(_chest->lib->chestAsset);
    // The scale left by the previous chest is undone before measuring. The limit is 260 - 45 =
    // 215, so a figure 430 wide is scaled to 0.5.
    _figure->setScale(1);
    if (_figure->width() > MAX_WIDTH)
        _figure->setScale(MAX_WIDTH / _figure->width());
    _currentItem->setChestPosition(addChild(_figure));
    if (_currentItem == _openItem)
        _figure->hop();
    _figure->start();
}

bool PlayerChestView::showsSlotOf(const DefaultChest& chest) const
{
    // Chests are matched by slot index, not by object; an empty tile matches none.
    return _chest && _chest->index == chest.index;
}

void PlayerChestView::onChestStarted(const Ref<DefaultChest>& chest)
{
    if (showsSlotOf(*chest))
        setChest(chest);
}

void PlayerChestView::onChestGone(const Ref<DefaultChest>& chest)
{
    if (showsSlotOf(*chest))
        setChest(nullptr);
}

void ChestsOpenPanel::init()
{
    for (int slot = FIRST_SLOT; slot < PlayerChestData::NUM_SLOTS; ++slot) {
        _views.push_back(addChild(create<PlayerChestView>(_labels)));
        _views.back()->setX((slot - FIRST_SLOT) * TILE_PITCH);
    }
}

void ChestsOpenPanel::load()
{
    // Both calls must stay paired: leaving between them would keep the caches suspended.
    display::TextureCache::suspendAllCaches();
    int slot = FIRST_SLOT;
    for (const auto& view : _views)
        view->setChest(Player::instance()->chests.chestAt(slot++));
    display::TextureCache::resumeAllCaches();
}

void ChestsOpenPanel::clear()
{
    for (const auto& view : _views)
        view->clear();
}

int ChestsOpenPanel::baseWidth() const
{
    // The last tile's offset plus its own width: three tiles give 2 * 280 + 260 = 820.
    return (static_cast<int>(_views.size()) - 1) * TILE_PITCH + BaseChestItem::BG_WIDTH;
}

} // namespace mq::game

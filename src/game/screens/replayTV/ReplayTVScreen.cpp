/*
 * Shows one arena's recorded battles as a scrolling list under a title that picks the arena.
 * init() builds a fixed pool of items; load() pauses the replay polling and loads the title, which
 * calls back into showCurrentContent() to fill pool items and put them into _holder. Scrolling and
 * layout changes both end in checkVisibleItems(), which hides the items outside the window.
 * clear() empties the list and starts the polling again, so it has to follow load().
 */
#include "game/screens/replayTV/ReplayTVScreen.h"

#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/HitArea.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/lib/ControlLibrary.h"
#include "game/screens/replayTV/ui/ReplayTVScreenTitle.h"
#include "game/screens/replayTV/ui/ReplayTVViewItem.h"
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "util/layout/LayoutUtil.h"

#include <algorithm>

namespace mq::game {

using display::TextureCache;

namespace {

constexpr int TITLE_TOP = 50;
constexpr int CONTENT_OVERLAP = 15;
constexpr int CONTENT_HEIGHT = 1870;
constexpr int FIRST_ITEM_Y = 20;
constexpr double HOLD_AREA = 200;
/// Kept clear of the list at the bottom, for the back button; a short window keeps more.
constexpr int SCROLL_MARGIN = 470;
constexpr int VISIBLE_BOTTOM = 1650;

} // namespace

void ReplayTVScreenUI::init()
{
    useLabels(GameSYS::fourthScreensCachPack(), "label layer");
    TextureCache::suspendAllCaches();

    _shade = addChild(create<gpu::Image>(GameSYS::textures->bg.battleShade()));
    _contentArea = addChild(create<gpu::Sprite>());
    _hitArea = _contentArea->addChild(create<display::HitArea>(0, 0));
    _holder = _contentArea->addChild(create<gpu::Sprite>());
    // Like parts of all items are drawn together.
    const auto cardLayer = _contentArea->addChild(create<gpu::RenderLayer>("card image"));
    const auto frameLayer = _contentArea->addChild(create<gpu::RenderLayer>("card frame"));
    const auto textLayer = _contentArea->addChild(create<gpu::RenderLayer>("text"));
    const auto badgeLayer = _contentArea->addChild(create<gpu::RenderLayer>("clan icon layer"));
    // The pool's size caps the list, and items are reused rather than created per arena. The
    // constructor takes the layers as text, card, frame, badge, which is not the order they are
    // created in above; all four have one type, so a swap would still compile.
    for (int i = 0; i < ControlLibrary::instance()->maxReplaysOnArena; ++i)
        _pool.push_back(create<ReplayTVViewItem>(textLayer, cardLayer, frameLayer, badgeLayer, _cache));

    // The title reports an arena from its load() and its arrows, not while it is built, so
    // _scroller, which showCurrentContent() uses, can be created after it.
    _title = addChild(create<ReplayTVScreenTitle>(ScreenLabels{_labelLayer, _cache},
                                                  Handler<int>(this, &ReplayTVScreenUI::showCurrentContent)));
    _scroller = create<TBScrollerGpu>(_holder, std::nullopt, _contentArea);
    _scroller->holdArea = HOLD_AREA;
    _scroller->addReceiver(this);

    addChild(_labelLayer);
    addBackButton();
    TextureCache::resumeAllCaches();
}

void ReplayTVScreenUI::load()
{
    Player& player = *Player::instance();
    player.controller.stopGetReplayes();
    hideCurrencyPanel();
    hideSettingsButton();
    TextureCache::suspendAllCaches();
    _title->load();
    _scroller->activate(showing());
    // Joining or leaving a clan changes whether the share buttons show; a change of the share
    // block only changes whether they are enabled.
    showing().on(player.clan.onClanJoined, {this, &ReplayTVScreenUI::checkVisibleShareButtons});
    showing().on(player.clan.onPlayerLeaveClan, {this, &ReplayTVScreenUI::checkVisibleShareButtons});
    showing().on(player.controller.onShareRepeatBlockChange, {this, &ReplayTVScreenUI::checkEnabledShareButtons});
    TextureCache::resumeAllCaches();
}

void ReplayTVScreenUI::clear()
{
    Player& player = *Player::instance();
    player.replaysTV.tvScreenClose();
    takeItemsOut();
    player.controller.startGetReplayes();
}

// Goes over the whole pool, not just _shownItems, so that each item is detached and its age timer
// ended before it is filled again.
void ReplayTVScreenUI::takeItemsOut()
{
    for (const auto& item : _pool) {
        item->removeFromParent();
        item->clear();
    }
    _shownItems.clear();
}

void ReplayTVScreenUI::showCurrentContent(int arenaId)
{
    takeItemsOut();
    TextureCache::suspendAllCaches();
    const ReplayList replays = Player::instance()->replaysTV.getRepalysByArenaID(arenaId);
    // Replays beyond the pool's size are left out; pool items beyond the replays stay detached.
    for (std::size_t i = 0; i < replays.size() && i < _pool.size(); ++i) {
        const Ref<ReplayTVViewItem>& item = _pool[i];
        item->load(replays[i]);
        // Tops go 20, 640, 1260, 1880 and so on.
        item->setPosition(0, FIRST_ITEM_Y + ITEMS_PADDING * static_cast<double>(i));
        _holder->addChild(item);
        _shownItems.push_back(item);
    }
    // Setting y to 0 undoes the scrolling, so a newly chosen arena starts at its first item.
    _holder->setPosition(LayoutUtil::halfOf(baseWidth() - ReplayTVViewItem::WIDTH), 0);
    _scroller->refresh();
    checkVisibleItems();
    TextureCache::resumeAllCaches();
}

void ReplayTVScreenUI::updateLayout()
{
    BaseScreenUI::updateLayout();
    LayoutUtil::setSize(_shade, baseWidth() + 1, baseHeight());
    _title->setY(TITLE_TOP);
    LayoutUtil::moveToCenterX(_title, LayoutUtil::halfOf(baseWidth()));
    _contentArea->setY(LayoutBox(_title).bottom() - CONTENT_OVERLAP);
    // The list ends above the back button, which would otherwise cover the buttons of the item under it.
    const double listHeight = std::min<double>(CONTENT_HEIGHT, scrolledContentBottom() - _contentArea->y());
    _contentArea->setMask(Rectangle{0, 0, static_cast<double>(baseWidth()), listHeight});
    LayoutUtil::setSize(_hitArea, baseWidth(), baseHeight());
    // Only x changes here, which keeps the scroll position over a new layout.
    _holder->setX(LayoutUtil::halfOf(baseWidth() - ReplayTVViewItem::WIDTH));
    // The scroll window is never taller than the masked list. With a baseHeight() of 2000 the
    // margin leaves 1530, and a listHeight below that wins.
    _scroller->bound =
        Rectangle{0, 0, static_cast<double>(baseWidth()), std::min<double>(baseHeight() - SCROLL_MARGIN, listHeight)};
    _scroller->refresh();
    checkVisibleItems();
}

// Tops are measured in _contentArea, so the holder's scroll offset is added. With the holder at 0
// the fourth item, at 1880, is past 1650 and hidden; with the holder at -230 its top is exactly
// 1650 and it shows. It has to run after each change of the holder's position or of the items.
void ReplayTVScreenUI::checkVisibleItems()
{
    for (const auto& item : _shownItems) {
        const double top = _holder->y() + item->y();
        item->setVisible(top + item->height() >= 0 && top <= VISIBLE_BOTTOM);
    }
}

void ReplayTVScreenUI::checkVisibleShareButtons()
{
    for (const auto& item : _pool)
        item->checkVisibleShareButon();
}

void ReplayTVScreenUI::checkEnabledShareButtons()
{
    // Without a clan the share buttons are hidden, so their enabled state does not matter.
    if (!Player::instance()->clan.hasClan())
        return;
    for (const auto& item : _pool)
        item->checkEnabledShareButon();
}

} // namespace mq::game

/*
 * Builds the journal's display tree once in init() and shows one of two tabs in it at a time.
 * load() first hands the stored replays to the battles tab and then lets the title choose that
 * tab; a choice in the title arrives in changeContent(), which swaps _content and lays the screen
 * out again. updateLayout() derives the list's mask and the scroller's bound from the window, and
 * checkVisibleItems() hides the items out of view after a layout or a scroll move. _content is
 * never null once init() has run.
 */
#include "game/screens/journal/JournalScreenUI.h"

#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/HitArea.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/screens/journal/ui/BattlesContent.h"
#include "game/screens/journal/ui/JournalScreenTitle.h"
#include "game/screens/journal/ui/MessageContent.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "util/layout/LayoutUtil.h"

#include <algorithm>

namespace mq::game {

using display::TextureCache;

namespace {

constexpr int TITLE_TOP = 150;
// The list starts this far above the title's lower edge.
constexpr int LIST_OVERLAP = 20;
constexpr int LIST_HEIGHT = 1870;
constexpr int HIT_AREA_Y = 20;
/// Kept clear of the list at the bottom, for the back button; a short window keeps more.
constexpr int SCROLL_MARGIN = 350;
// In the list area's coordinates: an item whose top lies below this is hidden.
constexpr int VISIBLE_BOTTOM = 1650;

} // namespace

void JournalScreenUI::init()
{
    useLabels(GameSYS::secondScreensCachPack(), "label layer");
    TextureCache::suspendAllCaches();

    _shade = addChild(create<gpu::Image>(GameSYS::textures->bg.battleShade()));
    _topShade = addChild(create<gpu::Image>(GameSYS::textures->bg.topShade()));
    _title = addChild(create<JournalScreenTitle>(ScreenLabels{_labelLayer, _cache}));
    _title->onBtnClick.addHandler({this, &JournalScreenUI::changeContent});

    _listArea = addChild(create<gpu::Sprite>());
    _hitArea = _listArea->addChild(create<display::HitArea>(0, 0));
    _contentArea = _listArea->addChild(create<JournalScreenContentArea>());
    _battlesContent = create<BattlesContent>(_cache);
    _messageContent = create<MessageContent>();
    _messageContent->onLayoutChanged.addHandler({this, &JournalScreenUI::updateLayout});
    // An empty tab until the first choice, because changeContent() and updateLayout() use _content
    // without a null check.
    _content = create<BaseJournalMessageContent>();

    // Drags start anywhere in the list, also where it is empty.
    _scroller = create<TBScrollerGpu>(_contentArea, std::nullopt, _listArea);
    _scroller->addReceiver(this);

    addChild(_labelLayer);
    addBackButton();
    TextureCache::resumeAllCaches();
}

void JournalScreenUI::load()
{
    _messagesShown = false;
    TextureCache::suspendAllCaches();
    // Has to come before the title chooses the battles, since that tab's load() walks the items
    // built here.
    _battlesContent->loadReplays(_replays);
    _title->load();
    TextureCache::resumeAllCaches();
    _scroller->activate(showing());
}

void JournalScreenUI::clear()
{
    // A visit that never opened the messages leaves their count of new ones as it is.
    if (_messagesShown)
        Player::instance()->clan.setCountNewJournalMessage(0);
    if (_content->parent())
        _content->clear();
}

void JournalScreenUI::changeContent(bool messages)
{
    _content->clear();
    _content->removeFromParent();
    _content = messages ? Ref<BaseJournalMessageContent>(_messageContent) : _battlesContent;
    // Stays true after a return to the battles, so that clear() still knows the messages were
    // seen.
    _messagesShown = _messagesShown || messages;
    // The messages tab sends onLayoutChanged from its load(), before the content area holds it;
    // the updateLayout() at the end measures the right tab.
    _content->load();
    _contentArea->setContent(_content);
    _contentArea->addChild(_content);
    // The new tab starts at its top and not at the scroll offset of the one before.
    _contentArea->setY(0);
    updateLayout();
}

void JournalScreenUI::updateLayout()
{
    BaseScreenUI::updateLayout();
    LayoutUtil::setSize(_shade, baseWidth() + 1, baseHeight());
    LayoutUtil::setSameWidth(_topShade, _shade);

    _title->setY(TITLE_TOP);
    LayoutUtil::moveToCenterX(_title, LayoutUtil::halfOf(baseWidth()));
    // Reads the title's lower edge, so the title must already be in place; the list height below
    // depends on this y in turn.
    _listArea->setY(LayoutBox(_title).bottom() - LIST_OVERLAP);
    // The list ends above the back button, which would otherwise cover the buttons of the item under it.
    const double listHeight = std::min<double>(LIST_HEIGHT, scrolledContentBottom() - _listArea->y());
    _listArea->setMask(Rectangle{0, 0, static_cast<double>(baseWidth()), listHeight});
    LayoutUtil::setSize(_hitArea, baseWidth(), baseHeight());
    _hitArea->setY(HIT_AREA_Y);
    _content->setX(LayoutUtil::halfOf(baseWidth() - _content->baseWidth()));

    // The shorter limit wins: with a base height of 2000 and a list height of 1700 the bound is
    // min(1650, 1700) = 1650 high.
    _scroller->bound =
        Rectangle{0, 0, static_cast<double>(baseWidth()), std::min<double>(baseHeight() - SCROLL_MARGIN, listHeight)};
    _scroller->refresh();
    checkVisibleItems();
}

void JournalScreenUI::checkVisibleItems()
{
    for (const auto& item : _content->items()) {
        const double top = _contentArea->y() + item->y();
        // An item 280 high at -300 ends at -20 and is hidden; at -280 it ends at 0 and still
        // counts as visible.
        item->setVisible(top + item->height() >= 0 && top <= VISIBLE_BOTTOM);
    }
}

} // namespace mq::game

/*
 * Shows one player's profile as a scrolled column of blocks. prepare() fetches the record into
 * _user; load() then fills the blocks from it, lays them out and subscribes to clan and name
 * events, so it needs a fetch that has succeeded. The event handlers patch the clan fields of that
 * same record, or just redraw, without fetching again. The deck copy panel is made once but is a
 * child only while open, so its parent doubles as the open flag.
 */
#include "game/screens/player/PlayerScreenUI.h"

#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/StarSYS.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/data/UserData.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "platform/gpu/RenderLayer.h"
#include "platform/gpu/Stage.h"
#include "platform/runtime/Runtime.h"
#include "util/layout/LayoutUtil.h"
#include "util/log/ILogger.h"

namespace mq::game {

using DesignHelper::textOf;
using display::StarMouseUtil;
using display::StarSYS;
using display::TextureCache;

namespace {

constexpr int TITLE_TOP = 150;
constexpr int COLUMN_TOP = DesignHelper::scaleNum(30);
constexpr int MASK_MARGIN = 15;
constexpr double SCROLL_HEIGHT = 1500;
constexpr double HOLD_AREA = 100;
constexpr int WHEEL_DISTANCE = 15;
constexpr int STATUS_GAP = 24;
constexpr int DECK_GAP = 50;
constexpr int TOWERS_GAP = 30;
constexpr int DECK_SIZE = 8;

} // namespace

void PlayerScreenUI::init()
{
    const ScreenLabels labels = useLabels(GameSYS::secondScreensCachPack(), "lable layer");
    TextureCache::suspendAllCaches();

    _contentArea = addChild(create<gpu::Sprite>());
    _column = _contentArea->addChild(create<gpu::Sprite>());
    _infoBlock = _column->addChild(create<PlayerScreenInfoBlock>(labels));
    _statusBlock = _column->addChild(create<PlayerScreenStatusBlock>(labels));
    _deckBlock = _column->addChild(create<PlayerScreenDeckBlock>(labels));
    _deckBlock->onDeckCopyClick.addHandler({this, &PlayerScreenUI::showDeckCopyPanel});
    _towersBlock = _column->addChild(create<PlayerScreenTowersBlock>(labels));
    _title = addChild(create<PlayerScreenTitle>(labels));
    _deckCopyPanel = create<DeckCopyPanel>();
    // Added after the content and the title, so that the layer lies above both.
    addChild(_labelLayer);
    addBackButton();

    _scroller =
        create<TBScrollerGpu>(_column, Rectangle{0, COLUMN_TOP, UI_SIZE.x, SCROLL_HEIGHT}, StarSYS::stage, this);
    _scroller->holdArea = HOLD_AREA;
    _scroller->scrollWheelDistance = WHEEL_DISTANCE;
    TextureCache::resumeAllCaches();
}

void PlayerScreenUI::prepare(const Handler<>& onReady, const Handler<>& onFailed)
{
    // The handler is copied into the lambda, because the caller's reference may be gone when the
    // answer comes. _user is set before onReady runs, so whatever it starts can already load the
    // profile. After a failure _user still holds the record of the previous visit.
    const auto onUser = [this, onReady](const Ref<UserData>& user) {
        _user = user;
        onReady();
    };
    Player::instance()->controller.getUserData(pid, {this, onUser}, onFailed);
}

void PlayerScreenUI::load()
{
    // Paired with resumeAllCaches() below; an early return between the two would leave the caches
    // suspended.
    TextureCache::suspendAllCaches();
    _infoBlock->load(_user);
    _deckBlock->load(_user->cards);
    _deckCopyPanel->load(_user->cards);
    _towersBlock->load(_user->level);
    _statusBlock->load(_user->statisticData);
    // Must follow the loads: the height of a block can depend on its content, and the next block
    // hangs from its bottom.
    updateLayout();
    listen();
    setScroll();
    TextureCache::resumeAllCaches();
    hideMainButtonsPanel();
}

void PlayerScreenUI::clear()
{
    // A panel left open would otherwise still be attached on the next visit.
    closeDeckCopyPanel();
}

void PlayerScreenUI::setScroll()
{
    // Drops the offset that an earlier drag left, before the scroller refreshes.
    _column->setY(COLUMN_TOP);
    _scroller->refresh();
    _scroller->activate(showing());
}

void PlayerScreenUI::updateLayout()
{
    BaseScreenUI::updateLayout();
    // A width that is not positive is replaced by UI_SIZE.x, so the blocks are not centred around
    // 0.
    const double width = baseWidth() > 0 ? baseWidth() : UI_SIZE.x;
    const double middle = width / 2;
    _title->setPosition(middle - PlayerScreenTitle::WIDTH / 2.0, TITLE_TOP);
    // Has to be set before the mask, whose height subtracts this y to bring the content's bottom
    // into the area's own coordinates.
    _contentArea->setPosition(0, _title->y() + _title->height());
    // The column ends above the back button instead of passing under it.
    if (baseHeight() > 0)
        _contentArea->setMask(
            Rectangle{MASK_MARGIN, 0, width - 2 * MASK_MARGIN, scrolledContentBottom() - _contentArea->y()});

    // The blocks form a chain: status hangs from info, deck from status, towers from deck. Each
    // must be in place before the next one is moved.
    LayoutUtil::moveToCenterX(_infoBlock, middle);
    _infoBlock->setY(0);
    LayoutUtil::moveToCenterX(_statusBlock, middle);
    LayoutUtil::moveBelow(_statusBlock, _infoBlock, STATUS_GAP);
    LayoutUtil::moveToSameCenterX(_deckBlock, _statusBlock);
    LayoutUtil::moveBelow(_deckBlock, _statusBlock, DECK_GAP);
    LayoutUtil::moveToSameCenterX(_towersBlock, _statusBlock);
    LayoutUtil::moveBelow(_towersBlock, _deckBlock, TOWERS_GAP);

    _scroller->bound = Rectangle{0, COLUMN_TOP, width, SCROLL_HEIGHT};
    _scroller->refresh();
    // An open panel points at the deck's button, so it follows when the layout moves that button.
    if (_deckCopyPanel->parent())
        placeDeckCopyPanel();
}

// Refuses first a deck that hasCards() rejects, then one of fewer than 8 cards, each with its own
// message. Only a deck that passes both lets the tap toggle the panel.
void PlayerScreenUI::showDeckCopyPanel()
{
    logger().log("Deck copy: tried");
    const CardList& cards = _deckCopyPanel->currentCards();
    if (!Player::instance()->cards.hasCards(cards))
        return GameSYS::popUpMessageManager->showMessage(textOf("screens.PlayerProfile.deckCopyFail"));
    if (cards.size() < DECK_SIZE)
        return GameSYS::popUpMessageManager->showMessage(textOf("screens.PlayerProfile.deckCopyFailCount"));
    if (_deckCopyPanel->parent()) {
        logger().log("Deck copy: closed by the button");
        return closeDeckCopyPanel();
    }
    addChild(_deckCopyPanel);
    placeDeckCopyPanel();
    // The tap that opened the chooser must not close it.
    runtime::callAfterFrames(1, {this, &PlayerScreenUI::listenForClosingTap});
}

void PlayerScreenUI::placeDeckCopyPanel()
{
    const auto& button = _deckBlock->deckCopyBtn();
    // The button lies inside the scrolled column while the panel is a child of the screen, so the
    // point goes through global coordinates.
    const Point buttonTop = globalToLocal(button->localToGlobal({0, 0}));
    const double buttonMiddle = buttonTop.x + button->baseWidth() / 2.0;
    const double right = (baseWidth() > 0 ? baseWidth() : UI_SIZE.x) - MASK_MARGIN;
    const Rectangle bounds = _deckCopyPanel->getBounds(_deckCopyPanel.get());
    // Puts the panel's right edge 15 from the screen's right and its bottom on the button's top.
    // The measured bounds are used because the content need not start at the panel's origin: with
    // right at 1000 and bounds.right() of 300, x becomes 700.
    _deckCopyPanel->setPosition(right - bounds.right(), buttonTop.y - bounds.bottom());
    const auto& arrow = _deckCopyPanel->arrow();
    // The arrow is placed in the panel's coordinates, hence the subtraction of the panel's new x.
    // A button middle of 900, a panel at 700 and an arrow 40 wide give 900 - 700 - 20 = 180.
    arrow->setX(buttonMiddle - _deckCopyPanel->x() - arrow->width() / 2);
    logger().log("Deck copy: placed", LoggerContentType::OBJECT,
                 Value::object({{"x", _deckCopyPanel->x()}, {"y", _deckCopyPanel->y()}}));
}

void PlayerScreenUI::listenForClosingTap()
{
    // The panel may have been closed during the frame of delay, and then no listener may be added.
    if (_deckCopyPanel->parent())
        StarMouseUtil::addClickEventListener(_closingTap, StarSYS::stage, {this, &PlayerScreenUI::onStageClick});
}

void PlayerScreenUI::onStageClick(display::StarMouseEvent&)
{
    logger().log("Deck copy: closed by a tap");
    closeDeckCopyPanel();
}

void PlayerScreenUI::closeDeckCopyPanel()
{
    // The listener goes together with the panel, so that later taps do not run onStageClick() for
    // a closed one.
    _closingTap.close();
    _deckCopyPanel->removeFromParent();
}

void PlayerScreenUI::listen()
{
    PlayerClanData& clan = Player::instance()->clan;
    showing().on(clan.onRankChange, {this, &PlayerScreenUI::onRankChange});
    showing().on(clan.onMemberJoin, {this, &PlayerScreenUI::onMemberJoin});
    showing().on(clan.onClanJoined, {this, &PlayerScreenUI::onClanJoined});
    showing().on(clan.onPlayerLeaveClan, {this, &PlayerScreenUI::onPlayerLeaveClan});
    showing().on(clan.onMemberLeaveClan, {this, &PlayerScreenUI::onMemberLeaveClan});
    showing().on(clan.onSettingsChanged, {this, &PlayerScreenUI::onSettingsChanged});
    showing().on(Player::instance()->nameData.onNameChanged, {this, &PlayerScreenUI::onNameChanged});
}

bool PlayerScreenUI::showsLocalPlayer() const
{
    return _user && _user->uid == Player::instance()->uid();
}

bool PlayerScreenUI::showsMateOfLocalPlayer() const
{
    const PlayerClanData& clan = Player::instance()->clan;
    // hasClan() keeps a local player without a clan from having mates, even if the two ids happen
    // to be equal. The local player's own profile counts as a mate's while its clan id matches.
    return _user && clan.hasClan() && _user->clanID == clan.clanId;
}

void PlayerScreenUI::reloadHeader()
{
    _infoBlock->load(_user);
}

void PlayerScreenUI::onRankChange(const RankChange& change)
{
    if (showsMateOfLocalPlayer() && _user->uid == change.uid) {
        _user->rank = change.rank;
        reloadHeader();
    }
}

void PlayerScreenUI::onMemberJoin(const Ref<ClanMember>& member)
{
    const Ref<ClanData>& own = Player::instance()->clan.clan;
    if (!_user || !own || member->uid != _user->uid)
        return;
    // The id, title and icon come from the local player's clan, since the event brings only the
    // member; the rank is the member's own.
    _user->clanID = own->id;
    _user->clanTitle = own->title;
    _user->clanIcon = own->clanIcon;
    _user->rank = member->rank;
    reloadHeader();
}

void PlayerScreenUI::onClanJoined()
{
    const Player& player = *Player::instance();
    const Ref<ClanData>& own = player.clan.clan;
    if (!showsLocalPlayer() || !own)
        return;
    const Ref<ClanMember> self = own->uidToMember(player.uid());
    _user->clanID = own->id;
    _user->clanTitle = own->title;
    _user->clanIcon = own->clanIcon;
    // uidToMember() may find no entry for the player, and then the plain member rank is shown.
    _user->rank = self ? self->rank : ClanMember::RANK_MEMBER;
    reloadHeader();
}

void PlayerScreenUI::onPlayerLeaveClan()
{
    // Only the id is reset, to -1; the title, icon and rank in the record keep their values.
    if (showsLocalPlayer())
        _user->clanID = -1;
    // A clan mate's profile loses its rank buttons.
    reloadHeader();
}

void PlayerScreenUI::onMemberLeaveClan(Uid uid)
{
    if (_user && _user->uid == uid)
        _user->clanID = -1;
    reloadHeader();
}

void PlayerScreenUI::onSettingsChanged(bool iconChanged)
{
    // Of the settings, just the icon matters here, so the clan picture alone is reloaded and not
    // the whole head.
    if (iconChanged && showsMateOfLocalPlayer())
        _infoBlock->reloadPlayerClanImg();
}

void PlayerScreenUI::onNameChanged()
{
    if (showsLocalPlayer())
        _infoBlock->loadName(Player::instance()->name());
}

} // namespace mq::game

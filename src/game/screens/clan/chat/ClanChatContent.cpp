/*
 * Scrolls the clan chat in a window 1220 units high whose origin is the panel's top. The message
 * views move as one piece: following a new message or jumping to a request changes the y of the
 * panel's message place, and topInWindow() turns a view's own y into window coordinates. Moves of
 * the scroller and size changes of the panel both lead to evaluateMarkers(), whose two request
 * lists decide which markers show and where a tap on them jumps. Sending a battle offer hands the
 * scroller to the screen's block.
 */
#include "game/screens/clan/chat/ClanChatContent.h"

#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/HitArea.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/screens/clan/ClanScreenUI.h"
#include "game/screens/clan/chat/ChatButtonFaces.h"
#include "game/screens/clan/chat/ChatPanel.h"
#include "game/screens/clan/chat/ChatTitle.h"
#include "game/screens/clan/chat/messages/BaseClanMessage.h"
#include "game/screens/clan/chat/messages/RequestCardMessage.h"
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "game/utils/EnterFramer.h"
#include "platform/tween/Tween.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::StarMouseUtil;

namespace {

/// Views lower than this below the window's top are not drawn.
constexpr int CULL_DEPTH = 1650;
/// The message before the newest counts as seen down to this far above the window's bottom.
constexpr int FOLLOW_MARGIN = 40;
constexpr double JUMP_SECONDS = 0.5;
constexpr Point NEW_MESSAGE_BUTTON_SIZE{160, 130};
constexpr int EDGE_MARGIN = 10;
/// The list scrolled to its end stops with the newest message above the new-message button, whose Donate, Fight or
/// Watch button would otherwise lie under it.
constexpr int BUTTON_RESERVE = NEW_MESSAGE_BUTTON_SIZE.y + 2 * EDGE_MARGIN;

} // namespace

ClanChatContent::ClanChatContent(ClanScreenUI& screen, Ref<display::TextureCache> cache)
    : ShowingPanel(screen, std::move(cache))
{
}

void ClanChatContent::init()
{
    _title = addChild(create<ChatTitle>(_cache));
    _panel = addChild(create<ChatPanel>(_cache));
    _panel->setBottomReserve(BUTTON_RESERVE);
    _scroller = create<TBScrollerGpu>(_panel->messagePlace(), Rectangle{0, 0, 1, SCROLL_PADDING}, _panel->hitArea(),
                                      _panel->hitArea());
    _scroller->addReceiver(this);
    _topMarker = addChild(create<CanSendCardPanel>(true));
    _bottomMarker = addChild(create<CanSendCardPanel>(false));
    _topMarker->setVisible(false);
    _bottomMarker->setVisible(false);
    _newMessageButton =
        addChild(CustomButton::withIcon(GameSYS::textures->imgs.ico_newmessage_01(),
                                        {this, [this] { _screen.showInputArea(); }}, ButtonSkin::RECT_BLUE_BUTTON));
    _newMessageButton->setBaseWidth(NEW_MESSAGE_BUTTON_SIZE.x);
    _newMessageButton->setBaseHeight(NEW_MESSAGE_BUTTON_SIZE.y);
}

void ClanChatContent::load()
{
    _title->load();
    _panel->load();
    setHitAreaSize();
    showing().on(_panel->onSizeChanged, {this, &ClanChatContent::onSizeChanged});
    showing().on(_title->onTryBattleSended, {this, &ClanChatContent::onTryBattleSended});
    showing().on(_title->onBattleSendedRequestDone, {this, &ClanChatContent::onBattleSendedRequestDone});
    StarMouseUtil::addClickEventListener(showing(), _topMarker, {this, &ClanChatContent::jumpUp});
    StarMouseUtil::addClickEventListener(showing(), _bottomMarker, {this, &ClanChatContent::jumpDown});
    EnterFramer::addEnterFrameUpdate(showing(), {this, &ClanChatContent::cull});

    const auto& place = _panel->messagePlace();
    // The list starts at its end: content 5000 high gets y = 1220 - 5000 = -3780, while content
    // 900 high gets 320, so that its lower edge still meets the window's bottom.
    place->setY(SCROLL_PADDING - place->baseHeight());
    _scroller->setTouchZone(_panel->hitArea());
    _scroller->refresh();
    _scroller->activate(showing());
}

void ClanChatContent::clearPanel()
{
    _title->clear();
    _panel->clear();
    // A jump runs for half a second and could outlast the showing, then call onJumpEnd() on a
    // cleared panel.
    stopJump();
}

void ClanChatContent::setHitAreaSize()
{
    const int width = _screen.screenWidth();
    // The hit area gets what is left below this content's top: a screen 2000 high with y() 100 and
    // titleY() 50 gives 1850.
    const int height = _screen.screenHeight() - trunc32(y() + _screen.titleY());
    LayoutUtil::setSize(_panel->hitArea(), width, std::max(height, 0));
    if (width > 0 && height > 0)
        _panel->setMask(Rectangle{0, 0, static_cast<double>(width), static_cast<double>(height)});
    _panel->updateContentPosition();
    updateContentPosition();
}

void ClanChatContent::updateContentPosition()
{
    // The content place is centred on the screen, so the full-width parts are placed from the screen's left edge.
    const double left = (ChatTitle::BG_WIDTH - _screen.screenWidth()) / 2.0;
    _title->setPosition(0, 0);
    _panel->setPosition(left, ChatTitle::BG_HEIGTH);
    _topMarker->setPosition(left + EDGE_MARGIN, _panel->y());
    _bottomMarker->setPosition(left + EDGE_MARGIN, _panel->y() + SCROLL_PADDING - _bottomMarker->height());
    // At the right edge of the messages' column.
    const double columnRight = left + (_screen.screenWidth() + BaseClanMessage::WIDTH) / 2.0;
    // columnRight reduces to (BG_WIDTH + WIDTH) / 2, so the button keeps its place beside the
    // messages whatever the screen's width.
    _newMessageButton->setPosition(columnRight - NEW_MESSAGE_BUTTON_SIZE.x,
                                   _panel->y() + SCROLL_PADDING - NEW_MESSAGE_BUTTON_SIZE.y - EDGE_MARGIN);
    _scroller->bound.width = std::max(_screen.screenWidth(), 1);
    _scroller->refresh();
}

void ClanChatContent::setScroll()
{
    _scroller->activate();
}

void ClanChatContent::backScrollTouchZone()
{
    _scroller->setTouchZone(_panel->hitArea());
    _scroller->refresh();
}

void ClanChatContent::onSizeChanged()
{
    // The place is moved before the markers are evaluated, since they depend on it, and the added
    // count is read before setNewMessagesViwed() is called.
    if (_panel->coutAddedMessages() > 0) {
        followNewMessage();
        _panel->animateShowMessages();
    }
    evaluateMarkers();
    _panel->setNewMessagesViwed();
    _scroller->refresh();
}

/// Only a reader who is at the bottom of the chat is taken along to a new message.
void ClanChatContent::followNewMessage()
{
    const auto& views = _panel->messageItems();
    // The newest view is the last one, so the view before it tells where the reader was. With two
    // views or fewer the place is not moved.
    if (views.size() <= 2)
        return;
    const BaseClanMessage& beforeNewest = *views[views.size() - 2];
    // The bottom that a reader at the end of the chat sees is above the button's room.
    const double top = topInWindow(beforeNewest) + BUTTON_RESERVE;
    // For a view 290 high the bounds are 890 and 1520. At the end of the list its bottom is at
    // 1070, so top = 780 + 150 = 930 passes. A reader of much older messages has the view beyond
    // 1520 and is left there.
    if (top > SCROLL_PADDING - (beforeNewest.baseHeight() + FOLLOW_MARGIN) && top < SCROLL_PADDING + VISIBLE_PADDING)
        _panel->messagePlace()->setY(SCROLL_PADDING - _panel->messagePlace()->baseHeight());
}

double ClanChatContent::topInWindow(const BaseClanMessage& view) const
{
    return _panel->messagePlace()->y() + view.y();
}

void ClanChatContent::cull(const EnterFrameEvent&)
{
    for (const auto& view : _panel->messageItems()) {
        const double top = topInWindow(*view);
        view->setVisible(top + view->baseHeight() >= 0 && top <= CULL_DEPTH);
    }
}

void ClanChatContent::evaluateMarkers()
{
    _requestsAbove.clear();
    _requestsBelow.clear();
    for (const auto& view : _panel->messageItems()) {
        const auto request = view.as<RequestCardMessage>();
        if (!request || !request->donateAvailable())
            continue;
        const double top = topInWindow(*view);
        // A request counts as above once its middle has left the window, but as below only when
        // its top is past the bottom edge. One 400 high is above at -201 but not at -199, and
        // below at 1221 but not at 1220.
        if (top + view->baseHeight() / 2.0 < 0)
            _requestsAbove.push_back(view);
        else if (top > SCROLL_PADDING)
            _requestsBelow.push_back(view);
    }
    _topMarker->setVisible(!_requestsAbove.empty());
    _bottomMarker->setVisible(!_requestsBelow.empty());
}

void ClanChatContent::onScrollerMove()
{
    // A move by the scroller ends a running jump, so that the two do not pull the same place in
    // different directions.
    stopJump();
    evaluateMarkers();
}

void ClanChatContent::jumpUp()
{
    _scroller->forceStopDrag();
    stopJump();
    if (_requestsAbove.empty())
        return;
    // The nearest request above has the greatest y. Its top goes to the window's top, so from -500
    // the place moves down by 500.
    const auto lowest = std::ranges::max(_requestsAbove, {}, [](const auto& view) { return view->y(); });
    jumpBy(-topInWindow(*lowest));
}

void ClanChatContent::jumpDown()
{
    _scroller->forceStopDrag();
    stopJump();
    if (_requestsBelow.empty())
        return;
    const auto highest = std::ranges::min(_requestsBelow, {}, [](const auto& view) { return view->y(); });
    // The nearest request below lands with its bottom on the window's bottom edge: top 1500 and
    // height 400 give -(1500 - 820) = -680.
    jumpBy(-(topInWindow(*highest) - (SCROLL_PADDING - highest->baseHeight())));
}

void ClanChatContent::jumpBy(double distance)
{
    const auto& place = _panel->messagePlace();
    _jump = tween::to(place, JUMP_SECONDS).y(place->y() + distance).onComplete({this, &ClanChatContent::onJumpEnd});
}

void ClanChatContent::stopJump()
{
    if (const auto jump = std::exchange(_jump, nullptr))
        jump->kill();
}

void ClanChatContent::onJumpEnd()
{
    _jump = nullptr;
    _scroller->refresh();
    evaluateMarkers();
}

void ClanChatContent::onTryBattleSended(bool isSent)
{
    if (!isSent)
        return;
    _screen.showBlock(_scroller);
    // The button stays disabled until onBattleSendedRequestDone() has passed the offer's message
    // ID to the screen.
    _screen.removeFriendBattleButton()->setIsDisabled(true);
}

void ClanChatContent::onBattleSendedRequestDone(bool success, const std::string& messageID)
{
    // Success without an ID is handled like a failure: the block is removed if it is up.
    if (success && !messageID.empty()) {
        _screen.setBattleMesssageID(messageID);
        _screen.removeFriendBattleButton()->setIsDisabled(false);
    } else if (_screen.isBlockShown()) {
        _screen.removeBlock();
    }
}

} // namespace mq::game

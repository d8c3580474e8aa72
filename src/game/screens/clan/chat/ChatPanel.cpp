/*
 * Keeps the chat's message views in step with the clan's messages and stacks them by age. A
 * changed message list runs a full pass that drops, adds and reloads views, while changed message
 * contents just reload the views concerned. Both end in updateContentPosition(), which publishes
 * the new height through onSizeChanged. Views survive hiding, so the next load() has to match them
 * against the clan again.
 */
#include "game/screens/clan/chat/ChatPanel.h"

#include "frameworks/gpu/HitArea.h"
#include "game/data/Player.h"
#include "game/screens/clan/chat/messages/BattleMessage.h"
#include "game/screens/clan/chat/messages/JoinClanMessage.h"
#include "game/screens/clan/chat/messages/ReplayMessage.h"
#include "game/screens/clan/chat/messages/RequestCardMessage.h"
#include "game/screens/clan/chat/messages/SystemMessage.h"
#include "game/screens/clan/chat/messages/UsualMessage.h"

#include <algorithm>

namespace mq::game {

using display::TextureCache;

namespace {

constexpr int VIEW_GAP = 10;
constexpr double AGE_REFRESH_SECONDS = 20;

// Card requests are the one message type that can expire here.
bool isExpiredRequest(const ClanMessage& message)
{
    return message.type == ClanMessage::TYPE_CARD && RequestCardMessage::isExpired(message);
}

} // namespace

ChatPanel::ChatPanel(Ref<TextureCache> cache)
    : _hitArea(addChild(create<display::HitArea>(0, 0))), _messagePlace(addChild(create<MessagePlace>())),
      _parts(ChatParts::layeredOver(*this, std::move(cache)))
{
}

void ChatPanel::load()
{
    // The player must be in a clan when this is called.
    Player& player = *Player::instance();
    setVisible(true);
    showing().on(player.controller.onMessageListChange, {this, &ChatPanel::update});
    showing().on(player.clan.onMessageParamsChange, {this, &ChatPanel::onMessageParamsChange});
    matchViewsTo(*player.clan.clan);
    // Views made while loading do not count as new. The list is emptied before the layout, so
    // listeners of onSizeChanged see no added messages.
    setNewMessagesViwed();
    updateContentPosition();
    refreshAges();
}

void ChatPanel::clearPanel()
{
    setVisible(false);
}

void ChatPanel::update()
{
    // Without a clan the views stay as they are.
    if (const auto clan = Player::instance()->clan.clan) {
        matchViewsTo(*clan);
        updateContentPosition();
    }
}

void ChatPanel::onMessageParamsChange()
{
    // No view is added on this path, so those left from an earlier update must not be reported as
    // new again.
    setNewMessagesViwed();
    reloadChangedViews(*Player::instance()->clan.clan);
    updateContentPosition();
}

void ChatPanel::matchViewsTo(const ClanData& clan)
{
    TextureCache::suspendAllCaches();
    // Dropping comes first, and createView() refuses expired requests, so a dropped request does
    // not come back in the same pass.
    dropGoneViews(clan);
    addMissingViews(clan);
    reloadChangedViews(clan);
    TextureCache::resumeAllCaches();
}

void ChatPanel::dropGoneViews(const ClanData& clan)
{
    // The predicate has side effects, which is sound because it runs exactly once for each view. A
    // view hears of its end before it leaves the tree.
    std::erase_if(_views, [&](const Ref<BaseClanMessage>& view) {
        const auto message = clan.messageById(view->messageID());
        if (message && !isExpiredRequest(*message))
            return false;
        view->onDropped();
        view->removeFromParent(true);
        return true;
    });
}

void ChatPanel::addMissingViews(const ClanData& clan)
{
    // Emptied on every pass, so the list holds just what this pass makes.
    _newViews.clear();
    for (const Ref<ClanMessage>& message : clan.messages) {
        if (std::ranges::any_of(_views, [&](const auto& view) { return view->message()->id == message->id; }))
            continue;
        if (const auto view = createView(*message)) {
            // The view is loaded before it joins the list, because the search above reads its
            // message. Two messages with the same id therefore share one view.
            _messagePlace->addChild(view)->load(message);
            _views.push_back(view);
            _newViews.push_back(view);
        }
    }
}

void ChatPanel::reloadChangedViews(const ClanData& clan)
{
    for (const auto& view : _views) {
        // A clan that was fetched anew has new records under the old ids.
        const auto message = clan.messageById(view->messageID());
        // The flag is tested first so that it is cleared even when the record is new; otherwise
        // the next pass would load the view a second time. A view whose message is gone is left
        // alone.
        if (message && (std::exchange(message->messageChanged, false) || message != view->message()))
            view->load(message);
    }
}

Ref<BaseClanMessage> ChatPanel::createView(const ClanMessage& message)
{
    if (message.type == ClanMessage::TYPE_TEXT)
        return create<UsualMessage>(_parts);
    if (message.type == ClanMessage::TYPE_SYSTEM)
        return create<SystemMessage>(_parts);
    if (message.type == ClanMessage::TYPE_JOIN)
        return create<JoinClanMessage>(_parts);
    if (message.type == ClanMessage::TYPE_BATTLE)
        return create<BattleMessage>(_parts);
    if (message.type == ClanMessage::TYPE_REPLAY)
        return create<ReplayMessage>(_parts);
    // A request is also left out when its card id is not found among the player's cards.
    if (message.type != ClanMessage::TYPE_CARD || isExpiredRequest(message) ||
        !Player::instance()->cards.getCardByID(message.cardId))
        return nullptr;

    const auto request = create<RequestCardMessage>(_parts);
    // Lets the view trigger a full update, which removes the request once it has expired.
    request->setupCallback({this, &ChatPanel::update});
    return request;
}

void ChatPanel::updateContentPosition()
{
    // A stable sort keeps messages with the same creation time in their present order.
    std::ranges::stable_sort(_views, {}, [](const auto& view) { return view->creationTime(); });
    const int x = std::max(trunc32(_hitArea->width() - BaseClanMessage::WIDTH) / 2, 0);
    int y = 0;
    for (const auto& view : _views) {
        view->setPosition(x, y);
        y += view->baseHeight() + VIEW_GAP;
    }
    // The gap after the last view is taken off again: views of 100 and 150 bring y to 270, which
    // gives 260 plus the reserve. An empty list has height 0 and no reserve. The height is set
    // before the signal, so listeners read the new value.
    _messagePlace->stackHeight = _views.empty() ? 0 : y - VIEW_GAP + _bottomReserve;
    onSizeChanged.send();
}

void ChatPanel::animateShowMessages()
{
    for (const auto& view : _newViews)
        view->animateShow();
}

void ChatPanel::refreshAges()
{
    TextureCache::suspendAllCaches();
    for (const auto& view : _views)
        view->setTime();
    TextureCache::resumeAllCaches();
    // The pending call is dropped before the next is made, so a load() between two refreshes does
    // not start a second chain.
    _ageRefresh.kill();
    _ageRefresh = showing().delayedCall(AGE_REFRESH_SECONDS, {this, &ChatPanel::refreshAges});
}

} // namespace mq::game

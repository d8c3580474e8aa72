/*
 * Holds the player's clan state and changes it as the server pushes events. load() reads the saved
 * state and hands the clan record to loadInfo(), which installs a new ClanData and subscribes the
 * event handlers; a later join event goes through loadInfo() too, and clearClan() reverses it. The
 * handlers edit the current clan object first and then send a signal, so receivers read finished
 * state. Most handlers use `clan` without a null test, so they may be subscribed only while a clan
 * is held. Card donations are counted separately, within a timed window that a repeating
 * one-second check closes.
 */
#include "game/data/PlayerClanData.h"

#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/data/IPlayerFeedback.h"
#include "game/data/Player.h"
#include "game/data/Records.h"
#include "game/data/Server.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ControlLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "platform/core/Error.h"
#include "sapi/socket/ISocketAPI.h"
#include "util/log/ILogger.h"

namespace mq::game {

namespace {

constexpr double DONATION_CHECK_SECONDS = 1;

// The number is cut to a whole 64-bit value, which keeps ids read from different events
// comparable.
Uid uidOf(const Value& value)
{
    return trunc64(value.toNumber());
}

} // namespace

void PresentData::load(const DataProxy& source)
{
    cards = source.value()["cards"].toInt();
    name = source.getString("name", true);
    uid = uidOf(source.value()["uid"]);
}

void PresentedPlayerCardData::load(const DataProxy& source)
{
    cardID = source.value()["cardId"].toInt();
    max = source.value()["max"].toInt();
    beforePresentedCount = source.value()["before"].toInt();
    presentedList = loadRecords<PresentData>(source.getList("users", true));
}

// With 4 cards given before and gifts of 2 and 3 in the list, this returns 5, and
// allPresentedCount() gives 9.
int PresentedPlayerCardData::afterPresentedCount() const
{
    int count = 0;
    for (const PresentData& present : presentedList)
        count += present.cards;
    return count;
}

PlayerClanData::PlayerClanData(Player& player) : _player(player)
{
    // Subscribed for the object's whole life, apart from the clan listeners, so the handler has to
    // cope with having no clan.
    AppSYS::sapi->socket().addEventListener(sapi::SocketEvent::ERROR, {this, &PlayerClanData::handleSocketError});
}

void PlayerClanData::load(const DataProxy& game, std::string playerPid)
{
    const DataProxy state = game.getChild("clan");
    // Must be set before loadInfo(), which finds the player among the members by it.
    pid = std::move(playerPid);
    clanId = state.getValue("id").toInt();
    cardStamp = state.getNumber("cardStamp");
    sendInvite = state.getInt("requestId", true);
    cardDonationLastTime = state.getNumber("cardDonation");
    countDonation = state.getInt("countDonation");
    membersOnline = state.getInt("membersOnline", true);

    // Dropped first, so that loading a record without gifts does not leave an earlier result to be
    // shown.
    presentedPlayerCardData.reset();
    if (state.value()["gifted"]["cardId"].truthy()) {
        presentedPlayerCardData = create<PresentedPlayerCardData>();
        presentedPlayerCardData->load(state.getChild("gifted"));
    }
    // The saved window may have run out meanwhile; the watch then resets the count at once instead
    // of waiting.
    if (countDonation > 0)
        watchDonationWindow();
    if (hasClan()) {
        loadInfo(state.getChild("data"));
        setCountNewJournalMessage(0);
    }
    // Outside the clan test, since a player without a clan is the one who needs to hear of a join.
    addEternalListeners();
}

void PlayerClanData::loadInfo(const DataProxy& source)
{
    const auto loaded = create<ClanData>();
    // The record may be wrapped under "data" or be the clan itself; the third argument makes the
    // source its own fallback.
    loaded->load(source.getChild("data", true, source));
    const Ref<ClanMember> self = loaded->pidToMember(pid);
    // Tested before any field is assigned, so a throw leaves the former clan, uid and listeners as
    // they were.
    if (!self)
        throw Error("User's clan does not contain the user " + pid);

    // Only the wrapped form brings an online count. For a bare record, the value that load() has
    // read stays.
    if (source.hasPath("data"))
        membersOnline = source.getInt("membersOnline", true);
    clan = loaded;
    uid = self->uid;
    clanId = clan->id;
    // Comes after `clan` is assigned, because the handlers dereference it. A reload may repeat
    // this: listeners are added only if they do not exist yet.
    if (hasClan())
        addListeners();
}

// The listeners go first, so that no clan event can reach a handler once `clan` is null. The card
// stamp and the donation count outlive the membership.
void PlayerClanData::clearClan()
{
    removeListeners();
    clanId = 0;
    clan.reset();
    onPlayerLeaveClan.send();
    onJournalMessagesRemove.send();
}

void PlayerClanData::cardRequestSend()
{
    cardStamp = serverNow() + ControlLibrary::instance()->cardAskInterval;
    onCardRequestStampBegin.send();
}

void PlayerClanData::setCountAdded(int cardId)
{
    // A count of 0 means that no window is open, so this donation opens one. The time is set
    // before the watch reads it; with the old time the watch could close the new window at once.
    if (countDonation == 0) {
        cardDonationLastTime = serverNow();
        watchDonationWindow();
    }
    // Donations are counted by weight, not by card: a card whose rarity weighs 10 raises the count
    // by 10.
    const int rarity = CardAdaptedLibrary::instance()->require(cardId).rarity;
    countDonation += RarityLibrary::instance()->getItem(rarity)->cardWeight;
    onChangeCountDonation.send();
}

void PlayerClanData::resyncDonations(const DataProxy& game)
{
    const DataProxy state = game.getChild("clan");
    const int count = state.getInt("countDonation");
    // With equal counts the window is taken to be the same, and its start is left alone.
    if (count == countDonation)
        return;
    cardDonationLastTime = state.getNumber("cardDonation");
    // std::exchange() yields the former count. Going from 0 to 30 needs a new watch; going from 20
    // to 30 does not, as the running one rereads cardDonationLastTime at every step and so picks
    // up the new start.
    if (std::exchange(countDonation, count) == 0 && count > 0)
        watchDonationWindow();
    onChangeCountDonation.send();
}

void PlayerClanData::removeMessage(std::string_view id)
{
    if (clan)
        clan->removeMessage(id);
    onMessageListChange.send();
}

void PlayerClanData::setCountNewJournalMessage(int count)
{
    _countNewJournalMessage = count;
    onCountNewJournalMessageChange.send();
}

// Polls once a second until the window is over, then clears the count. With a start of 1000 and an
// interval of 500, the window ends when the server clock reaches 1500. Call it only when no watch
// is running, or two chains of checks would go on side by side.
void PlayerClanData::watchDonationWindow()
{
    if (cardDonationLastTime + ControlLibrary::instance()->cardDonatInterval > serverNow()) {
        delayedCalls().create(DONATION_CHECK_SECONDS, {this, &PlayerClanData::watchDonationWindow});
        return;
    }
    countDonation = 0;
    onChangeCountDonation.send();
}

void PlayerClanData::setListening(bool listening)
{
    auto& events = serverEvents();
    // One table serves both directions, so whatever is subscribed is also removed. A handler for a
    // new clan event belongs here; its signal must have the same type as the others.
    const std::pair<decltype(&events.onMessageAdded), void (PlayerClanData::*)(const Value&)> listeners[] = {
        {&events.onMessageAdded, &PlayerClanData::handleMessage},
        {&events.onMessageRemove, &PlayerClanData::handleMessageRemove},
        {&events.onCargGited, &PlayerClanData::handleCardGifted},
        {&events.onUserJoin, &PlayerClanData::handleUserJoin},
        {&events.onRankChanged, &PlayerClanData::handleRankChanged},
        {&events.onUserLeave, &PlayerClanData::handleUserLeave},
        {&events.onSettingsChanged, &PlayerClanData::handleSettingsChanged},
        {&events.onClanBattleStarted, &PlayerClanData::handleBattleStart},
        {&events.onUserOnline, &PlayerClanData::handleUserOnline},
        {&events.onUserOffline, &PlayerClanData::handleUserOffline},
        {&events.onClanRateChange, &PlayerClanData::handleRateUpdate},
        {&events.onClanReplayView, &PlayerClanData::handleReplayView},
    };
    for (const auto& [signal, method] : listeners) {
        if (listening)
            signal->addHandlerIfNotExists({this, method});
        else
            signal->removeHandler({this, method});
    }
}

void PlayerClanData::addEternalListeners()
{
    serverEvents().onClanJoin.addHandlerIfNotExists({this, &PlayerClanData::handleJoin});
}

void PlayerClanData::handleJoin(const Value& event)
{
    logger().log("join clan", LoggerContentType::OBJECT, event);
    // Joining has its own wait before the first card request, different from the one that follows
    // a request.
    cardStamp = serverNow() + ControlLibrary::instance()->cardAskIntervalOnJoin;
    // Precedes the signals, so that their receivers find the new clan; if it throws, none of them
    // is sent.
    loadInfo(DataProxy(event));
    onClanJoined.send();
    onJournalMessagesAdded.send();
    onCardRequestStampBegin.send();
}

void PlayerClanData::handleMessage(const Value& event)
{
    logger().log("mesage data", LoggerContentType::OBJECT, event);
    const auto message = create<ClanMessage>();
    message->load(DataProxy(event));
    clan->addMessage(message);
    // Deliveries are clan mail: they raise the unread count and are announced through the journal
    // signal, and other messages through the list signal.
    if (message->type == ClanMessage::TYPE_CLAN_DELIVERY) {
        setCountNewJournalMessage(_countNewJournalMessage + 1);
        onJournalMessagesAdded.send();
    } else {
        onMessageListChange.send();
    }
}

void PlayerClanData::handleMessageRemove(const Value& event)
{
    const std::string id = event["messageId"].toString();
    // Looked up before the removal, since the type decides which signal follows. An id that is not
    // found is reported as a change of the message list.
    const Ref<ClanMessage> message = clan->messageById(id);
    clan->removeMessage(id);
    (message && message->type == ClanMessage::TYPE_CLAN_DELIVERY ? onJournalMessagesRemove : onMessageListChange)
        .send();
}

void PlayerClanData::handleCardGifted(const Value& event)
{
    const Ref<ClanMessage> request = clan->messageById(event["messageId"].toString());
    if (!request)
        return;
    const Uid giver = uidOf(event["uid"]);
    ++request->giftsByUid[giver];
    request->messageChanged = true;
    // The gift is recorded on the request for every member to see, but only the player's own
    // request brings a card into the collection.
    if (request->uid == _player.uid())
        receiveGift(*request, giver);
    onMessageParamsChange.send();
}

void PlayerClanData::receiveGift(const ClanMessage& request, Uid giver)
{
    _player.cards.addCard(CardAdaptedLibrary::instance()->require(request.cardId), 1);
    // The giver may no longer be a member, so a general text stands in for the name.
    const Ref<ClanMember> member = clan->uidToMember(giver);
    const std::string name = member ? member->name : AppSYS::locale->text("Clans.giftCardMessageNoName");
    GameSYS::playerFeedback->showMessage(name + AppSYS::locale->text("Clans.giftCardMessage"));
}

void PlayerClanData::handleUserJoin(const Value& event)
{
    // The player's own entry is handled by handleJoin(), with the full clan record.
    if (uidOf(event["id"]) == _player.uid())
        return;
    const auto member = create<ClanMember>();
    // The event names the user id "id", while the member record expects "uid", so a record of the
    // right form is built. The rank is set separately.
    member->load(DataProxy(Value::object({{"uid", event["id"]}, {"pid", event["pid"]}, {"name", event["name"]}})));
    member->rank = event["rank"].toInt();
    clan->addMember(member);
    onMemberJoin.send(member);
    // A join that answers a request names that request's message, which is then settled and leaves
    // the list.
    if (const Value& joinRequest = event["messId"]; joinRequest.truthy())
        removeMessage(joinRequest.toString());
}

void PlayerClanData::handleRankChanged(const Value& event)
{
    const RankChange change{event["rank"].toInt(), uidOf(event["uid"])};
    // Keeps this clan object alive through the signal below, whose receivers might replace or
    // clear `clan`.
    const Ref<ClanData> changed = clan;
    const Ref<ClanMember> member = change.uid != 0 ? changed->uidToMember(change.uid) : nullptr;
    if (!member)
        return;
    member->rank = change.rank;
    onRankChange.send(change);

    // Whether a join request offers its buttons depends on the player's own rank.
    const bool affectsRequests = change.rank == ClanMember::RANK_MEMBER || change.rank == ClanMember::RANK_ELDER ||
                                 change.rank == ClanMember::RANK_FOUNDER;
    if (change.uid == _player.uid() && affectsRequests) {
        for (const Ref<ClanMessage>& request : changed->getMessagesByType(ClanMessage::TYPE_JOIN))
            request->messageChanged = true;
        onMessageParamsChange.send();
    }
}

void PlayerClanData::handleUserLeave(const Value& event)
{
    const Uid leaver = uidOf(event["uid"]);
    // The player's own departure ends the membership, whereas another's is announced only if that
    // member was really in the list.
    if (leaver == _player.uid())
        clearClan();
    else if (clan->removeMember(leaver))
        onMemberLeaveClan.send(leaver);
}

void PlayerClanData::handleSettingsChanged(const Value& event)
{
    const int icon = event["icon"].toInt();
    // std::exchange() stores the new icon and returns the old: 3 to 5 gives true, 5 to 5 gives
    // false.
    const bool badgeChanged = std::exchange(clan->clanIcon, icon) != icon;
    clan->description = DataProxy(event).getString("description", true);
    clan->isPrivate = event["private"].truthy();
    clan->region = event["region"].toInt();
    clan->trophies = event["trophies"].toInt();
    onSettingsChanged.send(badgeChanged);
}

void PlayerClanData::handleBattleStart(const Value& event)
{
    const Ref<ClanMessage> offer = clan->messageById(event["messageId"].toString());
    // The player's own offer is left unmarked.
    if (!offer || offer->uid == _player.uid())
        return;
    offer->battleStarted = true;
    offer->messageChanged = true;
    onMessageParamsChange.send();
}

void PlayerClanData::handleUserOnline(const Value&)
{
    ++membersOnline;
    onClanOnlineChanged.send();
}

void PlayerClanData::handleUserOffline(const Value&)
{
    --membersOnline;
    onClanOnlineChanged.send();
}

void PlayerClanData::handleRateUpdate(const Value& event)
{
    // A rate of 0, as from an event without a usable one, keeps the former rate; the signal is
    // sent either way.
    if (const int rate = event["rate"].toInt(); rate != 0)
        clan->rate = rate;
    onClanRateChanged.send();
}

void PlayerClanData::handleReplayView(const Value& event)
{
    if (const Ref<ClanMessage> replay = clan->messageById(event["id"].toString()))
        ++replay->views;
}

/// The server withdraws a player's battle offers when the connection breaks.
void PlayerClanData::handleSocketError()
{
    // An error may come before any clan is loaded or after it was left, when `clan` is null.
    if (!hasClan())
        return;
    for (const Ref<ClanMessage>& offer : clan->getMessagesByType(ClanMessage::TYPE_BATTLE))
        if (offer->uid == _player.uid())
            removeMessage(offer->id);
}

} // namespace mq::game

/*
 * Sends the player's clan requests and applies the answers to the membership, the clan's chat and
 * the player's cards. Apart from the searches, each request goes out through a ClanCall constant,
 * whose succeeded() decides whether an error is fatal, and the handlers change the model only
 * after asking it. Creating, changing settings, joining, leaving and changing ranks hold the
 * guarded action until the answer; join answers, gifts and chat messages do not. Chat messages
 * pass through sendClanMessage, which refuses them when there is no clan.
 */
#include "game/data/ClanSAPIErrorCodes.h"
#include "game/data/Player.h"
#include "game/data/PlayerControllerHold.h"
#include "game/data/Records.h"
#include "game/lib/ControlLibrary.h"
#include "game/model/drop/DropFactory.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace mq::game {

namespace {

using namespace ClanSAPIErrorCodes;

/// A clan request and what becomes of its errors.
struct ClanCall {
    const char* method;
    // This is a view and not a copy, so the list it points to must outlive the constant.
    std::span<const std::string_view> toleratedErrors;
    const char* fatalPrefix;

    /// Raises the fatal-error box for an error that is not tolerated. An answer lost with the connection is made up
    /// for by the server's state after the reconnect.
    bool succeeded(const sapi::SAPIResult& result) const
    {
        // The result is false for tolerated errors and lost connections alike, and neither raises
        // the box. A caller that must tell them apart also asks isTolerated.
        if (result.error && !isTolerated(result) && !isLostWithConnection(*result.error))
            raiseFatalError(fatalPrefix, *result.error);
        return !result.error;
    }

    bool isTolerated(const sapi::SAPIResult& result) const
    {
        // Only the error's type is compared; its code plays no part. Without an error the answer
        // is false, so this is not the opposite of succeeded().
        return result.error && std::ranges::count(toleratedErrors, result.error->type) > 0;
    }

    void send(Value params, const sapi::SAPICallback& callback, const Handler<>& onDropped = {}) const
    {
        sendFallibleRequest(method, std::move(params), callback, onDropped);
    }
};

constexpr ClanCall CREATE{"clan.create", CLAN_CREATE_ERRORS, "clan create  "};
// Serves both the player's own clan, requested without an id, and a clan looked up by id.
constexpr ClanCall GET{"clan.get", CLAN_GET_ERRORS, "clan get  "};
constexpr ClanCall SETTINGS{"clan.settings", CLAN_SETTINGS_ERRORS, "clan settings  "};
constexpr ClanCall JOIN{"clan.join.request", CLAN_JOIN_ERRORS, "clan join  "};
// Leaving and removing a member share this method and its tolerated errors; a uid in the
// parameters makes the difference.
constexpr ClanCall LEAVE{"clan.leave", CLAN_KICK_ERRORS, "clan leave  "};
constexpr ClanCall RANK{"clan.rank", CLAN_RANK_CHANGE_ERRORS, "clan rank  "};
constexpr ClanCall ACCEPT{"clan.join.accept", CLAN_JOIN_ACCEPT_ERRORS, "clan joinAccept  "};
constexpr ClanCall REJECT{"clan.join.reject", CLAN_JOIN_REJECT_ERRORS, "clan joinReject  "};
constexpr ClanCall GIFT{"clan.gift", CLAN_SEND_CARD_ERRORS, "clan gift  "};
constexpr ClanCall CANCEL_BATTLE{"clan.battle.cancel", CLAN_CANCEL_BATTLE_ERRORS, "clan battle cancel  "};
constexpr ClanCall MESSAGE{"clan.message", CLAN_MESSAGE_ERRORS, "message send  "};

// Shared by createClan and changeClanSettings, so both send the same keys; only creation adds a
// title.
void addSettings(Value& params, const std::string& description, int trophies, int icon, bool isPrivate)
{
    params.set("description", description);
    params.set("trophies", trophies);
    params.set("region", 0);
    params.set("icon", icon);
    params.set("private", isPrivate);
}

/// None without a clan, and for somebody who is not, or no longer, in it.
std::optional<int> rankOf(const PlayerClanData& membership, Uid uid)
{
    // The clan may be read only after hasClan(), so the test comes first and a missing clan ends
    // up like a missing member.
    const Ref<ClanMember> member = membership.hasClan() ? membership.clan->uidToMember(uid) : nullptr;
    return member ? std::optional(member->rank) : std::nullopt;
}

} // namespace

void PlayerController::createClan(const std::string& title, const std::string& description, int trophies, int,
                                  int clanIconID, bool privateType, const Handler<>& callback)
{
    const Ref<Hold> action = beginAction();
    if (!action)
        return;
    if (_player.clan.hasClan())
        throw Error(fmt::format("Can't create clan. Already have one {}", _player.clan.clanId));

    const auto onAnswer = [this, action, callback, block = blockInput("PC.createClan")](const Result& result) {
        if (CREATE.succeeded(result)) {
            const ControlLibrary& control = *ControlLibrary::instance();
            // The price is taken only now, on success, so a refused creation has nothing to give
            // back.
            applyPrice(control.clanCreatePrice);
            _player.clan.loadInfo(result.data);
            // Both values are set after loadInfo so that they stand over whatever it loaded: the
            // creator is the one member online, and the card stamp lies one join interval ahead.
            // At time 1000 with an interval of 300, it becomes 1300.
            _player.clan.membersOnline = 1;
            _player.clan.cardStamp = serverNow() + control.cardAskIntervalOnJoin;
            // The action is still held here, so a guarded action started from this callback
            // returns without doing anything.
            callback();
        }
        // Both releases lie outside the success branch, since a refused creation must give the
        // input back too.
        block->release();
        action->release();
    };
    Value params = Value::object({{"title", title}});
    addSettings(params, description, trophies, clanIconID, privateType);
    CREATE.send(params, {this, onAnswer});
}

void PlayerController::loadPlayerClanInfo(const Handler<>& callback)
{
    const auto onAnswer = [this, callback](const Result& result) {
        if (GET.succeeded(result)) {
            _player.clan.loadInfo(result.data);
            callback();
        } else if (GET.isTolerated(result)) {
            // A tolerated error clears the local clan. After a lost connection the clan stays as
            // it was, and in neither case does the callback run.
            _player.clan.clearClan();
        }
    };
    GET.send(Value::object(), {this, onAnswer});
}

void PlayerController::getClanData(int clanID, const Handler<const Ref<ClanData>&>& callback,
                                   const Handler<>& onDropped)
{
    const auto onAnswer = [callback](const Result& result) {
        // Created before the result is checked, because a tolerated error hands this record on
        // unfilled.
        const auto clan = create<ClanData>();
        if (GET.succeeded(result)) {
            logger().logLibrary("GET CLAN", LoggerContentType::OBJECT_LAZYPACKING,
                                Value::object({{"CLAN", result.data.value()}}));
            clan->load(result.data);
        } else if (!GET.isTolerated(result)) {
            // A fatal error or a lost connection says nothing about the clan, so the callback is
            // not run with an empty record.
            return;
        }
        // A clan that has gone is a record without an id, so that whoever waits for it hears of it.
        callback(clan);
    };
    GET.send(Value::object({{"id", clanID}}), {this, onAnswer}, onDropped);
}

void PlayerController::searchClan(const std::string& name, int minRate, int minMembers, int maxMembers, int,
                                  bool onlyCanJoin, const Handler<const ClanList&>& callback)
{
    sendClanSearch(Value::object({{"title", name},
                                  {"rate", minRate},
                                  {"membersMin", minMembers},
                                  {"membersMax", maxMembers},
                                  {"region", 0},
                                  {"canJoin", onlyCanJoin}}),
                   callback);
}

void PlayerController::simpleSearchClan(const std::string& name, const Handler<const ClanList&>& callback)
{
    // Only the title is sent; the other filters are left out rather than given default values.
    sendClanSearch(Value::object({{"title", name}}), callback);
}

void PlayerController::sendClanSearch(Value params, const Handler<const ClanList&>& callback)
{
    const auto onAnswer = [callback](const Result& result) {
        callback(loadSharedRecords<ClanData>(result.data.getList()));
    };
    // Goes through sendRequest and not a ClanCall, so a search has no tolerated errors of its own
    // and its handler reads the list directly.
    sendRequest("clan.search", std::move(params), {this, onAnswer});
}

void PlayerController::changeClanSettings(const std::string& description, int trophies, int, int clanIconID,
                                          bool privateType, const Handler<>& callback)
{
    const Ref<Hold> action = beginAction();
    if (!action)
        return;
    const auto onAnswer = [this, action, callback](const Result& result) {
        if (SETTINGS.succeeded(result)) {
            // The model is refreshed from the answer and not from the arguments, so a refused
            // change leaves the old settings in place.
            _player.clan.loadInfo(result.data);
            callback();
        }
        action->release();
    };
    Value params = Value::object();
    addSettings(params, description, trophies, clanIconID, privateType);
    SETTINGS.send(params, {this, onAnswer});
}

// The privacy flag is accepted but not sent: the request is the same for open and private clans,
// and success leaves the local membership untouched.
void PlayerController::joinClan(bool, int id, const std::string& message, const Handler<>& callback)
{
    const Ref<Hold> action = beginAction();
    if (!action)
        return;
    const auto onAnswer = [action, callback](const Result& result) {
        if (JOIN.succeeded(result))
            callback();
        action->release();
    };
    JOIN.send(Value::object({{"clanId", id}, {"text", message}}), {this, onAnswer});
}

void PlayerController::kick(std::optional<Uid> uid, const Handler<>& callback)
{
    const Ref<Hold> action = beginAction();
    if (!action)
        return;
    const auto onAnswer = [this, action, uid, callback](const Result& result) {
        if (LEAVE.succeeded(result)) {
            // Giving one's own uid counts as leaving, the same as giving none. When somebody else
            // is removed, the local member list is not changed here. The clan is cleared before
            // the callback, which therefore already finds the player without one.
            if (!uid || uid == _player.uid())
                _player.clan.clearClan();
            callback();
        }
        action->release();
    };
    LEAVE.send(uid ? Value::object({{"uid", *uid}}) : Value::object(), {this, onAnswer});
}

void PlayerController::promote(Uid uid, int deltaRank, const Handler<>& callback)
{
    const std::optional<int> rank = rankOf(_player.clan, uid);
    // The permission is tested before the hold is taken, so a change that is not allowed returns
    // quietly and blocks nothing.
    const Ref<Hold> action = canChangeRank(uid, deltaRank) ? beginAction() : nullptr;
    // canChangeRank has already required a rank for this member; the second test guards the
    // dereference below.
    if (!action || !rank)
        return;
    const auto onAnswer = [action, callback](const Result& result) {
        // Released first: a founder who hands the clan over leaves it from the callback.
        action->release();
        if (RANK.succeeded(result))
            callback();
    };
    // The server gets the resulting rank, not the change: a member of rank 2 with a deltaRank of
    // -1 is sent as rank 1.
    RANK.send(Value::object({{"uid", uid}, {"rank", *rank + deltaRank}}), {this, onAnswer});
}

bool PlayerController::canKick(Uid uid) const
{
    const std::optional<int> own = rankOf(_player.clan, _player.clan.uid);
    const std::optional<int> theirs = rankOf(_player.clan, uid);
    if (!own || !theirs)
        return false;
    // For the player's own uid this asks whether they may leave, which a founder may not. Others
    // must rank strictly lower: rank 3 can remove rank 2, but not another 3.
    return uid == _player.clan.uid ? *own < ClanMember::RANK_FOUNDER : *own > *theirs;
}

bool PlayerController::canChangeRank(Uid uid, int change) const
{
    const std::optional<int> own = rankOf(_player.clan, _player.clan.uid);
    const std::optional<int> theirs = rankOf(_player.clan, uid);
    // A founder passes for every member, whatever the change. Anyone else must outrank the member
    // both before and after it: rank 3 may raise a 1 to 2, but not a 2 to 3. As nobody ranks below
    // themselves, this also keeps others from changing their own rank.
    return own && theirs && (*own == ClanMember::RANK_FOUNDER || (*theirs < *own && *theirs + change < *own));
}

void PlayerController::clanJoinAccept(const std::string& pid)
{
    // succeeded() is called only for its fatal-error box; nothing in the model changes on this
    // answer.
    ACCEPT.send(Value::object({{"pid", pid}}), [](const Result& result) { ACCEPT.succeeded(result); });
}

void PlayerController::clanJoinReject(const Ref<ClanMessage>& message)
{
    const auto onAnswer = [this, id = message->id](const Result& result) {
        // The clan may be gone by the time the answer arrives. Testing for it here also holds back
        // the list signal, which dropFromChat would send regardless.
        if (REJECT.succeeded(result) && _player.clan.hasClan())
            dropFromChat(id);
    };
    REJECT.send(Value::object({{"pid", message->pid}}), {this, onAnswer});
}

void PlayerController::cancelClanBattle(const std::string& messageID)
{
    const auto onAnswer = [this, messageID](const Result& result) {
        // A failed cancellation removes the message just as a granted one does. Only a success
        // that arrives after the clan has gone is passed over.
        if (!CANCEL_BATTLE.succeeded(result) || _player.clan.hasClan())
            dropFromChat(messageID);
    };
    CANCEL_BATTLE.send(Value::object({{"messageId", messageID}}), {this, onAnswer});
}

void PlayerController::dropFromChat(const std::string& messageID)
{
    if (_player.clan.hasClan())
        _player.clan.clan->removeMessage(messageID);
    onMessageListChange.send();
}

void PlayerController::sendCard(const std::string& messageID, int cardID,
                                const Handler<bool, const Ref<BaseDropItem>&>& callback)
{
    // May be null when the message is not in the chat; the gift is sent all the same, and the
    // steps that need the request are skipped.
    const Ref<ClanMessage> request = _player.clan.hasClan() ? _player.clan.clan->messageById(messageID) : nullptr;
    const auto onAnswer = [this, request, cardID, callback](const Result& result) {
        if (!GIFT.succeeded(result))
            return callback(false, nullptr);
        const Ref<BaseDropItem> drop = DropFactory::parseDrop(result.data.getValue("drop"));
        // Must come before the test below, which counts this gift too: with 10 cards asked for and
        // 9 given, the request is filled only once this one is recorded.
        applyGift(request, cardID, drop);

        const bool isFilled = request && request->totalGiftedCards() == request->incoming;
        // Looked up again, because the message may have left the chat while the answer was on its
        // way. In that case the callback runs even though the request is filled.
        if (isFilled && _player.clan.hasClan() && _player.clan.clan->messageById(request->id))
            _player.clan.removeMessage(request->id);
        else
            callback(true, drop);
    };
    GIFT.send(Value::object({{"messageId", messageID}, {"cardId", cardID}}), {this, onAnswer});
}

void PlayerController::applyGift(const Ref<ClanMessage>& request, int cardID, const Ref<BaseDropItem>& drop)
{
    // The given copy leaves the collection before the reward is credited. This runs only after the
    // server has accepted the gift, so a refusal costs no card.
    addCardCopies(cardID, -1);
    _player.clan.setCountAdded(cardID);
    applyDrop(drop);
    if (request)
        ++request->giftsByUid[_player.uid()];
}

void PlayerController::sendClanMessage(Value params, const MessageCallback& callback)
{
    // Without a clan the callback runs at once, before this method returns, so callers must be
    // ready for it by then.
    if (!_player.clan.hasClan())
        return callback(false, "");
    const auto onAnswer = [callback](const Result& result) {
        const bool sent = MESSAGE.succeeded(result);
        // The id is read only from a successful answer; a failure passes an empty one.
        callback(sent, sent ? result.data.getString("id") : "");
    };
    MESSAGE.send(std::move(params), {this, onAnswer});
}

void PlayerController::requestCard(int id)
{
    const auto onSent = [this](bool sent) {
        // The request is recorded only once the server has taken it, so a refused one does not
        // count as made.
        if (sent)
            _player.clan.cardRequestSend();
    };
    // The server expects this one id as text.
    sendClanMessage(Value::object({{"type", ClanMessage::TYPE_CARD}, {"cardId", std::to_string(id)}}), {this, onSent});
}

void PlayerController::sendUsualMessage(const std::string& text)
{
    sendClanMessage(Value::object({{"type", ClanMessage::TYPE_TEXT}, {"text", text}}));
}

void PlayerController::sendReplayMessage(const std::string& replayId, int replayType, const Value& players,
                                         const std::string& messageText)
{
    const auto onSent = [this](bool sent) {
        // Sharing is blocked only after a message that went through, so a failed share can be
        // tried again at once.
        if (sent)
            startReplayShareBlock();
    };
    sendClanMessage(Value::object({{"type", ClanMessage::TYPE_REPLAY},
                                   {"replayId", replayId},
                                   {"replayType", replayType},
                                   {"players", players},
                                   {"text", messageText}}),
                    {this, onSent});
}

void PlayerController::sendBattleMessage(const std::string& text, int arenaId, const MessageCallback& callback)
{
    // Reads the busy flag without taking a hold: a guarded action stops this message, but the
    // message does not stop guarded actions. The refusal reaches the callback at once.
    if (_actionInProgress)
        return callback(false, "");
    sendClanMessage(Value::object({{"type", ClanMessage::TYPE_BATTLE}, {"text", text}, {"arena", arenaId}}), callback);
}

void PlayerController::sendClanDeliveryMessage(const std::string& header, const std::string& text)
{
    sendClanMessage(Value::object({{"type", ClanMessage::TYPE_CLAN_DELIVERY}, {"header", header}, {"text", text}}));
}

} // namespace mq::game

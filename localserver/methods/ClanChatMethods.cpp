// A clan's chat: messages of every kind, donations and friendly battles. See ClanMethods.cpp on the error types.

#include "localserver/battle/Replays.h"
#include "localserver/clan/Chat.h"
#include "localserver/clan/Clans.h"
#include "localserver/clan/Donations.h"
#include "localserver/clan/Friendlies.h"
#include "localserver/methods/Methods.h"

#include <algorithm>

namespace mq::server {

namespace {

constexpr std::size_t MAX_TEXT = 300;
constexpr std::size_t MAX_HEADER = 20;

// The common end of text, mail and replay messages: the caller fills in what is special to its
// type, and the text is added here under one limit.
std::string post(Call& call, const char* type, Value record)
{
    record.set("text", call.text("text", MAX_TEXT));
    return chat::post(call.server, call.player().clan.id, call.player(), type, record);
}

std::string postMail(Call& call)
{
    if (call.player().clan.rank < Clan::LEADER)
        throw ApiError(clans::RANK_TOO_LOW, "Only leaders send clan mail");
    return post(call, chat::MAIL, Value::object({{"header", call.text("header", MAX_HEADER)}}));
}

/// The players come from the stored replay, whatever the sender says they were.
std::string shareReplay(Call& call)
{
    const Value replay = replays::summary(call.server, call.params.getInt("replayId"));
    return post(call, chat::REPLAY,
                Value::object({{"replayId", replay["_id"]},
                               {"replayType", call.params.getInt("replayType")},
                               {"players", replay["players"]},
                               {"views", 0}}));
}

std::string requestCard(Call& call)
{
    // The same stamp holds back the simulated members, so both kinds of player wait by one rule.
    if (!hasCome(call.player().clan.cardStamp))
        throw ApiError(clans::RANK_TOO_LOW, "The player must wait before asking again");
    const int cardId = call.params.getInt("cardId");
    require(call.player().cards.contains(cardId), "The player has not found that card");
    return donations::request(call.server, call.uid, cardId);
}

std::string offerBattle(Call& call)
{
    const int arenaId = call.item(call.server.content.arenas, "arena").id;
    // An arena below the player's own is allowed too.
    require(arenaId <= call.player().arenaId(), "The player has not reached that arena");
    return friendlies::offer(call.server, call.player(), arenaId, call.text("text", MAX_TEXT));
}

// Applications and system messages are no types that a player can send here, so they end in the
// error. An application is made through "clan.join.request".
std::string postByType(Call& call)
{
    const std::string type = call.params.getString("type");
    if (type == chat::TEXT)
        return post(call, chat::TEXT, Value::object());
    if (type == chat::MAIL)
        return postMail(call);
    if (type == chat::REPLAY)
        return shareReplay(call);
    if (type == chat::CARD)
        return requestCard(call);
    if (type == chat::BATTLE)
        return offerBattle(call);
    throw ApiError("ClanError.WrongClanMessageType", "Players send no messages of that type");
}

Value sendMessage(Call& call)
{
    // The result is dropped: the call is there to insist on a clan before any message is built.
    call.member();
    return Value::object({{"id", postByType(call)}});
}

Value giveCard(Call& call)
{
    const Account& giver = call.member();
    const Value request = chat::find(call.server, giver.clan.id, chat::CARD, call.params.getString("messageId"));
    // The card must be the one the sender saw in the request. A request that is gone matches no
    // card and is refused in the same way. A player needs a copy to give, whereas a simulated
    // member is handed one first.
    if (request["cardId"] != call.params.getInt("cardId") || giver.cardCopies(request["cardId"].toInt()) == 0 ||
        !donations::isWithinLimits(call.server, giver, request))
        throw ApiError(clans::NOT_A_MEMBER, "The player cannot give to that request");
    return Value::object({{"drop", donations::give(call.server, call.uid, request)}});
}

/// An empty answer says that the offer is gone.
Value joinBattle(Call& call)
{
    const Account& guest = call.player();
    const Value offer = chat::find(call.server, guest.clan.id, chat::BATTLE, call.params.getString("messageId"));
    // The offer may have been taken back or accepted since the guest saw it, so canAccept() has to
    // come before accept(), and it also has to deal with an offer that was not found.
    return friendlies::canAccept(call.server, guest, offer) ? friendlies::accept(call.server, guest, offer) : Value();
}

void cancelBattle(Call& call)
{
    const Account& host = call.member();
    // Only the host's own offer can be cancelled. If the message is gone or belongs to somebody
    // else, nothing happens and no error is given.
    if (chat::find(call.server, host.clan.id, chat::BATTLE, call.params.getString("messageId"))["uid"] == host.uid)
        friendlies::withdraw(call.server, host);
}

/// Neither an offer's host nor its battle has survived the end of the last run.
void removeStaleOffers(Server& server)
{
    for (const Clan& clan : clans::all(server)) {
        for (const Value& offer : chat::messages(server, clan.id, chat::BATTLE))
            chat::remove(server, clan.id, offer["id"].toString());
    }
}

} // namespace

void installClanChatMethods(Server& server)
{
    // No call is running yet, so the change to the store needs a transaction of its own. It comes
    // before the methods are registered, so that no request can meet a stale offer.
    server.transact([&] { removeStaleOffers(server); });
    server.methods.insert({
        {"clan.message", {Access::Player, sendMessage}},
        {"clan.gift", {Access::Player, giveCard}},
        {"clan.battle.join", {Access::Player, joinBattle}},
        {"clan.battle.cancel", {Access::Player, cancelBattle}},
    });
}

} // namespace mq::server

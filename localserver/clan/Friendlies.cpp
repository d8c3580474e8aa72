/*
 * Handles friendly battles offered in a clan's chat. An offer is a chat message that stays open
 * until its host withdraws it or a guest accepts it. Accepting marks it as started, prepares the
 * battle and ties the message's removal to the battle's end.
 */
#include "localserver/clan/Friendlies.h"

#include "localserver/Server.h"
#include "localserver/clan/Chat.h"
#include "localserver/clan/Clans.h"

namespace mq::server::friendlies {

namespace {

bool isFighting(const Server& server, int uid)
{
    const Ref<Battle> battle = server.battles.latestOf(uid);
    return battle && !battle->isOver();
}

} // namespace

std::string offer(Server& server, const Account& host, int arenaId, const std::string& text)
{
    // A host has one open offer at a time. An offer whose battle has started is left alone by
    // withdraw().
    withdraw(server, host);
    return chat::post(server, host.clan.id, host, chat::BATTLE, Value::object({{"text", text}, {"arena", arenaId}}));
}

bool canAccept(const Server& server, const Account& guest, const Value& offer)
{
    const int hostUid = offer["uid"].toInt();
    return offer.hasValue() && !offer["started"].truthy() && hostUid != guest.uid && !isFighting(server, hostUid) &&
           !isFighting(server, guest.uid);
}

Value accept(Server& server, const Account& guest, Value offer)
{
    const int clanId = guest.clan.id;
    const int hostUid = offer["uid"].toInt();
    const std::string messageId = offer["id"].toString();
    // The guest's own open offer goes, so nobody can accept it during this battle.
    withdraw(server, guest);
    offer.set("started", true);
    chat::update(server, clanId, offer);
    clans::broadcast(server, clanId, "clan.battleStart", Value::object({{"messageId", messageId}}));

    const Ref<Battle> battle = server.battles.prepareFriendly(hostUid, guest.uid, offer["arena"].toInt());
    // This runs after accept() has returned, so the ids are captured by value; the server is held
    // by reference and must outlive the battle.
    const auto removeOffer = [&server, clanId, messageId] { chat::remove(server, clanId, messageId); };
    battle->onEnded.addHandler({&server, removeOffer});
    battle->onCancelled.addHandler({&server, removeOffer});
    const Value state = battle->match.initialState();
    // The event carries the start state itself, as the client hands it to the battle unread.
    server.sessions.push(hostUid, "battle.opponentFound", state.clone());
    return state;
}

void withdraw(Server& server, const Account& host)
{
    for (const Value& open : chat::messages(server, host.clan.id, chat::BATTLE)) {
        if (open["uid"] == host.uid && !open["started"].truthy())
            chat::remove(server, host.clan.id, open["id"].toString());
    }
}

} // namespace mq::server::friendlies

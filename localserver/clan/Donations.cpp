/*
 * Lets clan members ask for cards and give each other copies. A request is a chat message whose
 * "gifted" object counts the copies by giver, and give() updates it until the "incoming" number is
 * reached. Two limits apply to a giver: copies per request, and total weight within a time window
 * kept in the giver's account. Gifts to an absent receiver are also noted in a separate record,
 * which takeUnseenGifts() hands over and deletes.
 */
#include "localserver/clan/Donations.h"

#include "localserver/clan/Chat.h"
#include "localserver/clan/Clans.h"
#include "localserver/methods/Methods.h"
#include "localserver/model/Loot.h"

#include <algorithm>

namespace mq::server::donations {

namespace {

using game::RarityLibrary;

/// By the receiver's uid.
constexpr const char* UNSEEN_GIFTS = "gifted";

// Sums the copies of all givers: {"7": 2, "9": 1} gives 3.
int totalGiven(const Value& request)
{
    int total = 0;
    for (const auto& [giver, count] : request["gifted"].members())
        total += count.toInt();
    return total;
}

/// The weight given in the donation window, which is 0 once that has closed.
int weightGiven(const Server& server, const Account& giver)
{
    return hasCome(giver.clan.cardDonation + server.content.control.cardDonatInterval) ? 0 : giver.clan.countDonation;
}

void countDonation(Server& server, Account& giver, int weight)
{
    const int earlier = weightGiven(server, giver);
    // No weight means that no window is open, so this gift starts one. Later gifts add to it
    // without moving its start: weights of 1 and then 5 leave 6 and the first time stamp.
    if (earlier == 0)
        giver.clan.cardDonation = now();
    giver.clan.countDonation = earlier + weight;
    ++giver.statistics.donateTotal;
    countAction(server, giver, "cardDonate");

    Clan clan = clans::get(server, giver.clan.id);
    // The clan counts copies, whatever their weight, and this count does not end with the window.
    ++clan.donations[giver.uid];
    clans::save(server, clan);
}

/// `request` does not hold this gift yet.
void noteUnseenGift(Server& server, const Value& request, const Account& giver)
{
    const std::string key = request["uid"].toString();
    Value record = server.store.get(UNSEEN_GIFTS, key);
    // The record covers one request only. A gift to a newer request starts it afresh, with
    // "before" holding what had been given until then.
    if (record["messageId"] != request["id"]) {
        record = Value::object({{"messageId", request["id"]},
                                {"cardId", request["cardId"]},
                                {"max", request["incoming"]},
                                {"before", totalGiven(request)},
                                {"users", Value::array()}});
    }
    // A copied Value shares its contents, so what is pushed into `users` is part of `record` when
    // that is stored.
    Value users = record["users"];
    const auto known =
        std::ranges::find(users.items(), Value(giver.uid), [](const Value& user) { return user["uid"]; });
    if (known == users.items().end())
        users.push(Value::object({{"uid", giver.uid}, {"name", giver.name}, {"cards", 1}}));
    else
        Value(*known).set("cards", (*known)["cards"].toInt() + 1);
    server.store.put(UNSEEN_GIFTS, key, record);
}

} // namespace

std::string request(Server& server, int uid, int cardId)
{
    Account& account = server.accounts.edit(uid);
    const int rarity = server.content.rarityOf(cardId).id;
    require(rarity <= RarityLibrary::RARE_TYPE, "That card is too rare to ask for");
    const auto arena = server.content.arenas.getCurrentArena(account.rate);
    // The limit follows the rating at the time of asking and is stored in the message, so a later
    // change of arena does not alter it.
    const int incoming = rarity == RarityLibrary::COMMON_TYPE ? arena->incomingCommonLimit : arena->incomingRareLimit;

    account.clan.cardStamp = now() + server.content.control.cardAskInterval;
    // A member has one open card request at a time; a new one replaces it.
    chat::removeAllBy(server, account.clan.id, uid, chat::CARD);
    return chat::post(server, account.clan.id, account, chat::CARD,
                      Value::object({{"cardId", cardId}, {"incoming", incoming}, {"gifted", Value::object()}}));
}

bool isWithinLimits(const Server& server, const Account& giver, const Value& request)
{
    const game::RarityLibItem& rarity = server.content.rarityOf(request["cardId"].toInt());
    const auto arena = server.content.arenas.getCurrentArena(giver.rate);
    const int perRequest =
        rarity.id == RarityLibrary::COMMON_TYPE ? arena->outGoingCommonLimit : arena->outGoingRareLimit;
    return request["uid"] != giver.uid && request["gifted"][std::to_string(giver.uid)].toInt() < perRequest &&
           weightGiven(server, giver) + rarity.cardWeight <= arena->maxCountDonation;
}

Value give(Server& server, int giverUid, Value request)
{
    Account& giver = server.accounts.edit(giverUid);
    Account& receiver = server.accounts.edit(request["uid"].toInt());
    const int cardId = request["cardId"].toInt();
    const game::RarityLibItem& rarity = server.content.rarityOf(cardId);
    giver.addCardCopies(cardId, -1);
    receiver.addCardCopies(cardId, 1);
    countDonation(server, giver, rarity.cardWeight);
    // Must come before the gift is entered into the request below, or "before" would already
    // include it.
    if (!clans::isPresent(server, receiver))
        noteUnseenGift(server, request, giver);

    const std::string giverKey = std::to_string(giverUid);
    Value(request["gifted"]).set(giverKey, request["gifted"][giverKey].toInt() + 1);
    // The new count is stored and announced first; a request that this gift fills is then removed,
    // with an event of its own.
    chat::update(server, giver.clan.id, request);
    // The giver's client counts its own gift.
    clans::broadcast(server, giver.clan.id, "clan.cardGifted",
                     Value::object({{"messageId", request["id"]}, {"uid", giverUid}}), giverUid);
    if (totalGiven(request) >= request["incoming"].toInt())
        chat::remove(server, giver.clan.id, request["id"].toString());
    return rarity.giftDrop ? grantDrop(server.content, server.random, giver, *rarity.giftDrop) : Value::array();
}

Value takeUnseenGifts(Server& server, int uid)
{
    const Value record = server.store.get(UNSEEN_GIFTS, std::to_string(uid));
    // Deleting the record at once is what makes a second call find nothing.
    server.store.remove(UNSEEN_GIFTS, std::to_string(uid));
    return record;
}

} // namespace mq::server::donations

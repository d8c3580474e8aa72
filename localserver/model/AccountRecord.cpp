// An account in the forms that are stored and sent.

#include "localserver/model/Account.h"
#include "localserver/model/Content.h"
#include "localserver/model/Lists.h"

namespace mq::server {

namespace {

// Lists only the filled slots, each with its index, so {7, 0, 9} gives entries for indexes 0 and 2
// and the gap survives reading. A deck card that has no entry in cards makes at() throw.
Value slotsRecord(const Account& account, const Account::Deck& deck)
{
    Value slots = Value::array();
    for (std::size_t index = 0; index < deck.size(); ++index) {
        if (deck[index] != 0)
            slots.push(Value::object(
                {{"cardId", deck[index]}, {"index", index}, {"level", account.cards.at(deck[index]).level}}));
    }
    return slots;
}

Value decksRecord(const Account& account)
{
    Value items = Value::array();
    // The size before the push serves as "_id", so decks are numbered from 0. readCollection
    // ignores that number and relies on the array order, which currentDeck indexes as well.
    for (const Account::Deck& deck : account.decks)
        items.push(Value::object({{"_id", items.size()}, {"cards", slotsRecord(account, deck)}}));
    return Value::object({{"current", account.currentDeck}, {"items", items}});
}

Value cardRecord(const std::pair<const int, Account::Card>& entry)
{
    return Value::object({{"id", entry.first}, {"count", entry.second.count}, {"level", entry.second.level}});
}

Value chestRecord(const std::pair<const int, Account::SlotChest>& entry)
{
    Value record = Value::object({{"id", entry.second.id}, {"index", entry.first}});
    // The key is left out while no unlocking has begun. readCollection tells the two states apart
    // by its presence, since a stamp of 0 would count as a start.
    if (entry.second.stamp)
        record.set("stamp", *entry.second.stamp);
    return record;
}

Value statisticsRecord(const Account::Statistics& statistics)
{
    return Value::object({{"win", statistics.win},
                          {"win3", statistics.win3},
                          {"rateMax", statistics.rateMax},
                          {"lastRateDiff", statistics.lastRateDiff},
                          {"donateTotal", statistics.donateTotal},
                          {"pveWin", statistics.pveWin},
                          {"pveBoss", statistics.pveBoss},
                          {"plays", pairsOf(statistics.plays)}});
}

Account::Statistics readStatistics(const Value& record)
{
    Account::Statistics statistics{.win = record["win"].toInt(),
                                   .win3 = record["win3"].toInt(),
                                   .rateMax = record["rateMax"].toInt(),
                                   .lastRateDiff = record["lastRateDiff"].toInt(),
                                   .donateTotal = record["donateTotal"].toInt(),
                                   .pveWin = record["pveWin"].toInt(),
                                   .pveBoss = record["pveBoss"].toInt()};
    // Undoes pairsOf: each pair is [card id, times played]. If an id came twice, the later pair
    // would win.
    for (const Value& pair : record["plays"].items())
        statistics.plays[pair[0].toInt()] = pair[1].toInt();
    return statistics;
}

// Holds what the other branches leave out. energyStamp and energyScaleEnd belong to Pve but are
// stored here, because pveRecord does not carry them.
Value serverRecord(const Account& account)
{
    return Value::object({{"pid", account.pid},
                          {"devices", Value::arrayOf(account.devices)},
                          {"isSimulated", account.isSimulated},
                          {"sessionCount", account.sessionCount},
                          {"appRateTimer", account.appRateTimer},
                          {"appRateStars", account.appRateStars},
                          {"energyStamp", account.pve.energyStamp},
                          {"energyScaleEnd", account.pve.energyScaleEnd},
                          {"statistics", statisticsRecord(account.statistics)},
                          {"journal", Value::arrayOf(account.journal)},
                          {"viewedReplays", Value::arrayOf(account.viewedReplays)},
                          {"lastDrop", account.lastDrop}});
}

void readServerRecord(Account& account, const Value& record)
{
    account.pid = record["pid"].toString();
    // Appends without clearing, so the account has to come with an empty device list, as the fresh
    // one from fromRecord does.
    for (const Value& device : record["devices"].items())
        account.devices.push_back(device.toString());
    account.isSimulated = record["isSimulated"].truthy();
    account.sessionCount = record["sessionCount"].toInt();
    account.appRateTimer = record["appRateTimer"].toNumber();
    account.appRateStars = record["appRateStars"].toInt();
    account.pve.energyStamp = record["energyStamp"].toNumber();
    account.pve.energyScaleEnd = record["energyScaleEnd"].toNumber();
    account.statistics = readStatistics(record["statistics"]);
    account.journal = intsOf(record["journal"]);
    account.viewedReplays = intsOf(record["viewedReplays"]);
    account.lastDrop = record["lastDrop"];
}

Account::Clan readClan(const Value& record)
{
    return {.id = record["id"].toInt(),
            .title = record["title"].toString(),
            .icon = record["icon"].toInt(),
            .rank = record["rank"].toInt(),
            .cardStamp = record["cardStamp"].toNumber(),
            .cardDonation = record["cardDonation"].toNumber(),
            .countDonation = record["countDonation"].toInt()};
}

} // namespace

Value Account::deckRecord() const
{
    // at() throws when currentDeck points past the decks, for instance when an account has none.
    return slotsRecord(*this, decks.at(currentDeck));
}

Value Account::marketRecord() const
{
    // readCollection looks for the same key "buyed"; changing the spelling on one side alone would
    // lose the purchase counts on reading.
    const auto offerRecord = [](const Offer& offer) {
        return Value::object({{"id", offer.cardId}, {"buyed", offer.bought}});
    };
    return Value::object(
        {{"cards", listOf(market.offers, offerRecord)}, {"date", market.date}, {"viewStamp", market.viewStamp}});
}

// Gives [action, progress] pairs, the shape that readProgress takes apart again. Actions without
// an item in the achievements library are left out, and as toRecord builds on this method, they
// are not stored either.
Value Account::achievementsRecord() const
{
    Value storage = Value::array();
    for (const auto& [action, progress] : achievements) {
        if (const auto item = _content->achievements.getItemByAction(action)) {
            // Derived on each call: with three levels, dropped = 3 is complete and 2 is not.
            // readProgress skips it, so a change in the number of levels takes effect without
            // touching stored accounts.
            const bool complete = progress.dropped >= std::ssize(item->levels);
            storage.push(Value::array(
                {action,
                 Value::object({{"complete", complete}, {"dropped", progress.dropped}, {"count", progress.count}})}));
        }
    }
    return storage;
}

Value Account::pveRecord() const
{
    return Value::object({{"arena", pve.arena},
                          {"level", pve.level},
                          {"bot", pve.bot},
                          {"isCompleted", pve.isCompleted},
                          {"energy", pve.energy},
                          {"energyScale", pve.energyScale}});
}

Value Account::clanRecord() const
{
    return Value::object({{"id", clan.id}, {"title", clan.title}, {"icon", clan.icon}, {"rank", clan.rank}});
}

Value Account::toRecord() const
{
    // clanRecord gives a new object each time, so the three fields added here stay out of what its
    // other callers get.
    Value membership = clanRecord();
    membership.set("cardStamp", clan.cardStamp);
    membership.set("cardDonation", clan.cardDonation);
    membership.set("countDonation", clan.countDonation);
    // Keys are matched by name in fromRecord and the readers it calls, so renaming or adding one
    // needs a change on both sides. The "complete" of an achievement, the "_id" of a deck and the
    // "level" of a deck card are written but not read back.
    return Value::object({
        {"_id", uid},
        {"name", name},
        {"level", level},
        {"xp", xp},
        {"rate", rate},
        {"currency", Value::object({{"currency1", gold}, {"currency2", crystals}})},
        {"settings", Value::object({{"music", music}, {"sound", sound}, {"nameChangedTimes", nameChangedTimes}})},
        {"card", listOf(cards, cardRecord)},
        {"deck", decksRecord(*this)},
        {"chests", listOf(chests, chestRecord)},
        {"freeChest", Value::object({{"stamp", freeChestStamp}})},
        {"kingChest", Value::object({{"stamp", kingChestStamp}, {"stars", kingChestStars}})},
        {"market", marketRecord()},
        {"tutorial", Value::object({{"steps", Value::arrayOf(tutorialSteps)}})},
        {"achievement", Value::object({{"storage", achievementsRecord()}})},
        {"pve", pveRecord()},
        {"clan", membership},
        {"server", serverRecord(*this)},
    });
}

// Lets each reader fill its own part of a new account. The readers append to decks and devices, so
// they rely on those lists being empty and must run only once.
Account Account::fromRecord(const Content& content, const Value& record)
{
    Account account(content);
    account.uid = record["_id"].toInt();
    account.name = record["name"].toString();
    account.music = record["settings"]["music"].truthy();
    account.sound = record["settings"]["sound"].truthy();
    account.nameChangedTimes = record["settings"]["nameChangedTimes"].toInt();
    account.clan = readClan(record["clan"]);
    account.readCollection(record);
    account.readProgress(record);
    // Has to follow readProgress, which assigns the whole of pve and would set energyStamp and
    // energyScaleEnd back to 0.
    readServerRecord(account, record["server"]);
    return account;
}

void Account::readCollection(const Value& record)
{
    gold = record["currency"]["currency1"].toNumber();
    crystals = record["currency"]["currency2"].toNumber();
    for (const Value& card : record["card"].items())
        cards[card["id"].toInt()] = {card["count"].toInt(), card["level"].toInt()};

    currentDeck = record["deck"]["current"].toInt();
    for (const Value& item : record["deck"]["items"].items()) {
        // A new deck starts as deckSize() zeros, all slots empty, and the loop fills those that
        // were stored. at() throws for an index beyond that size, so after maxCardsInDeck shrinks,
        // a record with a card in a dropped slot fails to load.
        Deck& deck = decks.emplace_back(_content->deckSize());
        for (const Value& slot : item["cards"].items())
            deck.at(slot["index"].toInt()) = slot["cardId"].toInt();
    }

    for (const Value& chest : record["chests"].items())
        chests[chest["index"].toInt()] = {chest["id"].toInt(),
                                          chest.has("stamp") ? std::optional(chest["stamp"].toNumber()) : std::nullopt};
    freeChestStamp = record["freeChest"]["stamp"].toNumber();
    kingChestStamp = record["kingChest"]["stamp"].toNumber();
    kingChestStars = record["kingChest"]["stars"].toInt();

    // This replaces the whole market, so offers is empty before the loop appends to it.
    market = {.date = record["market"]["date"].toNumber(), .viewStamp = record["market"]["viewStamp"].toNumber()};
    for (const Value& offer : record["market"]["cards"].items())
        market.offers.push_back({offer["id"].toInt(), offer["buyed"].toInt()});
}

void Account::readProgress(const Value& record)
{
    // Taken as stored: xp is the remainder within the level, as addXP leaves it, and no level-up
    // is worked out here.
    level = record["level"].toInt();
    xp = record["xp"].toInt();
    rate = record["rate"].toInt();
    tutorialSteps = intsOf(record["tutorial"]["steps"]);
    // The values follow the member order of Progress, count before dropped, though the record
    // lists dropped first.
    for (const Value& pair : record["achievement"]["storage"].items())
        achievements[pair[0].toString()] = {pair[1]["count"].toInt(), pair[1]["dropped"].toInt()};

    const Value& progress = record["pve"];
    pve = {.arena = progress["arena"].toInt(),
           .level = progress["level"].toInt(),
           .bot = progress["bot"].toInt(),
           .isCompleted = progress["isCompleted"].truthy(),
           .energy = progress["energy"].toInt(),
           .energyScale = progress["energyScale"].toInt()};
}

} // namespace mq::server

// Cheats, and the server's half of a sync report.

#include "localserver/methods/Methods.h"

#include <algorithm>

namespace mq::server {

namespace {

/// Enough for several upgrades of any rarity.
constexpr int GRANTED_COPIES = 100;
/// Milliseconds of battle time between two states of a log.
constexpr double LOG_PERIOD = 1000;

void hack(Call& call)
{
    if (call.params.getString("type", true) == "rate")
        call.editPlayer().addRate(call.params.getInt("value"));
    else
        call.item(call.server.content.hacks).drop->apply(call.editPlayer());
}

void hackCards(Call& call)
{
    const battle::CardLibrary& cards = *call.server.content.battle.card;
    Account& player = call.editPlayer();
    const std::string action = call.params.getString("action", true);
    if (action == "add") {
        player.addCardCopies(call.item(cards).id, call.params.getInt("count"));
    } else if (action == "remove") {
        const int cardId = call.item(cards).id;
        player.cards.erase(cardId);
        for (Account::Deck& deck : player.decks)
            std::ranges::replace(deck, cardId, 0);
    } else {
        for (const auto& card : cards.list())
            player.addCardCopies(card->id, GRANTED_COPIES);
    }
}

const Match& matchOf(const Ref<Battle>& battle)
{
    require(static_cast<bool>(battle), "There is no such battle");
    return battle->match;
}

/// A moment that the server has not reached yet gives its latest state, which carries its own stamp.
Value battleState(Call& call)
{
    return matchOf(call.server.battles.latestOf(call.uid)).stateAt(call.tree("state")["timeStamp"].toNumber());
}

Value battleLog(Call& call)
{
    return matchOf(call.server.battles.latestOf(call.uid)).statesEvery(LOG_PERIOD);
}

Value recalculateBattle(Call& call)
{
    const Match& match = matchOf(call.server.battles.findByKey(call.params.getString("key")));
    Value dump = match.recording();
    dump.set("result", match.statesEvery(LOG_PERIOD));
    return dump;
}

} // namespace

void installAdministratorMethods(Server& server)
{
    server.methods.insert({
        {"hack", {Access::Administrator, hack}},
        {"card.hack", {Access::Administrator, hackCards}},
        {"battle.state", {Access::Administrator, battleState}},
        {"battle.log", {Access::Administrator, battleLog}},
        {"battle.recalculate", {Access::Administrator, recalculateBattle}},
    });
}

} // namespace mq::server

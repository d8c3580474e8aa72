// The day's card offers, and gold for crystals.

#include "localserver/methods/Methods.h"
#include "localserver/model/Loot.h"

#include <algorithm>

namespace mq::server {

namespace {

using game::RarityLibrary;

// Puts up to three random cards on offer, one of each rarity listed here, and sells copies of them
// as well as packs of gold. The offers live in the account with their own `bought` counts:
// renewOffers replaces them at a login or a market.get once a day has passed, and buyCards sells
// from what is stored. Both sales charge first and hand over afterwards.
void renewOffers(Server& server, Account& account)
{
    // The day runs from the last renewal, not from midnight, and hasCome lets it end up to two
    // seconds early.
    if (!hasCome(account.market.date + DAY))
        return;
    account.market.date = now();
    account.market.offers.clear();
    const std::vector<int> pool = account.findableCards(account.arenaId());
    for (const int rarity : {RarityLibrary::COMMON_TYPE, RarityLibrary::RARE_TYPE, RarityLibrary::UNIQUE_TYPE}) {
        // A rarity of which the player can find no card gets no offer, so the list may be shorter
        // than three.
        if (const std::vector<int> cardIds = cardsOfRarity(server.content, pool, rarity); !cardIds.empty())
            account.market.offers.push_back({.cardId = server.random.getItem(cardIds)});
    }
}

Value getMarket(Call& call)
{
    renewOffers(call.server, call.editPlayer());
    return call.player().marketRecord();
}

void viewMarket(Call& call)
{
    call.editPlayer().market.viewStamp = now();
}

void buyCards(Call& call)
{
    Account& player = call.editPlayer();
    const auto offer = std::ranges::find(player.market.offers, call.params.getInt("id"), &Account::Offer::cardId);
    require(offer != player.market.offers.end(), "The card is not on offer");
    const game::RarityLibItem& rarity = call.server.content.rarityOf(offer->cardId);
    const int count = call.params.getInt("count");
    // Copies already bought come off the limit: with a marketCount of 10 and 7 bought, a request
    // for 3 passes and one for 4 is refused.
    require(count > 0 && count <= rarity.marketCount - offer->bought, "The offer does not have that many cards");
    // The price depends on the copies bought before, so it must be worked out before `bought` goes
    // up.
    charge(player, game::CURRENCY_GOLD, rarity.priceOfCopies(count, offer->bought));
    offer->bought += count;
    player.addCardCopies(offer->cardId, count);
}

void buyGold(Call& call)
{
    const game::MarketLibItem& pack = call.item(call.server.content.market);
    // The same library holds the energy refills, so an id found there need not be a gold pack.
    require(pack.type == game::MarketLibrary::GOLD_TYPE, "The offer is no gold pack");
    charge(call.editPlayer(), *pack.price);
    pack.drop->apply(call.editPlayer());
    noteLastDrop(call, Value::object({{"market", pack.id}}));
}

} // namespace

void installMarketMethods(Server& server)
{
    server.onLogin.addHandler({&server, [&server](Account& account) { renewOffers(server, account); }});
    server.methods.insert({
        {"market.get", {Access::Player, getMarket}},
        {"market.view", {Access::Player, viewMarket}},
        {"market.buy", {Access::Player, buyGold}},
        {"card.buy", {Access::Player, buyCards}},
    });
}

} // namespace mq::server

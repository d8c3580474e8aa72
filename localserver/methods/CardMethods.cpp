// Decks and upgrades.

#include "localserver/methods/Methods.h"
#include "localserver/model/Lists.h"

#include <algorithm>

namespace mq::server {

namespace {

constexpr const char* NOT_OWNED = "The player does not have the card";

int indexParameter(const Call& call, std::string_view name, std::size_t size)
{
    const int index = call.params.getInt(name);
    // The sign is tested first, and cmp_less compares the signed index with the unsigned size
    // without converting it. With a size of 8, the indexes 0 to 7 pass.
    require(index >= 0 && std::cmp_less(index, size), "There is no such deck or slot");
    return index;
}

void chooseDeck(Call& call)
{
    call.editPlayer().currentDeck = indexParameter(call, "index", call.player().decks.size());
}

void changeDeck(Call& call)
{
    Account& player = call.editPlayer();
    Account::Deck& deck = player.decks.at(player.currentDeck);
    int& slot = deck[indexParameter(call, "index", deck.size())];
    const int cardId = call.params.getInt("cardId");
    require(player.cards.contains(cardId), NOT_OWNED);
    // A card that is in the deck already trades places, so that it is never there twice.
    // By value: the slot is in the deck, and would change under the replacing.
    const int previous = slot;
    // With the deck 3, 5, 7, 9 and card 9 for the first slot, the 9 becomes 3 here and the slot
    // becomes 9 below: 9, 5, 7, 3. A card that is not in the deck replaces nothing here.
    std::ranges::replace(deck, cardId, previous);
    slot = cardId;
}

void copyDeck(Call& call)
{
    Account& player = call.editPlayer();
    Account::Deck& deck = player.decks[indexParameter(call, "current", player.decks.size())];
    const std::vector<int> cardIds = intsOf(call.tree("cards"));
    require(cardIds.size() <= deck.size(), "A deck cannot hold that many cards");
    // A shorter list fills the first slots and leaves the others as they are. The count below
    // therefore runs over the whole deck after the copying, and also finds a new card that still
    // sits in a later slot.
    std::ranges::copy(cardIds, deck.begin());
    for (const int cardId : cardIds) {
        require(player.cards.contains(cardId), NOT_OWNED);
        require(std::ranges::count(deck, cardId) == 1, "A deck cannot hold a card twice");
    }
}

void upgradeCard(Call& call)
{
    Account& player = call.editPlayer();
    const int cardId = call.params.getInt("id");
    require(player.cards.contains(cardId), NOT_OWNED);
    int& level = player.cards[cardId].level;
    const auto& upgrades = call.server.content.rarityOf(cardId).levels;
    // Levels start at 1, and the entry at level - 1 leads to the next one. With 12 entries, level
    // 12 can still be raised and level 13 is the last.
    require(level <= std::ssize(upgrades), "The card is at its last level");
    charge(player, *upgrades[level - 1].price, cardId);
    upgrades[level - 1].promise->apply(player);
    // Comes last, because the price and the promise are both looked up by the old level.
    ++level;
}

} // namespace

void installCardMethods(Server& server)
{
    server.methods.insert({
        {"deck.choose", {Access::Player, chooseDeck}},
        {"deck.change", {Access::Player, changeDeck}},
        {"deck.copy", {Access::Player, copyDeck}},
        {"card.upgrade", {Access::Player, upgradeCard}},
    });
}

} // namespace mq::server

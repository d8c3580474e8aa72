/*
 * Builds the starting account of a new player and applies the changes to its rating, currencies,
 * cards, chest slots and experience. Arena, card and level rules are read through the pointer to
 * Content that the account keeps, so that Content has to outlive it.
 */
#include "localserver/model/Account.h"

#include "localserver/model/Content.h"
#include "localserver/model/Lists.h"

namespace mq::server {

namespace {

constexpr int STARTING_GOLD = 100;
constexpr int STARTING_CRYSTALS = 100;
constexpr std::size_t DECK_COUNT = 3;
/// The client has a slot 0 as well, but never shows it.
constexpr int FIRST_CHEST_SLOT = 1;
constexpr int LAST_CHEST_SLOT = 4;

} // namespace

Account Account::forNewPlayer(const Content& content, int uid, const std::string& pid)
{
    Account account(content);
    account.uid = uid;
    account.pid = pid;
    account.devices = {pid};
    account.gold = STARTING_GOLD;
    account.crystals = STARTING_CRYSTALS;
    account.pve.energy = content.battle.balance->energyMax;

    Deck deck = content.unlockedCards(1, 0);
    // Zeros, which mean empty slots, fill the deck up when fewer cards are unlocked; surplus cards
    // are cut off.
    deck.resize(content.deckSize());
    account.decks.assign(DECK_COUNT, deck);
    // slotsRecord looks up each deck card in cards with at(), so a card without an entry there
    // would make saving throw.
    for (const int cardId : account.deckCards())
        account.addCardCopies(cardId, 1);
    return account;
}

int Account::arenaId() const
{
    return _content->arenas.getCurrentArena(rate)->id;
}

std::vector<int> Account::findableCards(int arenaId) const
{
    return _content->unlockedCards(arenaId, pve.arena);
}

std::vector<int> Account::deckCards() const
{
    Deck deck = decks.at(currentDeck);
    std::erase(deck, 0);
    return deck;
}

Value Account::awardChest(int chestId)
{
    for (int slot = FIRST_CHEST_SLOT; slot <= LAST_CHEST_SLOT; ++slot) {
        if (chests.try_emplace(slot, SlotChest{.id = chestId}).second)
            return Value::object({{"id", chestId}, {"index", slot}});
    }
    return false;
}

void Account::addRate(int amount)
{
    // Summed as double, because an int sum could overflow before the clamp.
    rate = std::max(0, trunc32(static_cast<double>(rate) + amount));
    statistics.rateMax = std::max(statistics.rateMax, rate);
}

double Account::currency(int currencyId) const
{
    return currencyId == game::CURRENCY_GOLD ? gold : crystals;
}

void Account::addCurrency(int currencyId, double amount)
{
    (currencyId == game::CURRENCY_GOLD ? gold : crystals) += amount;
}

int Account::cardCopies(int cardId) const
{
    const auto card = cards.find(cardId);
    return card == cards.end() ? 0 : card->second.count;
}

void Account::addCardCopies(int cardId, int count)
{
    cards[cardId].count = std::max(0, trunc32(static_cast<double>(cardCopies(cardId)) + count));
}

void Account::addXP(int amount)
{
    const std::vector<int>& thresholds = _content->levels.levels();
    xp += amount;
    // xp holds only what is left after the last level-up. With thresholds[2] = 50 and
    // thresholds[3] = 100, gaining 170 points lifts level 1 to 3 and leaves 20. At the last level
    // they pile up.
    while (level + 1 < std::ssize(thresholds) && xp >= thresholds[level + 1])
        xp -= thresholds[++level];
}

} // namespace mq::server

/*
 * Keeps the player's card collection and decks, which share the same CardData records. load()
 * reads the owned cards and then the decks that point to them; postLoad() adds the library's other
 * kinds as unowned cards and drops kinds the library lacks. After that, resync(), addCard() and
 * takeBackCard() change the records in place and signal onCardCountChanged. The list queries
 * filter the collection, and all but playerCards() order the result by arena.
 */
#include "game/data/PlayerCardsData.h"

#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/PVEArenaLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "platform/core/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace mq::game {

namespace {

// Serves maps keyed by card kind and by deck slot. It uses find, since operator[] would insert a
// null entry for a missing key.
Ref<CardData> lookUp(const CardMap& cards, int key)
{
    const auto found = cards.find(key);
    return found == cards.end() ? nullptr : found->second;
}

// Puts the cards of the PVE arenas first, then those of the other arenas; within an arena they
// keep the order of `cards`. A card that no arena unlocks drops out. Matching compares references,
// so the arenas' lists must hold the same records as the collection.
CardList groupByArena(const CardList& cards)
{
    CardList grouped;
    const auto addGroup = [&](const CardList& unlocked) {
        std::ranges::copy_if(cards, std::back_inserter(grouped),
                             [&](const Ref<CardData>& card) { return std::ranges::count(unlocked, card) > 0; });
    };
    for (const auto& [id, arena] : PVEArenaLibrary::instance()->items())
        addGroup(arena->unlockCards);
    for (const auto& [id, arena] : ArenaLibrary::instance()->items())
        addGroup(arena->unlocksCards);
    return grouped;
}

} // namespace

void Deck::load(const DataProxy& source, const CardMap& cardByLibID)
{
    id = source.getInt("_id", true);
    for (const DataProxy& slot : source.getList("cards")) {
        const Ref<CardData> card = lookUp(cardByLibID, slot.getInt("cardId"));
        const int index = slot.getInt("index");
        // A card missing from the collection leaves its slot empty.
        if (card)
            cardByIndex[index] = card;
    }
}

void Deck::setCard(Ref<CardData> card, int slot)
{
    // Null empties the slot by erasing its entry, so no null is stored. The signal goes out in
    // both cases.
    if (card)
        cardByIndex[slot] = std::move(card);
    else
        cardByIndex.erase(slot);
    onCardChangedSignal.send(slot);
}

Ref<CardData> Deck::cardAt(int slot) const
{
    return lookUp(cardByIndex, slot);
}

// Closes the gaps: with only slots 0 and 2 filled, the card of slot 2 stands at position 1. A
// position in this list is therefore not a slot number.
CardList Deck::cards() const
{
    CardList list;
    for (int slot = 0; slot < NUM_SLOTS; ++slot)
        if (Ref<CardData> card = cardAt(slot))
            list.push_back(std::move(card));
    return list;
}

int Deck::firstEmptyIndex() const
{
    // The limit here is the balance's deck size, not NUM_SLOTS. With slots 0, 1 and 3 filled it
    // gives 2; a full deck gives -1.
    for (int slot = 0; slot < BalanceAdaptedLibrary::instance()->maxCardsInDeck; ++slot)
        if (!cardAt(slot))
            return slot;
    return -1;
}

int Deck::getIndex(const Ref<CardData>& card) const
{
    const auto found = std::ranges::find(cardByIndex, card, &CardMap::value_type::second);
    // Gives 0 for a card that is not in the deck as well as for one in slot 0. Use getHasCard() to
    // tell them apart.
    return found == cardByIndex.end() ? 0 : found->first;
}

bool Deck::getHasCard(const Ref<CardData>& card) const
{
    // Looking again at the slot found rules out the 0 given for an absent card. Without the null
    // test, a null card would match an empty slot 0.
    return card && cardAt(getIndex(card)) == card;
}

void PlayerCardsData::load(const DataProxy& game)
{
    decks.clear();
    cardByLibID.clear();
    for (const DataProxy& record : game.getList("card")) {
        const auto card = create<CardData>();
        card->load(record);
        cardByLibID[card->libId] = card;
    }
    currentDeckIndex.setValue(game.getInt("deck.current"));
    // The decks come after the cards because they link to the records just made.
    for (const DataProxy& record : game.getList("deck.items"))
        decks.emplace_back(create<Deck>())->load(record, cardByLibID);
}

void PlayerCardsData::postLoad()
{
    for (const auto& kind : CardAdaptedLibrary::instance()->list()) {
        // A reference into the map: operator[] makes a null entry for a kind not owned, and the
        // assignment below fills it.
        Ref<CardData>& card = cardByLibID[kind->id];
        if (!card) {
            card = create<CardData>();
            card->libId = kind->id;
        }
        card->postLoad();
    }
    // The loop above linked just the library's kinds, so an entry still without `lib` is one the
    // library does not know. Its deck slots must go too, or the decks would keep an unlinked card.
    const auto isUnknown = [](const CardMap::value_type& entry) { return !entry.second->lib; };
    std::erase_if(cardByLibID, isUnknown);
    for (const Ref<Deck>& deck : decks)
        std::erase_if(deck->cardByIndex, isUnknown);
}

void PlayerCardsData::resync(const DataProxy& game)
{
    std::set<int> owned;
    for (const DataProxy& record : game.getList("card")) {
        const Ref<CardData> card = getCardByID(record.getInt("id"));
        if (!card)
            continue;
        owned.insert(card->libId);
        // Has to be read before playerHas is set, or no card would count as new.
        if (!card->playerHas)
            card->isNew = true;
        card->playerHas = true;
        card->count.setValue(record.getInt("count", true));
        // A level below 1 in the record is raised to 1.
        card->level.setValue(std::max(1, record.getInt("level")));
    }
    // Cards held here but absent from the server's list become unowned with a count of 0; the
    // record stays, as does its level.
    for (const auto& [libId, card] : cardByLibID) {
        if (card->playerHas && !owned.contains(libId)) {
            card->playerHas = false;
            card->count.setValue(0);
        }
    }

    const DataProxy::List deckRecords = game.getList("deck.items");
    // Decks are paired by position, and the loop ends with the shorter list.
    for (std::size_t index = 0; index < decks.size() && index < deckRecords.size(); ++index) {
        CardMap slots;
        for (const DataProxy& slot : deckRecords[index].getList("cards"))
            if (const Ref<CardData> card = getCardByID(slot.getInt("cardId")))
                slots[slot.getInt("index")] = card;
        Deck& deck = *decks[index];
        for (int slot = 0; slot < Deck::NUM_SLOTS; ++slot)
            if (const Ref<CardData> card = lookUp(slots, slot); card != deck.cardAt(slot))
                deck.setCard(card, slot);
    }
    currentDeckIndex.setValue(game.getInt("deck.current"));
    onCardCountChanged.send();
}

// The kind must be in the collection, which holds for each library kind once postLoad() has run.
void PlayerCardsData::addCard(const battle::CardLibItem& libItem, int count)
{
    const Ref<CardData> card = getCardByID(libItem.id);
    if (!card->playerHas)
        card->isNew = true;
    card->playerHas = true;
    card->count.add(count);
    onCardCountChanged.send();
}

// Undoes addCard() with the flags the caller noted beforehand. For an unowned card with count 0,
// adding 5 and then taking back 5 with both flags false restores the start.
void PlayerCardsData::takeBackCard(int libId, int count, bool hadIt, bool wasNew)
{
    const Ref<CardData> card = getCardByID(libId);
    card->playerHas = hadIt;
    card->isNew = wasNew;
    card->count.add(-count);
    onCardCountChanged.send();
}

void PlayerCardsData::copyToDeck(const CardList& cards, int index)
{
    // The list may hold somebody else's records, so each is replaced by the player's own of the
    // same kind. Position becomes slot, and slots past the end of the list keep their cards.
    for (int slot = 0; slot < std::ssize(cards); ++slot)
        deckAt(index)->setCard(getCardByID(cards[slot]->libId), slot);
}

const Ref<Deck>& PlayerCardsData::deckAt(int index) const
{
    if (index < 0 || index >= std::ssize(decks))
        throw Error(fmt::format("There is no deck {}", index));
    return decks[index];
}

Ref<CardData> PlayerCardsData::getCardByID(int libId) const
{
    return lookUp(cardByLibID, libId);
}

bool PlayerCardsData::hasCards(const CardList& cards) const
{
    // True for an empty list.
    return std::ranges::all_of(cards, [this](const Ref<CardData>& card) {
        const Ref<CardData> own = getCardByID(card->libId);
        return own && own->playerHas;
    });
}

template <class Test> CardList PlayerCardsData::cardsWhere(Test test) const
{
    CardList list;
    for (const auto& [id, card] : cardByLibID)
        if (test(card))
            list.push_back(card);
    return list;
}

CardList PlayerCardsData::playerCards() const
{
    return cardsWhere([](const Ref<CardData>& card) { return card->playerHas; });
}

CardList PlayerCardsData::collectionCards() const
{
    // Cards in the current deck are left out, so the result changes with the deck chosen.
    return groupByArena(
        cardsWhere([this](const Ref<CardData>& card) { return card->playerHas && !currentDeck()->getHasCard(card); }));
}

CardList PlayerCardsData::requestCollectionCards() const
{
    // Only owned cards of a rarity id below UNIQUE_TYPE qualify. `rarity` is linked in postLoad(),
    // so this must not run earlier.
    return groupByArena(cardsWhere(
        [](const Ref<CardData>& card) { return card->playerHas && card->rarity->id < RarityLibrary::UNIQUE_TYPE; }));
}

CardList PlayerCardsData::othersCards() const
{
    return groupByArena(cardsWhere([](const Ref<CardData>& card) { return !card->playerHas; }));
}

CardList PlayerCardsData::allCards() const
{
    return groupByArena(cardsWhere([](const Ref<CardData>&) { return true; }));
}

} // namespace mq::game

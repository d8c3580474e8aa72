#pragma once

#include "game/data/CardData.h"

#include <map>

namespace mq::game {

using CardMap = std::map<int, Ref<CardData>>;

/// One of the player's decks.
class Deck {
public:
    static constexpr int NUM_SLOTS = 8;

    void load(const DataProxy& source, const CardMap& cardByLibID);

    /// Whatever the slot held leaves the deck; the card is not taken out of any other slot.
    void setCard(Ref<CardData> card, int slot);
    /// None for an empty slot.
    Ref<CardData> cardAt(int slot) const;
    /// In slot order, without the empty slots.
    CardList cards() const;
    /// -1 when the deck is full.
    int firstEmptyIndex() const;
    /// 0 also for a card that the deck does not hold.
    int getIndex(const Ref<CardData>& card) const;
    bool getHasCard(const Ref<CardData>& card) const;

    int id = 0;
    CardMap cardByIndex;
    /// Carries the slot.
    Signal1<int> onCardChangedSignal;
};

/// The collection, with one record for every kind of card, owned or not, and the decks.
class PlayerCardsData {
public:
    void load(const DataProxy& game);
    /// Adds the kinds that the player lacks and drops those that the library lacks.
    void postLoad();
    /// Takes up the server's collection and decks in place, once linked: screens hold these cards and decks.
    void resync(const DataProxy& game);

    /// These four are the controller's, which also tells the server.
    void switchDeck(int index) { currentDeckIndex.setValue(index); }
    void swapCard(const Ref<CardData>& card, int slot) { currentDeck()->setCard(card, slot); }
    void addCard(const battle::CardLibItem& libItem, int count);
    /// Undoes addCard() for copies that the server refused; `hadIt` and `wasNew` are the card's flags from before.
    void takeBackCard(int libId, int count, bool hadIt, bool wasNew);
    /// Fills a deck with the player's own cards of the same kinds.
    void copyToDeck(const CardList& cards, int index);

    /// Throws when there is no such deck.
    const Ref<Deck>& deckAt(int index) const;
    const Ref<Deck>& currentDeck() const { return deckAt(currentDeckIndex.intValue()); }
    Ref<CardData> getCardByID(int libId) const;
    bool hasCards(const CardList& cards) const;

    /// The owned cards, by id.
    CardList playerCards() const;
    /// The lists below are grouped by unlocking arena, the PvE arenas first. A card that two arenas unlock is listed
    /// twice, and one that none unlocks is left out.
    CardList collectionCards() const;
    CardList requestCollectionCards() const;
    CardList othersCards() const;
    CardList allCards() const;
    int allCardsCount() const { return static_cast<int>(allCards().size()); }

    CardMap cardByLibID;
    std::vector<Ref<Deck>> decks;
    Bind currentDeckIndex;
    Signal onCardCountChanged;

private:
    template <class Test> CardList cardsWhere(Test test) const;
};

} // namespace mq::game

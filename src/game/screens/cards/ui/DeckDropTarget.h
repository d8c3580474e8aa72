#pragma once

#include "game/screens/cards/ui/BattleDeckCardsPanel.h"

namespace mq::game {

/// Follows a card that is held over the deck, and enlarges the tile under it.
class DeckDropTarget {
public:
    explicit DeckDropTarget(Ref<BattleDeckCardsPanel> deck) : _deck(std::move(deck)) {}

    void checkPosition(const CardItem& held);
    /// Brings the enlarged tile back and forgets where the card was.
    void reset();

    /// The tile under the card's centre, if any.
    const Ref<CardItem>& highlighted() const { return _highlighted; }
    bool isOverDeck() const { return _isOverDeck; }

private:
    /// -1 outside the grid.
    int slotAt(Point point) const;
    void highlight(int slot);
    void setCardScale(int slot, double scale);

    Ref<BattleDeckCardsPanel> _deck;
    Ref<CardItem> _highlighted;
    bool _isOverDeck = false;
};

} // namespace mq::game

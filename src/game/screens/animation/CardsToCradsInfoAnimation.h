#pragma once

#include "game/screens/animation/TwoWayScreensAnimation.h"

namespace mq::game {

class CardInfoScreenUI;
class CardItem;
class CardsScreenUI;

/// From the cards tab to a card's info: the deck's tiles pop and slide off row by row, the rest of the collection
/// drifts away by column, the titles and the bottom menu go, and the card's description, stats and picture arrive.
/// Going back plays it backward.
class CardsToCradsInfoAnimation final : public TwoWayScreensAnimation {
public:
    CardsToCradsInfoAnimation();

private:
    void build() override;
    void finish() override;
    void buildDeckTiles();
    void buildCollectionTiles();
    void buildTitles();
    void buildMenu();
    void buildCardInfoArrival();
    /// Grows the tile by `factor` about the middle of its top, nearly.
    void pop(const Ref<CardItem>& tile, double factor, double stepCount, double position);

    Ref<CardsScreenUI> _cardsUI;
    Ref<CardInfoScreenUI> _cardInfoUI;
    /// Where the sections after the deck's tiles begin, in seconds.
    double _linePosition = 0;
};

} // namespace mq::game

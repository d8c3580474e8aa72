#pragma once

#include "game/data/CardData.h"
#include "game/screens/cards/ui/CardItem.h"

#include <map>

namespace mq::game {

/// The one store of card tiles. A card keeps its tile for the whole run, and one section at a time borrows it.
class CardsManager {
public:
    static CardsManager& instance();

    /// In slot order, without the empty slots.
    CardItems getCurrentDeckCards();
    /// These three are in collection order.
    CardItems getCurrentCollectionCards();
    CardItems getRequestCards();
    CardItems getNotOpenedCards();

private:
    CardItems tilesOf(const CardList& cards);

    /// By library id; each is made when it is first asked for.
    std::map<int, Ref<CardItem>> _tiles;
};

} // namespace mq::game

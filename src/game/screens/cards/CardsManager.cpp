/*
 * Turns lists of cards into lists of tiles, making a tile at the first request for a library id
 * and handing out the same one from then on. The four getters differ only in which of the player's
 * lists they pass to tilesOf.
 */
#include "game/screens/cards/CardsManager.h"

#include "game/GameSYS.h"
#include "game/data/Player.h"

#include <algorithm>

namespace mq::game {

CardsManager& CardsManager::instance()
{
    static CardsManager manager;
    return manager;
}

CardItems CardsManager::getCurrentDeckCards()
{
    return tilesOf(Player::instance()->cards.currentDeck()->cards());
}

CardItems CardsManager::getCurrentCollectionCards()
{
    return tilesOf(Player::instance()->cards.collectionCards());
}

CardItems CardsManager::getRequestCards()
{
    return tilesOf(Player::instance()->cards.requestCollectionCards());
}

CardItems CardsManager::getNotOpenedCards()
{
    return tilesOf(Player::instance()->cards.othersCards());
}

CardItems CardsManager::tilesOf(const CardList& cards)
{
    CardItems tiles;
    for (const auto& card : cards) {
        // An unknown id gets a null entry here, and the reference lets the new tile land in the
        // map itself.
        Ref<CardItem>& tile = _tiles[card->libId];
        if (!tile)
            tile = create<CardItem>(card, GameSYS::fourthScreensCachPack());
        // A card that two arenas unlock is listed twice, and its tile can stand in one place only.
        if (std::find(tiles.begin(), tiles.end(), tile) == tiles.end())
            tiles.push_back(tile);
    }
    return tiles;
}

} // namespace mq::game

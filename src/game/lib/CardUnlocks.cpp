/*
 * Reads lists of card ids and turns them into the player's cards once those and the asset table
 * are loaded.
 */
#include "game/lib/CardUnlocks.h"

#include "game/lib/AssetLibrary.h"

namespace mq::game {

std::vector<int> CardUnlocks::readIds(const DataProxy& data, std::string_view path)
{
    std::vector<int> ids;
    for (const DataProxy& id : data.getList(path))
        ids.push_back(id.getInt());
    return ids;
}

bool CardUnlocks::canLink()
{
    const auto& assets = AssetLibrary::instance();
    return LibraryLinks::cards && LibraryLinks::cards->cardsLoaded() && assets && assets->isLoaded();
}

// Call this only after `canLink()` has returned true, since `LibraryLinks::cards` is used here
// without a test. A repeated id yields its card again.
std::vector<Ref<CardData>> CardUnlocks::link(const std::vector<int>& cardIds)
{
    std::vector<Ref<CardData>> cards;
    for (const int cardId : cardIds) {
        if (auto card = LibraryLinks::cards->cardByLibID(cardId))
            cards.push_back(std::move(card));
    }
    return cards;
}

} // namespace mq::game

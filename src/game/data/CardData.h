#pragma once

#include "game/data/Bind.h"
#include "util/DataProxy.h"

namespace mq::battle {
struct CardLibItem;
}

namespace mq::game {

struct BasePriceItem;
struct RarityLevel;
struct RarityLibItem;

/// What a player holds of one kind of card. The arenas and the screens keep these records, so they change in place.
class CardData : public Object {
public:
    /// Another player's profile names the id "cardId".
    void load(const DataProxy& source, bool fromProfile = false);
    /// Links `lib` and `rarity`; throws for a kind that the library lacks.
    void postLoad();

    /// The upgrade that leads from the present level; none at the last level.
    const RarityLevel* nextUpgrade() const;
    /// Both 0 at the last level.
    int upgradePriceGoldValue() const;
    int upgradePriceCardValue() const;
    /// At the last level, the price that led to it.
    Ref<BasePriceItem> upgradePrice() const;
    /// There are enough copies; gold is not looked at.
    bool isReadyForUpgrade() const;

    int libId = 0;
    Ref<battle::CardLibItem> lib;
    Ref<RarityLibItem> rarity;
    bool playerHas = false;
    /// Newly owned, until the player taps it in the collection.
    bool isNew = false;
    /// The copies held.
    Bind count;
    Bind level;
};

using CardList = std::vector<Ref<CardData>>;

} // namespace mq::game

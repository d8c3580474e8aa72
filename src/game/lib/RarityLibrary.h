#pragma once

#include "game/lib/ItemLibrary.h"
#include "game/model/drop/DropFactory.h"

namespace mq::game {

/// The upgrade from card level `index` + 1 to the next.
struct RarityLevel {
    int index = 0;
    Ref<BasePriceItem> price;
    Ref<BasePromiseItem> promise;
};

/// What upgrading, buying and giving cards of one rarity costs and brings.
struct RarityLibItem {
    void load(const DataProxy& data);

    /// The gold for `count` more copies when `bought` were bought in this market period. Each copy costs
    /// `marketPrice` more than the one before.
    double priceOfCopies(int count, int bought) const;

    int id = 0;
    std::string title;
    /// A card at level L upgrades with entry L - 1, so the highest level is one more than their number.
    std::vector<RarityLevel> levels;
    int marketPrice = 0;
    /// The copies of one card that the market sells in a period.
    int marketCount = 0;
    /// What one donated card counts against the arena's donation limit.
    int cardWeight = 0;
    /// None unless the data gives a list.
    Ref<PromiseArrayItem> giftDrop;
};

class RarityLibrary final : public ItemLibrary<RarityLibrary, RarityLibItem> {
public:
    static constexpr int COMMON_TYPE = 1;
    static constexpr int RARE_TYPE = 2;
    static constexpr int UNIQUE_TYPE = 3;
    static constexpr int LEGENDARY_TYPE = 4;

    using ItemLibrary::ItemLibrary;
};

} // namespace mq::game

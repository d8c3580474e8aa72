#pragma once

#include "game/lib/ItemLibrary.h"
#include "game/model/drop/DropFactory.h"

namespace mq::game {

/// An offer paid with crystals: a gold pack or an energy refill.
struct MarketLibItem {
    void load(const DataProxy& data);

    int id = 0;
    int type = 0;
    std::string title;
    /// A picture of the asset "Misc".
    std::string icon;
    int order = 0;
    Ref<PromiseArrayItem> drop;
    Ref<PriceArrayItem> price;
    /// The first currency of `price`, or none.
    Ref<PriceCurrencyItem> currency;
};

class MarketLibrary final : public ItemLibrary<MarketLibrary, MarketLibItem> {
public:
    static constexpr int GOLD_TYPE = 1;

    using ItemLibrary::ItemLibrary;

    /// A list in the order of the data, unlike the other libraries' map.
    const List& items() const { return list(); }
    /// The gold packs by ascending `order`.
    List goldItems() const;
};

} // namespace mq::game

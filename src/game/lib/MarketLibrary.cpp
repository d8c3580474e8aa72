/*
 * Reads the market's offers and lists the gold packs in display order.
 */
#include "game/lib/MarketLibrary.h"

#include <algorithm>

namespace mq::game {

void MarketLibItem::load(const DataProxy& data)
{
    id = data.getInt("id");
    type = data.getInt("type");
    title = data.getString("title");
    icon = data.getString("icon");
    order = data.getInt("order");
    drop = DropFactory::parsePromiseList(data.getValue("drop"));
    price = DropFactory::parsePriceList(data.getValue("price.price"));
    // Looked up in the price list parsed just above, so it has to come after it.
    currency = price->getPrice<PriceCurrencyItem>();
}

MarketLibrary::List MarketLibrary::goldItems() const
{
    List packs = allItems([](const MarketLibItem& offer) { return offer.type == GOLD_TYPE; });
    // Sorts a copy of the references, so `list()` keeps the order of the data. Being stable, the
    // sort leaves packs with an equal `order` as the data had them.
    std::ranges::stable_sort(packs, {}, [](const auto& pack) { return pack->order; });
    return packs;
}

} // namespace mq::game

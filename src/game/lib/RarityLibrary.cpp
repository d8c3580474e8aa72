#include "game/lib/RarityLibrary.h"

namespace mq::game {

void RarityLibItem::load(const DataProxy& data)
{
    for (const DataProxy& level : data.getList("level")) {
        levels.push_back({.index = static_cast<int>(levels.size()),
                          .price = DropFactory::parsePrice(level.getValue("price.price")),
                          .promise = DropFactory::parsePromise(level.getValue("drop"))});
    }
    title = data.getString("title");
    id = data.getInt("id");
    marketPrice = data.getInt("market.currency");
    marketCount = data.getInt("market.count");
    cardWeight = data.getInt("donatWeight");
    giftDrop = DropFactory::parsePromise(data.getValue("giftDrop")).as<PromiseArrayItem>();
}

double RarityLibItem::priceOfCopies(int count, int bought) const
{
    return static_cast<double>(marketPrice) * count * (2.0 * bought + count + 1) / 2;
}

} // namespace mq::game

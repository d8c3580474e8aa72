/*
 * Reads chest records, works out the price of opening a chest early and picks out the chests of
 * one arena.
 */
#include "game/lib/ChestLibrary.h"

#include "platform/core/Numbers.h"
#include <algorithm>
#include <cmath>

namespace mq::game {

void ChestLibItem::load(const DataProxy& data)
{
    id = data.getInt("id");
    arenaId = data.getInt("arenaId");
    // The data gives seconds: 15 becomes 15000. The factor is a double, so the product cannot
    // overflow an int before `trunc32`.
    time = trunc32(data.getInt("time") * 1000.0);
    type = data.getString("type");
    promise = DropFactory::parsePromiseList(data.getValue("drop"));
    chestAsset = data.getString("asset");
    for (const auto& element : promise->promises) {
        if (const auto cards = element.as<PromiseCardItem>())
            cardPromise = cards;
        else if (const auto money = element.as<PromiseCurrencyItem>())
            (money->currencyId == CURRENCY_GOLD ? goldPromise : gemPromise) = money;
    }
    forcePrice = data.getInt("openCurrency", true);
    if (data.hasPath("price.price"))
        price = DropFactory::parsePrice(data.getValue("price.price"));
}

int ChestLibItem::forcePriceAt(double timeLeft) const
{
    // The full price shrinks with the time left and is rounded up: a price of 10 with 2500 of
    // 10000 ms to go gives 2.5, so 3. It never falls below 1, and a chest without a time costs 1,
    // which also avoids dividing by zero.
    return time > 0 ? std::max(1, trunc32(std::ceil(forcePrice * timeLeft / time))) : 1;
}

ChestLibrary::List ChestLibrary::getChestsByArena(int arenaId) const
{
    return allItems([&](const ChestLibItem& chest) { return chest.arenaId == arenaId; });
}

} // namespace mq::game

/*
 * Reads prices, tells whether an account can meet them and takes them from it. pay() does not look
 * at the balance, so isAffordable() has to be asked first, with the same card.
 */
#include "game/model/drop/PriceItems.h"

#include "game/model/drop/DropFactory.h"

#include <algorithm>

namespace mq::game {

void PriceCardItem::parse(const Value& record)
{
    count = record["data"]["count"].toInt();
}

bool PriceCardItem::isAffordable(const IAccount& account, std::optional<int> cardId) const
{
    // Without a card the answer is no, even for a count of 0; pay() then takes nothing.
    return cardId && account.cardCopies(*cardId) >= count;
}

void PriceCardItem::pay(IAccount& account, std::optional<int> cardId) const
{
    if (cardId)
        account.addCardCopies(*cardId, -count);
}

void PriceCurrencyItem::parse(const Value& record)
{
    count = record["data"]["count"].toInt();
}

bool PriceCurrencyItem::isAffordable(const IAccount& account, std::optional<int>) const
{
    return account.currency(currencyId) >= count;
}

void PriceCurrencyItem::pay(IAccount& account, std::optional<int>) const
{
    // Widened before the sign changes, since negating the lowest int would overflow.
    account.addCurrency(currencyId, -static_cast<double>(count));
}

void PriceArrayItem::parse(const Value& record)
{
    for (const Value& element : record.items())
        prices.push_back(DropFactory::parsePrice(element));
}

bool PriceArrayItem::isAffordable(const IAccount& account, std::optional<int> cardId) const
{
    // An empty list is affordable, and paying it changes nothing.
    return std::ranges::all_of(prices, [&](const auto& price) { return price->isAffordable(account, cardId); });
}

void PriceArrayItem::pay(IAccount& account, std::optional<int> cardId) const
{
    for (const auto& price : prices)
        price->pay(account, cardId);
}

} // namespace mq::game

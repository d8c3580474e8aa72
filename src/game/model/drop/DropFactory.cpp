/*
 * Turns JSON records into price, promise and drop items. Each family's function takes the kind
 * from the record, picks the item class by it, and has parseAs build the item and let it read the
 * rest. Price and drop lists call back into the factory for their elements, so lists may nest, and
 * one unknown element makes the whole parse throw.
 */
#include "game/model/drop/DropFactory.h"

#include "platform/core/Json.h"

#include <fmt/format.h>

namespace mq::game {

namespace {

constexpr int LIST_KIND = -1;
constexpr int NO_KIND = 0;

// Only whole positive numbers count as kinds: 2 gives 2, while 2.5, 0 or a string gives NO_KIND,
// which no switch has a case for. Refusing negative numbers also keeps an id of -1 from passing
// for a list.
int kindOf(const Value& record)
{
    if (record.isArray())
        return LIST_KIND;
    const Value& id = record["id"];
    const bool isKind = id.isNumber() && id.toNumber() == id.toInt() && id.toInt() > 0;
    return isKind ? id.toInt() : NO_KIND;
}

/// The server names the kind of some prices and drops `_id`.
Value withStoredKind(const Value& record)
{
    // A truthy `id` wins over `_id`. Lists pass through, as their elements come here one by one
    // when they are parsed.
    if (!record.isObject() || record["id"].truthy())
        return record;
    // The kind is set on a copy, so that the caller's record keeps its own fields.
    Value copy = record.clone();
    copy.set("id", record["_id"]);
    return copy;
}

template <class Item, class... Args> Ref<Item> parseAs(const Value& record, Args... args)
{
    auto item = create<Item>(args...);
    item->id = kindOf(record);
    item->parse(record);
    return item;
}

} // namespace

Ref<BasePriceItem> DropFactory::parsePrice(const Value& record)
{
    const Value price = withStoredKind(record);
    switch (kindOf(price)) {
    case LIST_KIND:
        return parseAs<PriceArrayItem>(price);
    case PRICE_CARD:
        return parseAs<PriceCardItem>(price);
    case PRICE_GOLD:
        // The currency is passed separately because kinds and currencies are numbered apart: gold
        // is price kind 2 but currency 1.
        return parseAs<PriceCurrencyItem>(price, CURRENCY_GOLD);
    case PRICE_CRYSTAL:
        return parseAs<PriceCurrencyItem>(price, CURRENCY_CRYSTAL);
    default:
        failToParse("price", price);
    }
}

Ref<BasePromiseItem> DropFactory::parsePromise(const Value& record)
{
    switch (kindOf(record)) {
    case LIST_KIND:
        return parseAs<PromiseArrayItem>(record);
    case PROMISE_GOLD:
        return parseAs<PromiseCurrencyItem>(record, CURRENCY_GOLD);
    case PROMISE_CRYSTAL:
        return parseAs<PromiseCurrencyItem>(record, CURRENCY_CRYSTAL);
    case PROMISE_CARD:
        return parseAs<PromiseCardItem>(record);
    case PROMISE_XP:
        return parseAs<PromiseXPItem>(record);
    case PROMISE_ENERGY:
        return parseAs<PromiseEnergyItem>(record);
    default:
        failToParse("promise", record);
    }
}

Ref<BaseDropItem> DropFactory::parseDrop(const Value& record)
{
    const Value drop = withStoredKind(record);
    switch (kindOf(drop)) {
    case LIST_KIND:
        return parseAs<DropArrayItem>(drop);
    case DROP_GOLD:
        return parseAs<DropCurrencyItem>(drop, CURRENCY_GOLD);
    case DROP_CRYSTAL:
        return parseAs<DropCurrencyItem>(drop, CURRENCY_CRYSTAL);
    case DROP_CARD:
        return parseAs<DropCardItem>(drop);
    case DROP_XP:
        return parseAs<DropXPItem>(drop);
    default:
        failToParse("drop", drop);
    }
}

Ref<PriceArrayItem> DropFactory::parsePriceList(const Value& record)
{
    // A single price throws here, even one that parsePrice would accept.
    if (!record.isArray())
        failToParse("price", record);
    return parseAs<PriceArrayItem>(record);
}

Ref<PromiseArrayItem> DropFactory::parsePromiseList(const Value& record)
{
    if (!record.isArray())
        failToParse("promise", record);
    return parseAs<PromiseArrayItem>(record);
}

void DropFactory::failToParse(std::string_view family, const Value& record)
{
    throw Error(fmt::format("Failed to parse {} {}", family, toJson(record)));
}

} // namespace mq::game

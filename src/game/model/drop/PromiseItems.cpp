/*
 * Turns promise records into objects and finds them again by kind. The single promises take their
 * numbers from the record's "data" branch, while a list walks the record itself and leaves each
 * element to DropFactory. Applying a list applies its elements in order. The getters go by `id`,
 * which none of the parse methods here sets.
 */
#include "game/model/drop/PromiseItems.h"

#include "game/model/drop/DropFactory.h"

namespace mq::game {

void PromiseCurrencyItem::parse(const Value& record)
{
    const Value& data = record["data"];
    // Each key is tested first so that the defaults survive: data with only a value of 50 leaves
    // delta at 0 and probability at 1.
    if (data.has("value"))
        value = data["value"].toNumber();
    if (data.has("delta"))
        delta = data["delta"].toNumber();
    if (data.has("probability"))
        probability = data["probability"].toNumber();
}

void PromiseCardItem::parse(const Value& record)
{
    const Value& data = record["data"];
    if (!data["items"].isArray())
        DropFactory::failToParse("promise", record);

    count = data["count"].toInt();
    // Shares are appended, so parsing a second record into the same object would keep the old ones
    // as well.
    for (const Value& share : data["items"].items()) {
        items.push_back({.rarity = share["rarity"].toInt(),
                         .minCount = share["minCount"].toInt(),
                         .maxCount = share["maxCount"].toInt(),
                         .weight = share["weight"].toInt()});
    }
}

void PromiseXPItem::parse(const Value& record)
{
    value = record["data"]["value"].toInt();
}

void PromiseEnergyItem::parse(const Value& record)
{
    value = record["data"]["value"].toInt();
}

void PromiseArrayItem::parse(const Value& record)
{
    for (const Value& element : record.items())
        promises.push_back(DropFactory::parsePromise(element));
}

void PromiseArrayItem::apply(IAccount& account) const
{
    for (const auto& promise : promises)
        promise->apply(account);
}

Ref<PromiseCurrencyItem> PromiseArrayItem::getGoldPromise() const
{
    return firstOfKind(DropFactory::PROMISE_GOLD).as<PromiseCurrencyItem>();
}

Ref<PromiseCurrencyItem> PromiseArrayItem::getCrystalPromise() const
{
    return firstOfKind(DropFactory::PROMISE_CRYSTAL).as<PromiseCurrencyItem>();
}

Ref<PromiseCardItem> PromiseArrayItem::getCardPromise() const
{
    return firstOfKind(DropFactory::PROMISE_CARD).as<PromiseCardItem>();
}

Ref<PromiseXPItem> PromiseArrayItem::getXPPromise() const
{
    return firstOfKind(DropFactory::PROMISE_XP).as<PromiseXPItem>();
}

// Looks at direct elements only, not inside a nested list. Gold and crystals share a class, so the
// id has to tell them apart.
Ref<BasePromiseItem> PromiseArrayItem::firstOfKind(int kind) const
{
    for (const auto& promise : promises) {
        if (promise->id == kind)
            return promise;
    }
    return nullptr;
}

} // namespace mq::game

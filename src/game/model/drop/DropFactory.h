#pragma once

#include "game/model/drop/DropItems.h"
#include "game/model/drop/PriceItems.h"
#include "game/model/drop/PromiseItems.h"

namespace mq::game {

/// Reads prices, promises and drops. An array gives the family's list item; an unknown kind throws.
/// The three families number their kinds differently.
class DropFactory {
public:
    static constexpr int PRICE_CARD = 1;
    static constexpr int PRICE_GOLD = 2;
    static constexpr int PRICE_CRYSTAL = 3;

    static constexpr int PROMISE_GOLD = 1;
    static constexpr int PROMISE_CRYSTAL = 2;
    static constexpr int PROMISE_CARD = 3;
    static constexpr int PROMISE_XP = 4;
    static constexpr int PROMISE_ENERGY = 5;

    static constexpr int DROP_GOLD = 1;
    static constexpr int DROP_CRYSTAL = 2;
    static constexpr int DROP_CARD = 3;
    static constexpr int DROP_XP = 4;

    static Ref<BasePriceItem> parsePrice(const Value& record);
    static Ref<BasePromiseItem> parsePromise(const Value& record);
    static Ref<BaseDropItem> parseDrop(const Value& record);

    /// For records that must be lists: anything else throws.
    static Ref<PriceArrayItem> parsePriceList(const Value& record);
    static Ref<PromiseArrayItem> parsePromiseList(const Value& record);

    [[noreturn]] static void failToParse(std::string_view family, const Value& record);
};

} // namespace mq::game

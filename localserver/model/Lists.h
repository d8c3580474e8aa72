#pragma once

#include "platform/core/Value.h"

namespace mq::server {

/// An array of what `convert` makes of each item.
template <class Range, class Convert> Value listOf(const Range& items, Convert convert)
{
    Value list = Value::array();
    for (const auto& item : items)
        list.push(convert(item));
    return list;
}

/// A map as an array of [key, value] pairs.
template <class Map> Value pairsOf(const Map& map)
{
    return listOf(map, [](const auto& entry) { return Value::array({entry.first, entry.second}); });
}

inline std::vector<int> intsOf(const Value& list)
{
    std::vector<int> numbers;
    for (const Value& item : list.items())
        numbers.push_back(item.toInt());
    return numbers;
}

/// Appends the item, and drops the oldest ones beyond the limit.
template <class List, class Item> void pushKeepingLast(List& list, Item item, std::size_t limit)
{
    list.push_back(std::move(item));
    while (list.size() > limit)
        list.erase(list.begin());
}

} // namespace mq::server

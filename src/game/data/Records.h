#pragma once

#include "util/DataProxy.h"

namespace mq::game {

/// One `Record` for each element, filled by its `load`.
template <class Record> std::vector<Record> loadRecords(const DataProxy::List& elements)
{
    std::vector<Record> records;
    for (const DataProxy& element : elements)
        records.emplace_back().load(element);
    return records;
}

/// The same for records that the model shares with the screens.
template <class Record> std::vector<Ref<Record>> loadSharedRecords(const DataProxy::List& elements)
{
    std::vector<Ref<Record>> records;
    for (const DataProxy& element : elements)
        records.emplace_back(create<Record>())->load(element);
    return records;
}

} // namespace mq::game

#pragma once

#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mq::battle {

[[noreturn]] void throwUnknownItem(const std::string& libraryName, double id);
/// Throws unless the raw data of a library is an array.
const std::vector<Value>& itemRecordsOf(const std::string& libraryName, const Value& raw);

/// A library of items that are known by a whole-numbered `id`. It is filled once and only read afterwards, so any
/// number of battles may share it.
template <class Item> class ItemLibrary {
public:
    explicit ItemLibrary(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    /// Takes an array of item records. Of two items with one id the later wins; list() holds both.
    void loadData(const Value& raw);
    /// The data as it was loaded.
    const Value& toJSON() const { return _source; }

    const std::vector<Ref<Item>>& list() const { return _list; }
    const std::map<int, Ref<Item>>& items() const { return _items; }
    /// Empty when the library has no such item.
    Ref<Item> getItem(double id) const
    {
        const int key = trunc32(id);
        const auto found = key == id ? _items.find(key) : _items.end();
        return found == _items.end() ? nullptr : found->second;
    }
    /// Throws an error that names the id when the library has no such item.
    const Item& require(double id) const
    {
        // The item's own id is compared last, so a slot that the id of another item, or a number that is no whole
        // one in the table's range, leads to finds nothing; the range of the id needs no test of its own.
        const Direct& direct = _direct[directSlotOf(id)];
        if (direct.id == id)
            return *direct.item;
        return requireRare(id);
    }

private:
    /// The rules look kinds up in their innermost loops, so the usual ids get a plain table.
    static constexpr std::size_t DIRECT_IDS = 1024;
    /// An empty slot has an id that equals nothing.
    struct Direct {
        double id = NaN;
        const Item* item = nullptr;
    };

    /// The slot of a whole id from 0 to below DIRECT_IDS is the id itself. Up to 2^52, adding 2^52 leaves a whole
    /// number in the last bits of the sum; any other number lands in some slot, whose id then differs from it. No
    /// conversion to an integer, so no range to test first.
    static std::size_t directSlotOf(double id)
    {
        constexpr double WHOLE_IN_LAST_BITS = 4503599627370496; // 2^52
        return static_cast<std::size_t>(std::bit_cast<std::uint64_t>(id + WHOLE_IN_LAST_BITS) & (DIRECT_IDS - 1));
    }

    [[gnu::noinline]] const Item& requireRare(double id) const
    {
        const Ref<Item> item = getItem(id);
        if (!item)
            throwUnknownItem(_name, id);
        return *item;
    }

    std::string _name;
    Value _source = Value::array();
    std::vector<Ref<Item>> _list;
    std::map<int, Ref<Item>> _items;
    std::vector<Direct> _direct = std::vector<Direct>(DIRECT_IDS);
};

template <class Item> void ItemLibrary<Item>::loadData(const Value& raw)
{
    ItemLibrary loaded(_name);
    loaded._source = raw;
    for (const Value& record : itemRecordsOf(_name, raw)) {
        const Ref<Item> item = create<Item>();
        item->load(record);
        loaded._list.push_back(item);
        loaded._items[item->id] = item;
        if (item->id >= 0 && item->id < static_cast<double>(DIRECT_IDS))
            loaded._direct[static_cast<std::size_t>(item->id)] = {static_cast<double>(item->id), item.get()};
    }
    *this = std::move(loaded);
}

} // namespace mq::battle

#pragma once

#include "game/lib/ILibrary.h"
#include <map>

namespace mq::game {

/// A library that is an array of records. `Item` has an `id` and a `load(const DataProxy&)`.
template <class Self, class Item> class ItemLibrary : public SharedLibrary<Self>, public ILibrary {
public:
    using List = std::vector<Ref<Item>>;

    // Public: each library inherits it, and is made from outside by it.
    // NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility)
    explicit ItemLibrary(std::string name) : _name(std::move(name)) {}

    const std::string& name() const override { return _name; }

    void load(const DataProxy& data) override
    {
        _items.clear();
        _list.clear();
        for (const DataProxy& record : data.getList()) {
            auto item = create<Item>();
            item->load(record);
            _items[item->id] = item;
            _list.push_back(std::move(item));
        }
    }

    /// By id; of two records with the same id, the later.
    const std::map<int, Ref<Item>>& items() const { return _items; }
    /// Every record, in the order of the data.
    const List& list() const { return _list; }

    /// None for an unknown id.
    Ref<Item> getItem(int id) const
    {
        const auto found = _items.find(id);
        return found == _items.end() ? nullptr : found->second;
    }

protected:
    template <class Test> Ref<Item> firstItem(Test test) const
    {
        for (const auto& item : _list) {
            if (test(*item))
                return item;
        }
        return nullptr;
    }

    template <class Test> List allItems(Test test) const
    {
        List found;
        for (const auto& item : _list) {
            if (test(*item))
                found.push_back(item);
        }
        return found;
    }

private:
    std::string _name;
    std::map<int, Ref<Item>> _items;
    List _list;
};

} // namespace mq::game

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace mq {

/// A map from names to nullable values, in which a missing name reads as the empty value.
template <class T> class AdvancedDictionary {
public:
    using Map = std::map<std::string, T, std::less<>>;

    /// False, and nothing changes, when the key is taken.
    bool add(std::string key, T value) { return _dictionary.try_emplace(std::move(key), std::move(value)).second; }
    void write(std::string key, T value) { _dictionary.insert_or_assign(std::move(key), std::move(value)); }
    void removeKey(const std::string& key) { _dictionary.erase(key); }

    T getValue(std::string_view key) const
    {
        const auto found = _dictionary.find(key);
        return found == _dictionary.end() ? T{} : found->second;
    }

    bool isContainKey(std::string_view key) const { return _dictionary.contains(key); }
    int length() const { return static_cast<int>(_dictionary.size()); }
    const Map& dictionary() const { return _dictionary; }
    AdvancedDictionary clone() const { return *this; }

    /// The keys held by both, with the values of the smaller map; of `other` when they are equally large.
    AdvancedDictionary intersection(const AdvancedDictionary& other) const
    {
        const bool isSmaller = length() < other.length();
        const AdvancedDictionary& larger = isSmaller ? other : *this;
        AdvancedDictionary common = isSmaller ? clone() : other.clone();
        std::erase_if(common._dictionary, [&](const auto& entry) { return !larger.isContainKey(entry.first); });
        return common;
    }

private:
    Map _dictionary;
};

} // namespace mq

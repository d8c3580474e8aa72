#pragma once

#include "util/RandomUtil.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

/// Everyday operations on lists. Items are compared with `==`, and their order is kept unless said otherwise.
namespace mq::ArrayUtil {

/// -1 when the item is not in the list.
template <class List, class Item> int getIndexOf(const List& list, const Item& item)
{
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class Item> bool contains(const List& list, const Item& item)
{
    return getIndexOf(list, item) >= 0;
}

/// Removes every equal item. The item is taken by value because it is often an element of the list.
// NOLINTNEXTLINE(performance-unnecessary-value-param): a reference into the list would change as it is erased
template <class T> void removeItem(std::vector<T>& list, std::type_identity_t<T> item)
{
    std::erase(list, item);
}

/// Appends the items that the target does not hold yet.
template <class T> std::vector<T>& concatUnique(std::vector<T>& target, const std::vector<T>& source)
{
    for (const T& item : source) {
        if (!contains(target, item))
            target.push_back(item);
    }
    return target;
}

/// Keeps the first of each value and tells whether anything went.
template <class T> bool removeDuplicates(std::vector<T>& list)
{
    std::vector<T> all;
    all.swap(list);
    return concatUnique(list, all).size() < all.size();
}

template <class T> std::vector<T> getDifferenceArray(std::vector<T> list, const std::vector<T>& other)
{
    std::erase_if(list, [&](const T& item) { return contains(other, item); });
    return list;
}

template <class T> std::vector<T> getIntersectionArray(std::vector<T> list, const std::vector<T>& other)
{
    std::erase_if(list, [&](const T& item) { return !contains(other, item); });
    return list;
}

/// A list of what `convert` (a function or a member) gives for each item.
template <class List, class Convert> auto convertItems(const List& list, Convert convert)
{
    std::vector<std::decay_t<std::invoke_result_t<Convert&, decltype(*std::begin(list))>>> converted;
    converted.reserve(std::size(list));
    for (const auto& item : list)
        converted.push_back(std::invoke(convert, item));
    return converted;
}

template <class T> void pushArray(std::vector<T>& target, std::vector<T> source)
{
    std::ranges::move(source, std::back_inserter(target));
}

template <class T> std::vector<T>& unshiftArray(std::vector<T>& target, std::vector<T> source)
{
    target.insert(target.begin(), source.begin(), source.end());
    return target;
}

template <class T, class... Lists> std::vector<T> concatArrays(std::vector<T> first, const Lists&... others)
{
    (pushArray(first, others), ...);
    return first;
}

template <class List> auto getRandomItem(const List& list)
{
    return RandomUtil::getItem(list);
}

/// Moves `count` random items, or all there are, to the end of the target. The source's order is not kept.
template <class T> void getRandomItems(std::vector<T>& source, std::vector<T>& target, int count = 1)
{
    for (; count > 0 && !source.empty(); --count) {
        std::swap(source[RandomUtil::getInt(static_cast<int>(source.size()))], source.back());
        target.push_back(std::move(source.back()));
        source.pop_back();
    }
}

template <class T> void removeRandomItems(std::vector<T>& list, int count = 1)
{
    std::vector<T> removed;
    getRandomItems(list, removed, count);
}

/// Moves every item off its place, whatever the seed. `RandomUtil::shuffleList` is the fair shuffle.
template <class T> void shuffle(std::vector<T>& list)
{
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[i], list[static_cast<int>(RandomUtil::getUnseededRandom() * i)]);
}

} // namespace mq::ArrayUtil

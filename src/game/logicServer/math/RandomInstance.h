#pragma once

#include "platform/core/Numbers.h"

#include <span>
#include <utility>
#include <vector>

namespace mq::battle {

class FieldTable;

/// The seeded generator (Park and Miller's). Its two fields are its whole state, so it travels with a world state.
/// Draw one number a statement: the order in which arguments are evaluated differs between compilers.
struct RandomInstance {
    double seed = 13;
    double requestCount = 0;

    /// Strictly between 0 and 1 for a whole, positive seed.
    double getNumber();
    /// Fills the list with the next numbers, the same as that many calls of `getNumber`.
    void getNumbers(std::span<double> numbers);
    double getNumberBetween(double min, double max) { return min + (max - min) * getNumber(); }
    /// One bound alone is the upper end of a range from 0; none means all positive numbers.
    double getNumberFromVariety(double min = NaN, double max = NaN);
    bool getBool(double probability = 0.5) { return getNumber() < probability; }

    /// Throws for an empty list.
    template <class List> const auto& getItem(const List& list) { return list[drawIndex(0, list.size())]; }

    template <class List> void shuffle(List& list)
    {
        for (std::size_t i = 0; i + 1 < list.size(); ++i)
            std::swap(list[i], list[drawIndex(i, list.size())]);
    }

    /// Up to `count` of the items, each drawn with a chance in proportion to its `weight`.
    template <class Item> std::vector<Item> weightedRandom(const std::vector<Item>& items, int count, bool unique);

    /// A number from 0 to 1 that depends on the seed and the value; draws nothing.
    double hash(double value) const { return Hash(*this, value).result(); }

    /// The work of `hash`, a round at a time. Each of its many rounds waits for the one before, so a caller that has
    /// other work to do may work them out beside it, one by one, where the processor finds room for them.
    class Hash {
    public:
        Hash(const RandomInstance& random, double value);
        /// Works out the next round, if any is left.
        void round()
        {
            if (_roundsLeft > 0) {
                --_roundsLeft;
                _h = 4 * _h * (1 - _h);
            }
        }
        /// What `hash` gives, after the rounds that are left.
        double result();

    private:
        double _h;
        int _roundsLeft;
    };

    void describe(FieldTable& table);

private:
    std::size_t drawIndex(std::size_t first, std::size_t end);
};

template <class Item>
std::vector<Item> RandomInstance::weightedRandom(const std::vector<Item>& items, int count, bool unique)
{
    double total = 0;
    for (const Item& item : items)
        total += item.weight;

    std::vector<Item> picks;
    std::vector<bool> picked(items.size());
    for (int draw = 0; draw < count; ++draw) {
        double remaining = getNumber() * total;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (unique && picked[i])
                continue;
            remaining -= items[i].weight;
            if (remaining <= 0) {
                picks.push_back(items[i]);
                picked[i] = true;
                total -= items[i].weight;
                break;
            }
        }
    }
    return picks;
}

} // namespace mq::battle

#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The random source of everything outside the battle. It can be seeded from the console to repeat a run.
/// Upper bounds are exclusive.
namespace mq::RandomUtil {

inline constexpr std::string_view DEFAULT_ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

/// 0 while the source is not seeded.
std::uint32_t seed();
/// Restarts the sequence from a seed; 0 returns to unseeded draws.
void setSeed(std::uint32_t seed);
/// Restarts the sequence from the present seed.
void resetSeed();

/// One draw in [0, 1).
double getRandom();
/// One draw in [0, 1) that neither follows nor advances the seeded sequence. Under a seed, these draws repeat too.
double getUnseededRandom();

int getInt();
int getInt(int end);
int getInt(int begin, int end);
double getNumber();
double getNumber(double end);
double getNumber(double begin, double end);
bool getBool(double probability = 0.5);
/// 1 with the given probability, otherwise -1.
int getSign(double probability = 0.5);
/// Both lengths are inclusive and count characters.
std::string getString(int maxLength, int minLength = 0, std::string_view alphabet = DEFAULT_ALPHABET);

/// Draws nothing for an empty list.
template <std::ranges::random_access_range List>
std::optional<std::ranges::range_value_t<List>> getItem(const List& list)
{
    if (std::empty(list))
        return std::nullopt;
    return std::begin(list)[getInt(static_cast<int>(std::size(list)))];
}

template <class T> void shuffleList(std::vector<T>& list)
{
    const int size = static_cast<int>(list.size());
    for (int i = 0; i < size - 1; ++i)
        std::ranges::iter_swap(list.begin() + i, list.begin() + getInt(i, size));
}

/// An index picked with a chance in proportion to its weight; none when no weight is above 0.
std::optional<std::size_t> getWeightedIndex(std::span<const double> weights);

/// Up to `count` items, each picked with a chance in proportion to its weight. With `unique` no value comes twice.
template <class T>
std::vector<T> weightedRandom(const std::vector<T>& items, const std::vector<double>& weights, int count,
                              bool unique = false)
{
    std::vector<double> remaining = weights;
    remaining.resize(items.size());
    std::vector<T> picks;
    while (std::ssize(picks) < count) {
        const std::optional<std::size_t> index = getWeightedIndex(remaining);
        if (!index)
            break;
        picks.push_back(items[*index]);
        for (std::size_t i = 0; unique && i < items.size(); ++i) {
            if (items[i] == picks.back())
                remaining[i] = 0;
        }
    }
    return picks;
}

/// The same with the indices of the weights as the items.
std::vector<int> weightedRandom(const std::vector<double>& weights, int count, bool unique = false);

} // namespace mq::RandomUtil

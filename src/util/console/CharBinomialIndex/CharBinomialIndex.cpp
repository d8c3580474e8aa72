#include "util/console/CharBinomialIndex/CharBinomialIndex.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace mq {

namespace {

constexpr std::string_view ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ?_";
static_assert(ALPHABET.size() == CharBinomialIndex::REDUCED_CHARCODE_LENGTH);

int reduceCharCode(char character)
{
    return static_cast<int>(ALPHABET.find(character));
}

int reducedCodesToBinomialIndex(int first, int second)
{
    return first * CharBinomialIndex::REDUCED_CHARCODE_LENGTH + second;
}

/// The text must be in the alphabet.
std::vector<int> pairsOf(std::string_view text)
{
    std::vector<int> pairs;
    for (std::size_t i = 1; i < text.size(); ++i)
        pairs.push_back(reducedCodesToBinomialIndex(reduceCharCode(text[i - 1]), reduceCharCode(text[i])));
    return pairs;
}

} // namespace

void CharBinomialIndex::add(const std::string& name, const Ref<ConsoleCommand>& object)
{
    if (name.empty() || !object)
        throw Error("CharBinomialIndex: name or object equivalent to false!");
    if (!hasValidLength(name))
        throw Error(fmt::format(R"(CharBinomialIndex: name "{}" is too short!)", name));
    const std::string key = utf8::toUpper(name);
    if (_added.isContainKey(key))
        throw Error(fmt::format(R"(CharBinomialIndex: name "{}" already used!)", key));
    if (const std::size_t invalid = key.find_first_not_of(ALPHABET); invalid != std::string::npos) {
        throw Error(fmt::format(R"(CharBinomialIndexStorage: invalid character "{}" in name "{}")",
                                utf8::substr(key, invalid, 1), key));
    }

    // The new name has not been scored for the last query, so the next search has to start afresh.
    scorePairs(0, -1);
    _queryPairs.clear();

    const auto entry = create<ObjectRating>(ObjectRating{.object = object, .nameLength = static_cast<int>(key.size())});
    _added.add(key, entry);
    _ratings.push_back(entry);
    for (const int pair : pairsOf(key)) {
        std::vector<BinomialPositions>& holders = _binomials[pair];
        if (holders.empty() || holders.back().objectRating != entry)
            holders.push_back({entry});
        ++holders.back().count;
    }
}

void CharBinomialIndex::remove(const std::string& name)
{
    const std::string key = utf8::toUpper(name);
    const Ref<ObjectRating> entry = _added.getValue(key);
    if (!entry)
        return;
    _added.removeKey(key);
    std::erase(_ratings, entry);
    for (const int pair : pairsOf(key))
        std::erase_if(_binomials[pair], [&](const BinomialPositions& holder) { return holder.objectRating == entry; });
}

Ref<ConsoleCommand> CharBinomialIndex::find(const std::string& name) const
{
    const Ref<ObjectRating> entry = _added.getValue(utf8::toUpper(name));
    return entry ? entry->object : nullptr;
}

const CharBinomialIndex::Ratings* CharBinomialIndex::search(const std::string& query)
{
    const std::string key = utf8::toUpper(query);
    if (!hasValidLength(query) || key.find_first_not_of(ALPHABET) != std::string::npos)
        return nullptr;
    std::vector<int> pairs = pairsOf(key);
    if (pairs == _queryPairs)
        return &_ratings;

    const std::size_t firstChanged = std::ranges::mismatch(pairs, _queryPairs).in1 - pairs.begin();
    scorePairs(firstChanged, -1);
    _queryPairs = std::move(pairs);
    scorePairs(firstChanged, +1);
    std::ranges::stable_sort(
        _ratings, {}, [](const Ref<ObjectRating>& entry) { return std::pair(-entry->rating, entry->nameLength); });
    return &_ratings;
}

bool CharBinomialIndex::hasValidLength(const std::string& text) const
{
    const std::size_t length = utf8::length(text);
    return length >= 2 && length <= _maxNameLength;
}

/// Gives or takes back the points for the query's pairs from `first` on.
void CharBinomialIndex::scorePairs(std::size_t first, int points)
{
    for (auto pair = _queryPairs.begin() + first; pair != _queryPairs.end(); ++pair) {
        // The n-th occurrence of a pair counts only for names that hold it n times.
        const auto occurrence = std::count(_queryPairs.begin(), pair + 1, *pair);
        for (const BinomialPositions& holder : _binomials[*pair]) {
            if (holder.count >= occurrence)
                holder.objectRating->rating += points;
        }
    }
}

} // namespace mq

#pragma once

#include "platform/core/Ref.h"
#include "util/console/CharBinomialIndex/AdvancedDictionary.h"

#include <array>
#include <vector>

namespace mq {

class ConsoleCommand;

/// An indexed command, and how well its name matches the last query.
struct ObjectRating {
    Ref<ConsoleCommand> object;
    int nameLength = 0;
    int rating = 0;
};

/// Finds commands by a part of their name, typed well or badly. A name scores a point for each pair of adjacent
/// characters ("binomial") that it shares with the query, whatever the letter case. Queries come key by key, so only
/// the pairs that differ from the last query are scored anew.
class CharBinomialIndex {
public:
    using Ratings = std::vector<Ref<ObjectRating>>;

    /// Digits, Latin letters, "?" and "_".
    static constexpr int REDUCED_CHARCODE_LENGTH = 38;

    explicit CharBinomialIndex(std::size_t maxNameLength) : _maxNameLength(maxNameLength) {}

    /// Throws for a name that is taken, of the wrong length, or not in the alphabet.
    void add(const std::string& name, const Ref<ConsoleCommand>& object);
    void remove(const std::string& name);
    /// What is indexed under that name, in whichever letter case.
    Ref<ConsoleCommand> find(const std::string& name) const;

    /// All names, best first, and shortest first among equals; null for a query that could not be a name.
    /// The list is the index's own and changes with it.
    const Ratings* search(const std::string& query);

private:
    /// A name that holds a pair, and how often it does.
    struct BinomialPositions {
        Ref<ObjectRating> objectRating;
        int count = 0;
    };

    bool hasValidLength(const std::string& text) const;
    void scorePairs(std::size_t first, int points);

    std::size_t _maxNameLength;
    std::array<std::vector<BinomialPositions>, std::size_t{REDUCED_CHARCODE_LENGTH} * REDUCED_CHARCODE_LENGTH>
        _binomials;
    Ratings _ratings;
    /// By upper-case name.
    AdvancedDictionary<Ref<ObjectRating>> _added;
    /// The pairs of the query that the ratings stand for.
    std::vector<int> _queryPairs;
};

} // namespace mq

/*
 * Reduces two world states to plain JSON values and walks them together. load() copies both,
 * announces the comparison and starts at the root with an empty path; compareDeep() descends into
 * objects and arrays and leaves other values to compareLeaf(). The announcement has to come before
 * the walk, because a reporter may file problems under the latest comparison.
 */
#include "game/model/sync/WordStateComparer.h"

#include "platform/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace mq::game {

namespace {

constexpr double TOLERANCE = 0.0001;

/// What each peer keeps for itself.
constexpr std::string_view IGNORED_PATHS[] = {".gameState.clientLogger",
                                              ".gameState._chacheHits",
                                              ".gameState._buildingById",
                                              ".gameState._unitById",
                                              ".__from",
                                              ".__version",
                                              ".__id",
                                              ".gameState.commandQueue",
                                              ".lastInput"};

// Paths are matched whole, with the leading dot that the empty root path gives: ".lastInput" is
// skipped at the top, but ".gameState.lastInput" is not.
bool isIgnored(std::string_view path)
{
    return std::ranges::count(IGNORED_PATHS, path) > 0;
}

bool isNothing(const Value& value)
{
    return !value.hasValue() || value == 0;
}

/// An array as an object keyed by index, so that one walk serves both.
Value keyed(const Value& value)
{
    if (!value.isArray())
        return value;
    // [7, 9] becomes {"0": 7, "1": 9}, so an extra element shows up as a key that the other side
    // lacks.
    Value object = Value::object();
    for (std::size_t i = 0; i < value.size(); ++i)
        object.set(std::to_string(i), value[i]);
    return object;
}

} // namespace

Value plainCopy(const battle::WorldState& state)
{
    return parseJson(toJson(state.snapshot()->toJSON()));
}

bool WordStateComparer::load(const battle::WorldState& state1, std::string name1, const battle::WorldState& state2,
                             std::string name2, IStateProblemReporter& reporter)
{
    _name1 = std::move(name1);
    _name2 = std::move(name2);
    // Only the walk started below uses this pointer, so the reporter need not outlive the call.
    _reporter = &reporter;
    const Value copy1 = plainCopy(state1);
    const Value copy2 = plainCopy(state2);
    reporter.onNewComparisonStarts(copy1, copy2);
    return compareDeep(copy1, copy2, "");
}

bool WordStateComparer::compareDeep(const Value& a, const Value& b, const std::string& path)
{
    if (isIgnored(path))
        return true;
    if (!a.hasValue() || !b.hasValue()) {
        _reporter->logProblem(fmt::format("path doesn't exist in {}: {}", a.hasValue() ? _name2 : _name1, path));
        return false;
    }

    const Value first = keyed(a);
    const Value second = keyed(b);
    const auto pathOf = [&path](const std::string& key) { return fmt::format("{}.{}", path, key); };
    bool equal = true;
    for (const auto& [key, value] : first.members()) {
        // The && stops any further descent once a difference is known, whereas &= still runs
        // compareLeaf() on the remaining plain values.
        if (value.isObject() || value.isArray())
            equal = equal && compareDeep(value, second[key], pathOf(key));
        else
            equal &= compareLeaf(value, second[key], pathOf(key));
    }
    // Keys present in both were handled above. A 0 found only here still matches, since the
    // missing side counts as nothing.
    for (const auto& [key, value] : second.members())
        if (!first.has(key))
            equal &= compareLeaf({}, value, pathOf(key));
    return equal;
}

bool WordStateComparer::compareLeaf(const Value& a, const Value& b, const std::string& path)
{
    // 1.00005 passes against 1, as the gap of 0.00005 is below the tolerance; 1.001 does not.
    if (a == b || (isNothing(a) && isNothing(b)) || std::abs(a.toNumber() - b.toNumber()) < TOLERANCE ||
        isIgnored(path))
        return true;
    _reporter->logProblem(fmt::format("Mismatch at '{}': {} <=> {}", path, a.toString(), b.toString()));
    return false;
}

} // namespace mq::game

/*
 * Collects comparisons in the order they start and files each problem under the latest one. A
 * comparison whose problem list is empty counts as a match, so success needs no report of its own.
 * The log gets a summary keyed by time stamp, and the saved file adds both full states wherever a
 * problem was found.
 */
#include "game/model/sync/StateProblemReporter.h"

#include "platform/core/Json.h"
#include "platform/runtime/Desktop.h"
#include "platform/runtime/Runtime.h"
#include "util/log/ILogger.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace mq::game {

void TraceStateProblemReporter::logProblem(const std::string& text)
{
    // A problem logged before any comparison has started still needs an entry to go into; the
    // states of that entry stay empty.
    if (_comparisons.empty())
        _comparisons.emplace_back();
    _comparisons.back().problems.push_back(text);
}

void TraceStateProblemReporter::onNewComparisonStarts(const Value& state1, const Value& state2)
{
    _comparisons.push_back({{}, state1, state2});
}

bool TraceStateProblemReporter::hasProblems() const
{
    return countWithProblems() > 0;
}

std::vector<std::string> TraceStateProblemReporter::currentProblems() const
{
    return _comparisons.empty() ? std::vector<std::string>() : _comparisons.back().problems;
}

int TraceStateProblemReporter::countWithProblems() const
{
    return static_cast<int>(
        std::ranges::count_if(_comparisons, [](const Comparison& c) { return !c.problems.empty(); }));
}

void TraceStateProblemReporter::writeToLog(bool onlyProblems) const
{
    Value byStamp = Value::object();
    for (const Comparison& comparison : _comparisons) {
        if (!comparison.problems.empty())
            byStamp.set(comparison.stamp(), Value::arrayOf(comparison.problems));
        else if (!onlyProblems)
            byStamp.set(comparison.stamp(), "match");
    }
    // The counts cover all comparisons, even when matches are left out of the object: 2 with
    // problems among 10 read "2/10".
    logger().log(fmt::format("State compare result: {}/{}", countWithProblems(), _comparisons.size()),
                 LoggerContentType::OBJECT_LAZYPACKING, byStamp);
}

void TraceStateProblemReporter::save() const
{
    Value entries = Value::array();
    for (const Comparison& comparison : _comparisons) {
        if (comparison.problems.empty())
            entries.push(comparison.stamp() + " matches");
        else
            entries.push(Value::object({{"problems", Value::arrayOf(comparison.problems)},
                                        {"state1", comparison.state1},
                                        {"state2", comparison.state2}}));
    }
    // A time_t counts whole seconds, hence the division of the millisecond clock.
    const std::tm now = fmt::localtime(static_cast<std::time_t>(runtime::wallTime() / 1000));
    runtime::saveWithDialog(fmt::format("compare result {:%H.%M.%S} .json", now), toJson(entries));
}

} // namespace mq::game

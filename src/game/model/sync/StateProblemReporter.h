#pragma once

#include "platform/core/Value.h"

namespace mq::game {

/// Hears of every comparison of two world states, and of each difference found in it.
class IStateProblemReporter {
public:
    virtual ~IStateProblemReporter() = default;

    virtual void logProblem(const std::string& text) = 0;
    virtual void onNewComparisonStarts(const Value& state1, const Value& state2) = 0;
};

/// Keeps all comparisons, for the log or for a file.
class TraceStateProblemReporter final : public IStateProblemReporter {
public:
    void logProblem(const std::string& text) override;
    void onNewComparisonStarts(const Value& state1, const Value& state2) override;

    bool hasProblems() const;
    /// Those of the latest comparison.
    std::vector<std::string> currentProblems() const;

    void writeToLog(bool onlyProblems = false) const;
    /// Offers the comparisons as a JSON file.
    void save() const;

private:
    struct Comparison {
        std::string stamp() const { return state1["timeStamp"].toString(); }

        std::vector<std::string> problems;
        Value state1;
        Value state2;
    };

    int countWithProblems() const;

    std::vector<Comparison> _comparisons;
};

} // namespace mq::game

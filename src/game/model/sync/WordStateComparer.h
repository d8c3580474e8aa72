#pragma once

#include "game/logicServer/state/WorldState.h"
#include "game/model/sync/StateProblemReporter.h"

namespace mq::game {

/// The state as a peer would read it from JSON, without its event log.
Value plainCopy(const battle::WorldState& state);

/// Compares two world states field by field and reports each difference with its path.
///
/// It forgives what a trip through another runtime changes: 0, null and a missing key are alike, "5" is 5, and
/// numbers may differ slightly. After the first difference in an object, only its plain values are still compared.
class WordStateComparer {
public:
    /// True when no difference was found.
    bool load(const battle::WorldState& state1, std::string name1, const battle::WorldState& state2, std::string name2,
              IStateProblemReporter& reporter);

private:
    bool compareDeep(const Value& a, const Value& b, const std::string& path);
    bool compareLeaf(const Value& a, const Value& b, const std::string& path);

    std::string _name1;
    std::string _name2;
    IStateProblemReporter* _reporter = nullptr;
};

} // namespace mq::game

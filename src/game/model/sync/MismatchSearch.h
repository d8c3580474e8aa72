#pragma once

#include "game/model/LogicCoreClient.h"
#include "game/model/sync/StateProblemReporter.h"

namespace mq::game {

/// Where a battle first differs from the server's log of it. The states are in their text form.
struct CompareResult {
    bool everythingIsOk = true;
    /// The server's and the client's last state before the difference, and the server's state before that.
    Value lastValidState1;
    Value lastValidState2;
    Value preLastValidState1;
    /// From here on 1 is the client and 2 the server: the first differing pair, and the few after it.
    Value invalidState1;
    Value invalidState2;
    std::vector<Value> nextStates1;
    std::vector<Value> nextStates2;
    std::string state1Name = "client";
    std::string state2Name = "server";
    std::vector<Value> inputs;
};

/// Runs a battle again beside the server's log, a slice each frame. It keeps itself alive until it is done.
class MismatchSearch final : public Object {
public:
    MismatchSearch(Ref<LogicCoreClient> core, std::vector<Value> serverStates, std::vector<Value> inputs,
                   Ref<IStateProblemReporter> reporter);

    void start(double lastKnownValidStateStamp, const Handler<int, int>& onProgress,
               const Handler<const CompareResult&>& onDone);

private:
    void work();
    bool isDone() const;
    void takeNextState();

    Ref<LogicCoreClient> _core;
    std::vector<Value> _serverStates;
    Ref<IStateProblemReporter> _reporter;
    Handler<int, int> _onProgress;
    Handler<const CompareResult&> _onDone;
    std::size_t _index = 0;
    CompareResult _result;
};

} // namespace mq::game

#pragma once

#include "game/model/sync/StateProblemReporter.h"
#include "platform/core/Bytes.h"
#include "platform/core/Handler.h"

namespace mq::battle {
struct WorldState;
}

namespace mq::game {

class BattleScreen;
class LockStepManager;
class NativeAlertWindow;

/// Watches an online battle for its end and checks that end against the server's. It also gives developers their
/// comparisons and reports.
class SyncDebugger final : public Object {
public:
    Ref<battle::WorldState> lastState;

    explicit SyncDebugger(Ref<LockStepManager> lockStepManager);

    /// Takes every state that is shown.
    void update(const Ref<battle::WorldState>& state);
    /// The server's end state, which the next update() compares. Without one, the end counts as agreed.
    void onServerState(const Value& state);
    bool endComparisonDone() const { return _endComparisonDone; }
    bool hasDesync() const { return _hasDesync; }
    /// A copy of the first state since the last rollback that showed the battle ended.
    const Ref<battle::WorldState>& battleEndState() const { return _battleEndState; }

    void loadStatesToCompare(std::vector<Value> states) { _statesToCompare = std::move(states); }
    /// True when one of the loaded states differs from the client's.
    bool compareStates();
    /// Both fetch from the server, and log the comparison: of the present moment, and of the whole battle.
    void requestServerState();
    void findFirstMismatch();
    /// Those of the last comparison.
    void saveProblemsToFile() const { _reporter.save(); }

    /// Makes and uploads a sync report, showing its progress.
    void saveAllSyncInformation(const Handler<>& callback);
    /// The same from a server's raw dump of a battle, on which the lock-step manager is started afresh.
    void SDPFromServer(ByteView bytes, const Handler<const std::string&>& onProgress, const Handler<>& onDone);
    /// Has the server simulate the last battle of those players again.
    void BINFromServer(std::vector<std::string> players);

private:
    void watchForEnd();
    bool compare(const std::vector<Value>& serverStates);
    void showProgress(const std::string& text);

    Ref<LockStepManager> _lockStep;
    Ref<battle::WorldState> _battleEndState;
    int _rollbacksSeen = 0;
    Value _serverEndState;
    bool _endComparisonDone = false;
    bool _hasDesync = false;
    std::vector<Value> _statesToCompare;
    TraceStateProblemReporter _reporter;
    Ref<NativeAlertWindow> _progressAlert;
};

/// Reports the live battle on that screen, which stands still and takes no input meanwhile.
void syncReport(const Ref<BattleScreen>& screen, const Handler<>& callback = {});

} // namespace mq::game

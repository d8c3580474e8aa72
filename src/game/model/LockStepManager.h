#pragma once

#include "game/model/IServerManager.h"
#include "game/model/LogicCoreClient.h"

#include <deque>
#include <map>
#include <vector>

namespace mq::game {

struct CompareResult;

/// Serves the states of a live battle. It runs ahead on the caller's clock and keeps snapshots; when a command
/// arrives for a time already simulated, the next getState() goes back to a snapshot and simulates again.
class LockStepManager final : public Object, public IServerManager {
public:
    /// No battle lasts longer than this many milliseconds, so a later stamp is never simulated for a comparison.
    static constexpr double MAX_BATTLE_TIME = 3'600'000;

    explicit LockStepManager(bool saveEveryStep);

    /// Starts a battle on the client's current libraries.
    void init(const Value& initialState);
    void init(const Value& initialState, const battle::BattleLibs& libs);

    Ref<battle::WorldState> getState(int ms) override;
    Ref<battle::WorldState> getInitialState() const override { return _savedStates.begin()->second->snapshot(); }
    Ref<battle::WorldLogic> getWorldLogic() const override { return _core.world; }
    Ref<ReplayData> getReplay() const override;
    void pushInput(const Value& message) override { onMessage(message); }
    /// Lets go of all snapshots but the first, and of the recent states.
    void dispose() override;

    /// Adds the command under the message's "input". A repeated id throws and changes nothing.
    void onMessage(const Value& message);
    /// Adds those of the bare commands that are not known yet.
    void pushRestoredInputs(const std::vector<Value>& commands);

    /// A copy of the newest snapshot at or before that stamp, or of the first.
    Ref<battle::WorldState> getPreviousState(int ms) const { return getLastSavedState(ms); }
    /// The same for the newest snapshot before that game time.
    Ref<battle::WorldState> getStateWithTime(double gameTime) const;
    /// All snapshots in their text form, oldest first; gathered over several frames.
    void getAllSavedStates(const Handler<const std::vector<Value>&>& callback) const;
    const Value& originalInitialState() const { return _originalInitialState; }
    Signal1<double>& onParadoxSignal() { return _core.onTimeParadox; }

    void compareStates(const std::vector<Value>& serverStates, IStateProblemReporter& reporter) override;
    void findMismatch(const std::vector<Value>& serverStates, IStateProblemReporter& reporter) override;
    /// findMismatch() spread over frames, stopping at the first difference. `onProgress` takes (done, all).
    void findMismatchAsync(std::vector<Value> serverStates, Ref<IStateProblemReporter> reporter,
                           const Handler<int, int>& onProgress, const Handler<const CompareResult&>& onDone,
                           double lastKnownValidStateStamp = 0);

    /// The rollbacks so far.
    int paradoxCount = 0;
    /// Every message as it was pushed.
    std::vector<Value> inputsArray;

private:
    void saveSnapshot();
    void keepStep();
    /// Memory for the next recent state: the oldest once there are enough, else one that a rollback dropped.
    Ref<battle::WorldState> spareState();
    void resolveParadox(double time);
    /// Moves the recent states after that stamp to the spares.
    void dropRecentStatesAfter(double stamp);
    Ref<battle::WorldState> getLastSavedState(double time) const;
    /// None when no step ends at that stamp.
    Ref<battle::WorldState> getExactState(double stamp);
    Ref<LogicCoreClient> freshCore() const;

    const int _savePeriod;
    int _stepsSinceSave = 0;
    Value _originalInitialState;
    LogicCoreClient _core;
    /// Stepped only by comparisons, so that they never disturb the battle on show.
    LogicCoreClient _core2;
    std::map<double, Ref<const battle::WorldState>> _savedStates;
    /// States of the latest steps, oldest first, so that a command that is only a little late costs little more than
    /// the steps that it missed. Kept beside the snapshots, which serve comparisons and the cheat panel; not needed
    /// where those are taken after every step. Not changed while kept; the oldest is written over by the next.
    std::deque<Ref<battle::WorldState>> _recentStates;
    /// Recent states that a rollback dropped, and states that it gave up, to be written over by the state it goes back
    /// to and by those of the steps simulated again; with the recent states, never more than those.
    std::vector<Ref<battle::WorldState>> _spareStates;
};

} // namespace mq::game

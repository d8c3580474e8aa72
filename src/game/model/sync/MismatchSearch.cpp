/*
 * Replays a battle on the client's core and checks it against the server's states one by one. Each
 * step advances the core to the stamp of the next logged state. Matching pairs move the last valid
 * states forward, the first mismatch is stored, and the pairs after it are collected without being
 * compared. Work is cut into slices until the log or the collection is complete, and then the
 * result is handed over.
 */
#include "game/model/sync/MismatchSearch.h"

#include "game/model/LockStepManager.h"
#include "game/model/sync/WordStateComparer.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace mq::game {

namespace {

constexpr int FRAME_BUDGET_MS = 200;
constexpr std::size_t STATES_AFTER_MISMATCH = 5;
constexpr std::ptrdiff_t STATES_BEFORE_KNOWN = 10;

} // namespace

MismatchSearch::MismatchSearch(Ref<LogicCoreClient> core, std::vector<Value> serverStates, std::vector<Value> inputs,
                               Ref<IStateProblemReporter> reporter)
    : _core(std::move(core)), _serverStates(std::move(serverStates)), _reporter(std::move(reporter))
{
    _result.inputs = std::move(inputs);
}

void MismatchSearch::start(double lastKnownValidStateStamp, const Handler<int, int>& onProgress,
                           const Handler<const CompareResult&>& onDone)
{
    _onProgress = onProgress;
    _onDone = onDone;
    if (lastKnownValidStateStamp > 0) {
        const auto firstUnknown = std::ranges::find_if(_serverStates, [&](const Value& state) {
            return state["timeStamp"].toNumber() > lastKnownValidStateStamp;
        });
        // Starts a little before the first state newer than the known stamp: if that has index 37,
        // at 27; if it has index 4, at 0. With no newer state, the last ten are searched.
        _index = std::max<std::ptrdiff_t>(0, firstUnknown - _serverStates.begin() - STATES_BEFORE_KNOWN);
    }
    work();
}

void MismatchSearch::work()
{
    const std::int64_t deadline = runtime::getTimer() + FRAME_BUDGET_MS;
    // After a mismatch the time budget no longer counts, and the few states still wanted are taken
    // in the same slice.
    while (!isDone() && (runtime::getTimer() < deadline || !_result.everythingIsOk))
        takeNextState();
    if (isDone())
        return _onDone(_result);
    _onProgress(static_cast<int>(_index), static_cast<int>(_serverStates.size()));
    // The captured reference is what keeps the search alive between frames.
    runtime::callAfterFrames(1, unowned([self = Ref(this)] { self->work(); }));
}

bool MismatchSearch::isDone() const
{
    return _index >= _serverStates.size() || _result.nextStates1.size() >= STATES_AFTER_MISMATCH;
}

void MismatchSearch::takeNextState()
{
    const Value& record = _serverStates[_index++];
    const Ref<battle::WorldState> server = battle::WorldState::parse(record);
    _core->advanceTo(std::min(server->timeStamp, LockStepManager::MAX_BATTLE_TIME));
    // This refers to the core's own state, not to a snapshot, so whatever the result keeps of it
    // is copied.
    const battle::WorldState& client = *_core->world->state;

    if (!_result.everythingIsOk) {
        _result.nextStates1.push_back(plainCopy(client));
        _result.nextStates2.push_back(plainCopy(*server));
    } else if (WordStateComparer().load(client, _result.state1Name, *server, _result.state2Name, *_reporter)) {
        _result.preLastValidState1 = std::exchange(_result.lastValidState1, record);
        _result.lastValidState2 = plainCopy(client);
    } else {
        _result.everythingIsOk = false;
        _result.invalidState1 = plainCopy(client);
        _result.invalidState2 = plainCopy(*server);
    }
}

} // namespace mq::game

#include "game/model/LockStepManager.h"

#include "game/lib/AdaptedLibraries.h"
#include "game/model/ReplayData.h"
#include "game/model/sync/MismatchSearch.h"
#include "game/model/sync/WordStateComparer.h"
#include "util/process/SerialProcess.h"

#include <algorithm>
#include <cmath>

namespace mq::game {

using battle::WorldState;

namespace {

/// Steps between two snapshots. The count begins a little way in, so the first snapshot comes sooner.
constexpr int SAVE_PERIOD = 60;
constexpr int STEPS_COUNTED_AT_START = 10;
constexpr std::size_t SNAPSHOTS_PER_PACK = 100;
/// A recent state is kept every few steps, and the latest few of them: at 50 ms steps, two seconds, so that a command
/// late by up to twice the usual buffer goes back at most three steps further than it must. Copying a state and
/// letting it go again costs about half a step, so a state every step would make every step dearer than the
/// rollbacks that it shortens.
constexpr double RECENT_EVERY = 4;
constexpr std::size_t RECENT_STATES = 10;

void reportUnreachable(const WorldState& serverState, IStateProblemReporter& reporter)
{
    const Value copy = plainCopy(serverState);
    reporter.onNewComparisonStarts(copy, copy);
    reporter.logProblem("Failed to find matching local state for timeSTamp " + numberToString(serverState.timeStamp));
}

} // namespace

LockStepManager::LockStepManager(bool saveEveryStep) : _savePeriod(saveEveryStep ? 1 : SAVE_PERIOD)
{
    _core.onTimeParadox.addHandler({this, &LockStepManager::resolveParadox});
    _core2.onTimeParadox.addHandler({this, [this] { _core2.world->state = getInitialState(); }});
}

void LockStepManager::init(const Value& initialState)
{
    init(initialState, liveBattleLibs());
}

void LockStepManager::init(const Value& initialState, const battle::BattleLibs& libs)
{
    _originalInitialState = initialState;
    _core.load(initialState, libs);
    _core2.load(initialState, libs);
    _savedStates.clear();
    _recentStates.clear();
    _spareStates.clear();
    _stepsSinceSave = STEPS_COUNTED_AT_START;
    saveSnapshot();
    paradoxCount = 0;
    inputsArray.clear();
}

Ref<WorldState> LockStepManager::getState(int ms)
{
    while (currentStamp() < ms) {
        _core.advance(_core.stepSize());
        keepStep();
    }
    return _core.world->state;
}

Ref<ReplayData> LockStepManager::getReplay() const
{
    return create<ReplayData>(_core.inputs, _core.libraries, _originalInitialState);
}

void LockStepManager::dispose()
{
    if (!_savedStates.empty())
        _savedStates.erase(std::next(_savedStates.begin()), _savedStates.end());
    _recentStates.clear();
    _spareStates.clear();
}

void LockStepManager::onMessage(const Value& message)
{
    _core.addInput(message);
    _core2.addInput(message);
    inputsArray.push_back(message);
}

void LockStepManager::pushRestoredInputs(const std::vector<Value>& commands)
{
    for (const Value& command : commands) {
        const auto carriesIt = [&](const Value& message) { return message["input"]["id"] == command["id"]; };
        if (std::ranges::none_of(inputsArray, carriesIt))
            onMessage(Value::object({{"input", command}}));
    }
}

void LockStepManager::saveSnapshot()
{
    _savedStates[currentStamp()] = _core.world->state->snapshot();
}

void LockStepManager::keepStep()
{
    const bool periodic = ++_stepsSinceSave >= _savePeriod;
    if (periodic)
        _stepsSinceSave = 0;
    if (_savePeriod == 1) {
        saveSnapshot();
        return;
    }
    // By the step's number, so that a simulation run again keeps the states of the same steps.
    const bool recent = std::fmod(_core.world->state->numSteps, RECENT_EVERY) == 0;
    if (!recent && !periodic)
        return;
    // A spare is written over, unless a snapshot shares it: copying into its memory costs far less than making a
    // state anew and letting the old one go.
    Ref<WorldState> spare = recent ? spareState() : nullptr;
    // One copy serves both, as nothing changes a kept state while it is kept.
    const Ref<WorldState> state = _core.world->state->snapshotOver(std::move(spare));
    if (recent)
        _recentStates.push_back(state);
    if (periodic)
        _savedStates[currentStamp()] = state;
}

Ref<WorldState> LockStepManager::spareState()
{
    Ref<WorldState> spare;
    if (_recentStates.size() >= RECENT_STATES) {
        spare = std::move(_recentStates.front());
        _recentStates.pop_front();
    } else if (!_spareStates.empty()) {
        spare = std::move(_spareStates.back());
        _spareStates.pop_back();
    }
    return spare;
}

void LockStepManager::resolveParadox(double time)
{
    const auto recent = std::ranges::find_if(_recentStates.rbegin(), _recentStates.rend(),
                                             [&](const auto& state) { return state->timeStamp <= time; });
    Ref<WorldState> restored;
    if (recent != _recentStates.rend()) {
        const Ref<WorldState> source = *recent;
        // The recent states after it are dropped first, so that the copy can be made into the memory of one of them.
        dropRecentStatesAfter(source->timeStamp);
        Ref<WorldState> spare;
        if (!_spareStates.empty()) {
            spare = std::move(_spareStates.back());
            _spareStates.pop_back();
        }
        restored = source->snapshotOver(std::move(spare));
    } else {
        restored = getLastSavedState(time);
    }
    // The state given up takes the place of the spare: it is written over once nobody else holds it any more, which
    // the world's logic does until its next step.
    Ref<WorldState> givenUp = std::exchange(_core.world->state, std::move(restored));
    if (_recentStates.size() + _spareStates.size() < RECENT_STATES)
        _spareStates.push_back(std::move(givenUp));
    ++paradoxCount;
    _savedStates.erase(_savedStates.upper_bound(currentStamp()), _savedStates.end());
    dropRecentStatesAfter(currentStamp());
}

void LockStepManager::dropRecentStatesAfter(double stamp)
{
    while (!_recentStates.empty() && _recentStates.back()->timeStamp > stamp) {
        _spareStates.push_back(std::move(_recentStates.back()));
        _recentStates.pop_back();
    }
}

Ref<WorldState> LockStepManager::getLastSavedState(double time) const
{
    const auto later = _savedStates.upper_bound(time);
    return later == _savedStates.begin() ? getInitialState() : std::prev(later)->second->snapshot();
}

Ref<WorldState> LockStepManager::getStateWithTime(double gameTime) const
{
    for (auto saved = _savedStates.rbegin(); saved != _savedStates.rend(); ++saved)
        if (saved->first <= currentStamp() && saved->second->timeManager.gameTime < gameTime)
            return saved->second->snapshot();
    return getInitialState();
}

void LockStepManager::getAllSavedStates(const Handler<const std::vector<Value>&>& callback) const
{
    // The snapshots are held here, as a rollback may drop them before their turn comes.
    const auto snapshots = create<std::vector<Ref<const WorldState>>>();
    for (const auto& [stamp, snapshot] : _savedStates)
        snapshots->push_back(snapshot);

    const auto states = create<std::vector<Value>>();
    const auto chain = create<SerialProcess>();
    for (std::size_t first = 0; first < snapshots->size(); first += SNAPSHOTS_PER_PACK)
        chain->addFunc(unowned([snapshots, states, first] {
            for (std::size_t i = first; i < std::min(first + SNAPSHOTS_PER_PACK, snapshots->size()); ++i)
                states->push_back((*snapshots)[i]->toJSON());
        }));
    chain->execute(unowned([states, callback] { callback(*states); }));
}

Ref<WorldState> LockStepManager::getExactState(double stamp)
{
    if (!(stamp <= MAX_BATTLE_TIME))
        return nullptr;
    _core2.world->state = getLastSavedState(stamp);
    _core2.advanceTo(stamp);
    return _core2.world->state->timeStamp == stamp ? _core2.world->state : nullptr;
}

Ref<LogicCoreClient> LockStepManager::freshCore() const
{
    const auto core = create<LogicCoreClient>();
    core->load(_originalInitialState, _core.libraries, _core.inputs);
    return core;
}

void LockStepManager::compareStates(const std::vector<Value>& serverStates, IStateProblemReporter& reporter)
{
    for (const Value& record : serverStates) {
        if (record.members().empty())
            continue;
        const Ref<WorldState> server = WorldState::parse(record);
        if (const Ref<WorldState> client = getExactState(server->timeStamp))
            WordStateComparer().load(*client, "client", *server, "server", reporter);
        else
            reportUnreachable(*server, reporter);
    }
}

void LockStepManager::findMismatch(const std::vector<Value>& serverStates, IStateProblemReporter& reporter)
{
    const Ref<LogicCoreClient> core = freshCore();
    for (const Value& record : serverStates) {
        const Ref<WorldState> server = WorldState::parse(record);
        core->advanceTo(std::min(server->timeStamp, MAX_BATTLE_TIME));
        WordStateComparer().load(*core->world->state, "client", *server, "server", reporter);
    }
}

void LockStepManager::findMismatchAsync(std::vector<Value> serverStates, Ref<IStateProblemReporter> reporter,
                                        const Handler<int, int>& onProgress,
                                        const Handler<const CompareResult&>& onDone, double lastKnownValidStateStamp)
{
    create<MismatchSearch>(freshCore(), std::move(serverStates), inputsArray, std::move(reporter))
        ->start(lastKnownValidStateStamp, onProgress, onDone);
}

} // namespace mq::game

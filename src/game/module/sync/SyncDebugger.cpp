/*
 * Stores each state that is shown and compares the client with the server once the server's end
 * state has come. update() drives this: watchForEnd() keeps a snapshot of the end, and
 * onServerState() supplies the other side. Comparisons with loaded states go through compare(),
 * which leaves its findings in _reporter for the log and a later save. The report methods hand the
 * lock-step manager to a SyncReportProcess.
 */
#include "game/module/sync/SyncDebugger.h"

#include "game/GUI/windows/NativeAlertWindow.h"
#include "game/GameSYS.h"
#include "game/data/Server.h"
#include "game/model/LockStepManager.h"
#include "game/module/sync/SlowRequest.h"
#include "game/module/sync/SyncReportProcess.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/view/overlays/BlockArea.h"
#include "platform/vector/Stage.h"
#include "sapi/tools/SAPIResponseParser.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

#include <algorithm>

namespace mq::game {

namespace {

constexpr int RECALCULATION_TIMEOUT = 25'000;

} // namespace

SyncDebugger::SyncDebugger(Ref<LockStepManager> lockStepManager) : _lockStep(std::move(lockStepManager)) {}

void SyncDebugger::update(const Ref<battle::WorldState>& state)
{
    lastState = state;
    watchForEnd();
    // The server's state may come many updates after the end, and until then every update leaves
    // here. The flag lets the comparison run only once.
    if (_endComparisonDone || !_serverEndState.hasValue())
        return;

    loadStatesToCompare({_serverEndState});
    _hasDesync = compareStates();
    if (_hasDesync)
        logger().log("desync detected");
    _endComparisonDone = true;
}

void SyncDebugger::watchForEnd()
{
    // A late command may have changed the outcome, or undone the end.
    if (std::exchange(_rollbacksSeen, _lockStep->paradoxCount) != _lockStep->paradoxCount)
        _battleEndState.reset();
    if (_battleEndState || !lastState->gameState->gameEnded)
        return;
    _battleEndState = lastState->snapshot();
    logger().log("Game ended " + numberToString(lastState->timeStamp), LoggerContentType::OBJECT,
                 _battleEndState->toJSON());
}

void SyncDebugger::onServerState(const Value& state)
{
    _serverEndState = state;
    if (!state.hasValue())
        _endComparisonDone = true;
}

bool SyncDebugger::compareStates()
{
    return !_statesToCompare.empty() && compare(_statesToCompare);
}

bool SyncDebugger::compare(const std::vector<Value>& serverStates)
{
    // A fresh reporter, or hasProblems() would still count those of the previous comparison.
    _reporter = {};
    _lockStep->compareStates(serverStates, _reporter);
    _reporter.writeToLog();
    return _reporter.hasProblems();
}

void SyncDebugger::requestServerState()
{
    const auto onAnswer = [this](const sapi::SAPIResult& answer) {
        // Added to the loaded states, so a later compareStates() includes it; only the new one is
        // compared now.
        _statesToCompare.push_back(answer.data.value());
        compare({_statesToCompare.back()});
    };
    sendRequest("battle.state", Value::object({{"state", lastState ? lastState->toJSON() : nullptr}}),
                {this, onAnswer});
}

void SyncDebugger::findFirstMismatch()
{
    const auto onAnswer = [this](const sapi::SAPIResult& answer) {
        _reporter = {};
        _lockStep->findMismatch(answer.data.value().items(), _reporter);
        _reporter.writeToLog(true);
    };
    sendRequest("battle.log", Value::object(), {this, onAnswer});
}

void SyncDebugger::saveAllSyncInformation(const Handler<>& callback)
{
    // The report keeps this debugger, which may have been made for it alone.
    const auto onProgress = [self = Ref(this)](const std::string& text) { self->showProgress(text); };
    // Default contents: the client's snapshots and the server's states, which the process fetches,
    // but no fresh simulation.
    create<SyncReportProcess>(_lockStep, SyncReportProcess::Contents{}, unowned(onProgress))->execute(callback);
}

void SyncDebugger::showProgress(const std::string& text)
{
    // One window serves all the texts; if it has left the stage, the next text puts it back.
    if (!_progressAlert)
        _progressAlert = create<NativeAlertWindow>(text);
    _progressAlert->setText(text);
    if (!_progressAlert->parent())
        vec::Stage::instance().addChild(_progressAlert);
}

void SyncDebugger::SDPFromServer(ByteView bytes, const Handler<const std::string&>& onProgress, const Handler<>& onDone)
{
    const Value dump = sapi::SAPIResponseParser::parseSocketResponse(bytes)["response"];
    _lockStep->init(dump["initialState"]);
    for (const Value& message : dump["inputs"].items())
        _lockStep->pushInput(message);

    // The dump brings the server's states, so nothing is fetched. The client's side is simulated
    // from the initial state and inputs loaded above.
    const SyncReportProcess::Contents contents{
        .savedStates = false, .recalculatedStates = true, .serverStates = dump["result"].items()};
    create<SyncReportProcess>(_lockStep, contents, onProgress)->execute(onDone);
}

void SyncDebugger::BINFromServer(std::vector<std::string> players)
{
    // Sorted, so that the key does not depend on the order given: "b", "a" and "a", "b" both make
    // "a_b".
    std::ranges::sort(players);
    const Value params = Value::object({{"key", fmt::format("{}", fmt::join(players, "_"))}});
    sendSlowRequest(sapi::SAPIRequest("battle.recalculate", params), RECALCULATION_TIMEOUT);
}

void syncReport(const Ref<BattleScreen>& screen, const Handler<>& callback)
{
    static constexpr const char* BLOCK_REASON = "CP.syncReport";
    // Both holds last until the callback below. The process also calls back when the server's
    // states cannot be fetched, so the screen is released then too.
    screen->setManualUpdates(true);
    GameSYS::blockArea->block(BLOCK_REASON);
    create<SyncDebugger>(screen->server().as<LockStepManager>())->saveAllSyncInformation(unowned([screen, callback] {
        GameSYS::blockArea->unBlock(BLOCK_REASON);
        screen->setManualUpdates(false);
        callback();
    }));
}

} // namespace mq::game

/*
 * Builds a sync report as a chain of stages, each announced to the user before its work starts.
 * execute() picks the stages from _contents; the early ones fill _contents.serverStates,
 * _savedStates and _recalculated, pack() turns these into _entries and then _archive, and the last
 * ones save, upload and tidy up. Each stage relies on the members filled before it, so their order
 * matters. The chain ends in finish(), which a failed fetch calls directly.
 */
#include "game/module/sync/SyncReportProcess.h"

#include "app/AppSYS.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/logicServer/LogicCore.h"
#include "game/model/LockStepManager.h"
#include "game/module/sync/SlowRequest.h"
#include "game/module/sync/SyncDebugPack.h"
#include "game/module/sync/SyncReportStore.h"
#include "platform/codec/Amf3.h"
#include "platform/tween/DelayedCall.h"
#include "util/IBaseCorePAPI.h"
#include "util/log/SaveLogHelper.h"
#include "util/process/SerialProcess.h"

namespace mq::game {

namespace {

/// Seconds before each stage's work, in which its text reaches the screen.
constexpr double STAGE_PAUSE = 0.5;
// The time per frame granted to asynchronous calls. A larger value gives the report more of each
// frame and the screen less.
constexpr int FRAME_BUDGET = 15;
constexpr int SERVER_LOG_TIMEOUT = 45'000;
constexpr int STEPS_PER_CHUNK = 100;

} // namespace

SyncReportProcess::SyncReportProcess(Ref<LockStepManager> lockStep, Contents contents,
                                     const Handler<const std::string&>& onProgress)
    : _lockStep(std::move(lockStep)), _contents(std::move(contents)), _onProgress(onProgress)
{
}

// Adds two steps to the chain: one shows the text and waits, the next does the work. A method
// without parameters counts as finished when it returns; one that takes a handler holds up the
// chain until it calls that handler.
template <class Work> void SyncReportProcess::addStage(SerialProcess& chain, const char* text, Work work)
{
    const auto announce = [this, text](const Handler<>& done) {
        _onProgress(text);
        tween::delayedCall(STAGE_PAUSE, done);
    };
    chain.addAsyncFunc({this, announce});
    if constexpr (std::is_invocable_v<Work, SyncReportProcess&>)
        chain.addFunc({this, work});
    else
        chain.addAsyncFunc({this, work});
}

void SyncReportProcess::execute(const Handler<>& callback)
{
    // The process owns itself from here to finish(), so the caller need not keep a reference.
    _self = this;
    _callback = callback;
    AppSYS::asyncCallManager->setMaxTimePerFrame(FRAME_BUDGET);

    _chain = create<SerialProcess>();
    // Server states that were given, even an empty list, skip the request.
    if (!_contents.serverStates)
        addStage(*_chain, "requesting server states", &SyncReportProcess::requestServerStates);
    if (_contents.savedStates)
        addStage(*_chain, "gathering local states", &SyncReportProcess::gatherLocalStates);
    if (_contents.recalculatedStates)
        addStage(*_chain, "recalculating states", &SyncReportProcess::recalculate);
    addStage(*_chain, "packing", &SyncReportProcess::pack);
    addStage(*_chain, "saving to device", &SyncReportProcess::saveToDevice);
    addStage(*_chain, "uploading", &SyncReportProcess::upload);
    addStage(*_chain, "clean up", &SyncReportProcess::cleanUp);
    _chain->addFunc({this, &SyncReportProcess::reportOutcome});
    _chain->execute({this, &SyncReportProcess::finish});
}

void SyncReportProcess::finish()
{
    // The callback goes first, because dropping _self may destroy this object along with
    // _callback.
    _callback();
    _self.reset();
}

void SyncReportProcess::requestServerStates(const Handler<>& done)
{
    const auto onAnswer = [this, done](const sapi::SAPIResult& answer) {
        if (answer.data && answer.data.value().isArray()) {
            _contents.serverStates = answer.data.value().items();
            return done();
        }
        WindowsHelper::showAlert("Fail", "Не вышло. :(", "Ну окей");
        // Nothing can be compared without the server's states, so the remaining stages are
        // dropped. finish() is called by hand to let the caller's callback run all the same.
        _chain->kill();
        finish();
    };
    sendSlowRequest(sapi::SAPIRequest("battle.log", Value::object()), SERVER_LOG_TIMEOUT, {this, onAnswer});
}

const std::vector<Value>& SyncReportProcess::fetchedServerStates() const
{
    // An empty list passes; only states that were neither given nor fetched are an error.
    if (!_contents.serverStates)
        throw Error("The server's states are needed before they came");
    return *_contents.serverStates;
}

void SyncReportProcess::gatherLocalStates(const Handler<>& done)
{
    const auto onGathered = [this, done](const std::vector<Value>& states) {
        _savedStates = states;
        done();
    };
    _lockStep->getAllSavedStates({this, onGathered});
}

void SyncReportProcess::recalculate(const Handler<>& done)
{
    const auto core = create<battle::LogicCore>();
    core->load(_lockStep->originalInitialState(), liveBattleLibs());
    for (const Value& message : _lockStep->inputsArray)
        core->addInput(message);

    const std::vector<Value>& serverStates = fetchedServerStates();
    // The simulation goes no further than the server did. Without server states the end is 0.
    const double lastStamp = serverStates.empty() ? 0 : serverStates.back()["timeStamp"].toNumber();
    const double end = std::min(lastStamp, LockStepManager::MAX_BATTLE_TIME);
    const double stepSize = core->libraries.balance->stepSize;
    // The chunks share one core, each going on where the last one stopped. A state is written
    // before the step that leaves it, so the starting state is included, and the encoded states
    // follow each other in _recalculated with nothing between them.
    const auto runChunk = [this, core, end, stepSize] {
        for (int step = 0; step < STEPS_PER_CHUNK && core->world->state->timeStamp <= end; ++step) {
            core->world->state->gameState->clientLogger = {};
            const Bytes state = codec::writeAmf3(core->world->state->toJSON());
            _recalculated.insert(_recalculated.end(), state.begin(), state.end());
            core->advance(stepSize);
        }
    };

    const auto chain = create<SerialProcess>();
    // One chunk more than the whole ones covers the rest. With a step of 50 and an end of 12,000,
    // counted from 0, 12,000 / 5,000 gives 2, so three chunks write 100, 100 and 41 states. An end
    // of 10,000 also makes three, the last writing just the state at 10,000.
    const int wholeChunks = trunc32((end - core->world->state->timeStamp) / (stepSize * STEPS_PER_CHUNK));
    for (int chunk = 0; chunk <= wholeChunks; ++chunk)
        chain->addFunc({this, runChunk});
    chain->execute(done);
}

void SyncReportProcess::pack(const Handler<>& done)
{
    const auto chain = create<SerialProcess>();
    for (std::size_t index = 0; index < _savedStates.size(); ++index) {
        // Each snapshot is encoded in a step of its own, so that a long battle does not become one
        // long piece of work. The index is copied, as the loop is over when the step runs.
        const auto writeState = [this, index] {
            _entries.push_back({"z_localState" + std::to_string(index), codec::writeAmf3(_savedStates[index])});
        };
        chain->addFunc({this, writeState});
    }
    if (_contents.recalculatedStates)
        addStage(*chain, "write recalculated", &SyncReportProcess::writeRecalculated);
    addStage(*chain, "write pack", &SyncReportProcess::writePack);
    addStage(*chain, "get Log", &SyncReportProcess::getLog);
    addStage(*chain, "write Log", &SyncReportProcess::writeLog);
    // Must stay last: it empties _entries into the archive, and an entry added later would be
    // lost.
    addStage(*chain, "finilize", &SyncReportProcess::writeArchive);
    chain->execute(done);
}

void SyncReportProcess::writeRecalculated()
{
    // Moved rather than copied, since a whole battle's states can be large; _recalculated is not
    // to be read after this.
    _entries.push_back({"recalculated", std::move(_recalculated)});
}

void SyncReportProcess::writePack()
{
    // The client's states have entries of their own, so their packs stay empty.
    const SyncDebugPack server{.name = SyncDebugPack::SERVER, .states = Value::array(fetchedServerStates())};
    const SyncDebugPack saved{.name = SyncDebugPack::SAVED_CLIENT, .states = nullptr};
    const SyncDebugPack recalculated{.name = SyncDebugPack::RECALCULATED_CLIENT};
    const SyncDebugPack top{.name = AppSYS::corePAPI->playerID(),
                            .inputs = Value::array(_lockStep->inputsArray),
                            .states = Value::array({server.toValue(), saved.toValue(), recalculated.toValue()})};
    _entries.push_back({"content", codec::writeAmf3(top.toValue())});
}

void SyncReportProcess::getLog(const Handler<>& done)
{
    const auto onLog = [this, done](const std::string& text) {
        _log = text;
        done();
    };
    SaveLogHelper::getFullLogAsync(logger(), {this, onLog}, false);
}

void SyncReportProcess::writeLog()
{
    _entries.push_back({"log.txt", toBytes(_log)});
}

void SyncReportProcess::writeArchive()
{
    // The count tells a reader how many z_localState entries to expect: 3 means z_localState0 to
    // z_localState2.
    const Value config = Value::object({{"useByteArrays", true}, {"localStatesCount", _savedStates.size()}});
    _entries.push_back({"config", codec::writeAmf3(config)});
    _archive = codec::writeZip(std::exchange(_entries, {}));
}

void SyncReportProcess::saveToDevice()
{
    // Saved before the upload, so that a report which fails to upload can be sent again later.
    _isSaved = SyncReportStore::save(_archive);
}

void SyncReportProcess::upload(const Handler<>& done)
{
    const auto onAnswer = [this, done](bool isUploaded) {
        _isUploaded = isUploaded;
        done();
    };
    SyncReportStore::upload(_archive, {this, onAnswer});
}

void SyncReportProcess::cleanUp()
{
    // The copy on the device goes only after a successful upload; otherwise it stays for another
    // try.
    if (_isUploaded)
        SyncReportStore().deleteLastDump();
}

void SyncReportProcess::reportOutcome()
{
    // The upload decides: once it has succeeded, the result of the save no longer matters.
    if (_isUploaded)
        _onProgress("done");
    else
        _onProgress(_isSaved ? "uploading failed; saved to device" : "saving and uploading failed");
}

} // namespace mq::game

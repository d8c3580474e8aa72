/*
 * Plays a recording through a ReplayManager that stands in the place of the battle's server.
 * loadData resets the playback, prepare builds the server and fetches assets and screen, and
 * activate joins the ticker; they must come in this order, as each uses what the one before has
 * stored. From then on the time is summed up frame by frame, which is what lets pause and speed
 * act on it.
 */
#include "game/module/modeManagers/ReplayModeManager.h"

#include "game/data/Server.h"
#include "game/data/ShortReplay.h"
#include "game/gfx/PreloadManager.h"
#include "game/logicServer/field/FieldLibrary.h"
#include "game/model/ReplayData.h"
#include "game/model/ReplayManager.h"
#include "game/module/MainGameManager.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/utils/EnterFramer.h"
#include "game/view/GameView.h"
#include "util/calls/CallUtil.h"
#include "util/process/SerialProcess.h"

namespace mq::game {

namespace {

// nextTimeScale follows this order, and loadData starts at index 0, so normal speed has to stay
// first.
constexpr double SPEEDS[] = {1, 2, 4, 0.5};

} // namespace

void ReplayModeManager::init()
{
    // The pointer is weak, so a second manager is refused only while the first is alive.
    if (_instance)
        throw Error("replay manager is already created");
    _instance = this;
}

void ReplayModeManager::loadData(const Ref<ReplayData>& replay, const std::string& origin)
{
    _replay = replay;
    _origin = origin;
    _time = 0;
    _isPaused = false;
    _speedIndex = 0;
    _hasEnded = false;
}

void ReplayModeManager::prepare(const Handler<>& callback)
{
    const auto replayManager = create<ReplayManager>();
    replayManager->init(_replay);
    _server = replayManager;

    const Ref<battle::WorldState> initialState = _server->getInitialState();
    const auto loadBattle = [initialState](const Handler<>& done) {
        GameSYS::preloadManager->loadBattle(*initialState, done);
    };
    // The last assets arrive, the battle screen is first built and the battle is first drawn in three frames of
    // their own: any two together stall the picture for a moment that shows.
    const auto takeScreen = [this, initialState, callback] {
        // The first player's side is shown as the own one, whoever watches.
        GameSYS::playerId = initialState->players.at(0);
        GameSYS::opponentId = initialState->players.at(1);
        _screen = BattleScreen::instance();
        CallUtil::applyOnNextFrame(callback);
    };
    const auto onLoaded = [this, takeScreen] { CallUtil::applyOnNextFrame({this, takeScreen}); };
    const auto chain = create<SerialProcess>();
    // The steps run one after another: the battle's own assets are asked for only when the main UI
    // and the models are done.
    chain->addAsyncFunc([](const Handler<>& done) { GameSYS::preloadManager->preloadMainUI(done); });
    chain->addAsyncFunc({GameSYS::preloadManager, &PreloadManager::preloadBattleModels});
    chain->addAsyncFunc({this, loadBattle});
    chain->execute({this, onLoaded});
}

void ReplayModeManager::activate()
{
    // The recorded fields replace the defaults before the screen loads. deactivate must put them
    // back, or a later battle would take its default field from the recording.
    battle::FieldLibrary::overrideDefaults(_replay->libs.field);
    AssetsByUnit::startPooling();
    _screen->load(_server, true, _server->getInitialState());
    GameView::instance()->switchScreen(_screen);
    if (_replay->info)
        sendRequest("replay.view", Value::object({{"id", _replay->info->id}, {"from", _origin}}));
    EnterFramer::addEnterFrameUpdate({this, &ReplayModeManager::onReplayFrame});
}

void ReplayModeManager::deactivate()
{
    AssetsByUnit::stopPooling();
    EnterFramer::removeEnterFrameUpdate({this, &ReplayModeManager::onReplayFrame});
    battle::FieldLibrary::restoreDefaults();
}

void ReplayModeManager::onReplayFrame(const EnterFrameEvent& event)
{
    // A pause only stops the time from growing; the frames still arrive. The fraction is dropped
    // in each frame, so 17 ms at half speed add 8.
    if (!_isPaused)
        update(trunc32(event.timePassed * timeScale()));
}

void ReplayModeManager::update(int milliseconds)
{
    _time += milliseconds;
    const Ref<battle::WorldState> state = _server->getState(_time);
    _screen->onNewState(state, _server->getWorldLogic());
    // The frames may go on after the end, so the flag lets only the first ended state leave the
    // battle. It is not touched before gameEnded holds.
    if (state->gameState->gameEnded && !std::exchange(_hasEnded, true))
        MainGameManager::instance()->quitBattle();
}

double ReplayModeManager::timeScale() const
{
    return SPEEDS[_speedIndex];
}

void ReplayModeManager::nextTimeScale()
{
    // From index 3 this gives 4 % 4 = 0, back to normal speed. The index changes before the
    // signal, so a listener that asks timeScale() gets the new value.
    _speedIndex = (_speedIndex + 1) % std::size(SPEEDS);
    onTimeScaleChanged.send();
}

void ReplayModeManager::togglePause()
{
    _isPaused = !_isPaused;
    onPausedChanged.send();
}

} // namespace mq::game

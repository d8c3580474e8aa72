#include "game/module/flows/BattleStartFlow.h"

#include "game/data/Server.h"
#include "game/gfx/PreloadManager.h"
#include "game/model/LockStepManager.h"
#include "game/module/BattleSides.h"
#include "game/module/MainGameManager.h"
#include "game/module/input/OnlineBattleInput.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/view/GameView.h"
#include "sapi/BaseSAPI.h"
#include "util/log/ILogger.h"
#include "util/process/SerialProcess.h"

namespace mq::game {

namespace {

/// How often the start request may be lost before the start counts as failed.
constexpr int MOST_START_REQUESTS_DROPPED = 3;

} // namespace

void BattleStartFlow::refuseWhenFinished() const
{
    if (_isFinished)
        throw Error("This flow is done. create a new one.");
}

void BattleStartFlow::setState(const Value& state, BattleType battleType)
{
    refuseWhenFinished();
    initialState = state;
    type = battleType;
}

void BattleStartFlow::start(const Handler<>& callback)
{
    refuseWhenFinished();
    _callback = callback;
    server = create<LockStepManager>(AppSYS::adminMode);
    AssetsByUnit::startPooling();
    GameView::instance()->hideCurrentScreen();
    server->init(initialState);
    takeOwnSide(*server->getInitialState());

    serverEvents().onBattleResult.addHandler({this, &BattleStartFlow::onResult});
    serverEvents().onBattleStartFailed.addHandler({this, &BattleStartFlow::onStartFailed});
    preload();
}

void BattleStartFlow::preload()
{
    const auto loadBattle = [this](const Handler<>& done) {
        GameSYS::preloadManager->loadBattle(*server->getInitialState(), done);
    };
    const auto goOn = [this] {
        if (!_isFinished)
            onPreloadingDone();
    };
    const auto chain = create<SerialProcess>();
    chain->addAsyncFunc({GameSYS::preloadManager, &PreloadManager::preloadBattleModels});
    chain->addAsyncFunc({this, loadBattle});
    chain->execute({this, goOn});
}

void BattleStartFlow::onPreloadingDone()
{
    loadScreen();
    serverEvents().onBattleStarted.addHandler({this, &BattleStartFlow::startBattle});

    // The start time is mapped to the local clock by fresh measurements only.
    AppSYS::sapi->time().reset();
    logger().log("reset SAPI time");
    sendRequest("ping", Value::object());

    sendStartRequest();
    _startRequestSent = true;
}

void BattleStartFlow::loadScreen()
{
    screen = BattleScreen::instance();
    screen->setInput(getInput());
    screen->load(server, false, server->getInitialState());
}

Ref<IBattleInput> BattleStartFlow::getInput() const
{
    return OnlineBattleInput::forBattle(type);
}

void BattleStartFlow::sendStartRequest()
{
    sendRequest("battle.start", Value::object(), {}, {this, &BattleStartFlow::onStartRequestDropped});
}

void BattleStartFlow::onStartRequestDropped()
{
    if (isFinished())
        return;
    logger().log("battle start request dropped");
    // A server that refuses the request every time would otherwise have it sent after every reconnect.
    if (++_startRequestsDropped > MOST_START_REQUESTS_DROPPED)
        return fail(true);
    // Nothing tells whether the server had the request. If it had, "battle.started" comes with the events recovered
    // after the reconnect and a second request changes nothing; if not, only the second one starts the battle.
    sapi::BaseSAPI::instance->connectionRestored.addHandlerIfNotExists({this, &BattleStartFlow::resendStartRequest});
}

void BattleStartFlow::resendStartRequest()
{
    sapi::BaseSAPI::instance->connectionRestored.removeHandler({this, &BattleStartFlow::resendStartRequest});
    if (!_isFinished)
        sendStartRequest();
}

void BattleStartFlow::startBattle(const Value& event)
{
    gameStartedStamp = AppSYS::sapi->time().serverToLocalUpperBound(event["time"].toNumber());
    logger().log("Battle start stamp " + numberToString(gameStartedStamp));
    screen->gameState = server->getInitialState()->gameState;
    finish();
}

void BattleStartFlow::finish()
{
    logger().log("Battle start flow done");
    cleanUp();
    GameView::instance()->switchScreen(screen);
    _callback();
}

void BattleStartFlow::onStartFailed()
{
    logger().log("on battle Start Failed");
    fail(_startRequestSent);
}

void BattleStartFlow::fail(bool tryAgain)
{
    cleanUp();
    // The screen that start() hid is still the current one, and the menus' switch back to it would not show it.
    if (!isScreen(GameView::instance()->currentScreen(), ScreenKind::Default))
        GameView::instance()->switchScreen(create<DefaultScreen>());
    MainGameManager::instance()->onBattleStartFailed(type, tryAgain);
}

void BattleStartFlow::abandon()
{
    if (!_isFinished)
        fail(false);
}

void BattleStartFlow::cleanUp()
{
    serverEvents().onBattleStarted.removeHandlersOf(this);
    serverEvents().onBattleStartFailed.removeHandlersOf(this);
    serverEvents().onBattleResult.removeHandlersOf(this);
    if (sapi::BaseSAPI::instance)
        sapi::BaseSAPI::instance->connectionRestored.removeHandler({this, &BattleStartFlow::resendStartRequest});
    _isFinished = true;
}

} // namespace mq::game

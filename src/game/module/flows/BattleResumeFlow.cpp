/*
 * Rebuilds a battle from what the player's data has stored of it: start state, type, inputs, start
 * time and perhaps a result. start() hands the state to the base flow and feeds in the stored
 * inputs; after preloading, the simulation catches up in slices and finish() calls back. No start
 * request is sent, because onPreloadingDone() replaces the base's.
 */
#include "game/module/flows/BattleResumeFlow.h"

#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/model/LockStepManager.h"
#include "game/view/GameView.h"
#include "platform/runtime/Runtime.h"
#include "util/log/ILogger.h"
#include "util/process/SerialProcess.h"

#include <cmath>

namespace mq::game {

namespace {

/// Milliseconds of battle simulated in one go.
constexpr int CATCH_UP_SLICE = 5000;

BattleAdHocData& storedBattle()
{
    return Player::instance()->battleAdHocData;
}

} // namespace

void BattleResumeFlow::start(const Handler<>& callback)
{
    setState(storedBattle().initialState, storedBattle().type);
    // One that comes while the flow runs is newer.
    result = storedBattle().battleResult;
    storedBattle().stop();
    BattleStartFlow::start(callback);
    // Inputs go to the server object that the base's start() creates, so neither the handler nor
    // the replay can come earlier.
    serverEvents().onInput.addHandler({this, &BattleResumeFlow::onInput});
    for (const Value& message : storedBattle().inputs)
        onInput(message);
    GameView::instance()->showBackgound();
}

void BattleResumeFlow::onInput(const Value& message)
{
    server->pushInput(message);
}

void BattleResumeFlow::onPreloadingDone()
{
    loadScreen();
    gameStartedStamp = storedBattle().dateStarted;
    const double elapsed = static_cast<double>(runtime::wallTime()) - gameStartedStamp;
    logger().log("Battle has started " + numberToString(std::round(elapsed / 1000)) + " seconds ago");
    if (elapsed > LockStepManager::MAX_BATTLE_TIME)
        throw Error("bad battle start time: " + numberToString(gameStartedStamp));

    if (storedBattle().failedToStart)
        fail(false);
    else
        catchUp(elapsed);
}

void BattleResumeFlow::catchUp(double elapsed)
{
    // The last few seconds are left to the battle mode's first frame.
    const auto chain = create<SerialProcess>();
    // With 12000 ms elapsed the limit is 7000, so the stamps are 0 and 5000. At 5000 ms or less no
    // slice is added.
    for (int stamp = 0; stamp < elapsed - CATCH_UP_SLICE; stamp += CATCH_UP_SLICE)
        chain->addFunc({this, [this, stamp] { server->getState(stamp); }});
    chain->execute({this, &BattleResumeFlow::onCaughtUp});
}

void BattleResumeFlow::onCaughtUp()
{
    // The flow may have been abandoned between slices; finishing it then would still switch to the
    // battle screen.
    if (!isFinished())
        finish();
}

void BattleResumeFlow::cleanUp()
{
    serverEvents().onInput.removeHandlersOf(this);
    BattleStartFlow::cleanUp();
}

} // namespace mq::game

/*
 * Ties a live battle to the frame ticker and to a start stamp of the wall clock. startRunning sets
 * both, battleTime measures from the stamp, and deactivate clears them together with the server
 * and the last state.
 */
#include "game/module/modeManagers/LiveBattleModeManager.h"

#include "game/lib/AdaptedLibraries.h"
#include "game/model/IServerManager.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/utils/EnterFramer.h"
#include "game/view/GameView.h"
#include "platform/runtime/Runtime.h"

namespace mq::game {

namespace {

constexpr double FINISH_WINDOW_DELAY = 1;

} // namespace

void LiveBattleModeManager::startRunning(double gameStartedStamp)
{
    _gameStartedStamp = gameStartedStamp;
    EnterFramer::addEnterFrameUpdate({this, &LiveBattleModeManager::onFrame});
    GameView::instance()->hideBackground();
    GameView::instance()->hideCurrencyPanel();
    GameView::instance()->hideSettingsButton();
}

void LiveBattleModeManager::stopRunning()
{
    EnterFramer::removeEnterFrameUpdate({this, &LiveBattleModeManager::onFrame});
}

std::optional<int> LiveBattleModeManager::battleTime() const
{
    const double elapsed = static_cast<double>(runtime::wallTime()) - _gameStartedStamp;
    // A NaN stamp makes the comparison false, so no check of its own is needed. With a stepSize of
    // 50 and a start at 1000, the time 1050 gives nothing and 1051 gives 51.
    if (elapsed > BalanceAdaptedLibrary::instance()->stepSize)
        return trunc32(elapsed);
    return std::nullopt;
}

void LiveBattleModeManager::scheduleFinishWindow(const Handler<>& show)
{
    _finishWindowTween = tween::delayedCall(FINISH_WINDOW_DELAY, show);
}

void LiveBattleModeManager::deactivate()
{
    stopRunning();
    AssetsByUnit::stopPooling();
    _gameStartedStamp = NaN;
    // Killed along with the state and the server, because the delayed handler may read both.
    _finishWindowTween.kill();
    _lastState.reset();
    // A battle that failed to start has none.
    if (const auto server = std::exchange(_server, nullptr))
        server->dispose();
}

} // namespace mq::game

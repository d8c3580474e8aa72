/*
 * Picks the mode the game opens in and carries out each later move between the menus, battles, the
 * tutorial and replays. Launches give the target mode its flow or data first and then meet in
 * switchToMode, which prepares the new mode before it retires the old one. Clan, PvE and practice
 * battles take a longer way: an empty screen, then a preload of the battle models, then the
 * switch.
 */
#include "game/module/MainGameManager.h"

#include "game/data/Player.h"
#include "game/gfx/PreloadManager.h"
#include "game/module/MainModeManager.h"
#include "game/screens/BaseScreen.h"
#include "game/view/GameView.h"
#include "game/view/overlays/BlockArea.h"
#include "root/LaunchConfig.h"
#include "util/log/ILogger.h"

namespace mq::game {

namespace {

template <class Mode> bool isRegistered(const Ref<Mode>& mode, const std::string& name)
{
    if (!mode)
        logger().logWarning("No " + name + " mode is registered");
    return static_cast<bool>(mode);
}

// The block is lifted just before `done` runs, so a `done` that switches modes relies on the block
// that switchToMode sets itself.
void preloadBattleBehindBlock(const std::string& reason, const Handler<>& done)
{
    GameSYS::blockArea->block(reason);
    GameSYS::preloadManager->preloadBattleModels(unowned([reason, done] {
        GameSYS::blockArea->unBlock(reason);
        done();
    }));
}

} // namespace

Ref<IModeManager> MainGameManager::chooseFirstMode()
{
    const Player& player = *Player::instance();
    const bool isNewPlayer = player.tutorial.nextStep() == 1 && !app::LaunchConfig::instance().skipTutorial;
    // The registration check comes last, so its warning is logged only when the tutorial is really
    // wanted. With nextStep() at 2 the battle check below decides instead.
    if (isNewPlayer && isRegistered(_modes.tutorialBattle, "tutorial")) {
        _modes.tutorialBattle->loadState();
        return _modes.tutorialBattle;
    }
    if (player.battleAdHocData.isInBattle && isRegistered(_modes.battle, "battle")) {
        _modes.battle->setResumeFlow();
        return _modes.battle;
    }
    return _mainMode;
}

void MainGameManager::switchToMode(const Ref<IModeManager>& mode, const Handler<>& callback)
{
    static constexpr const char* BLOCK_REASON = "MGM.switchToMode";
    GameSYS::blockArea->block(BLOCK_REASON);
    _currentModeManager->beforeDeactivate();
    // From here on the new mode counts as current, although the old one stays active until the
    // preparation ends. MainModeManager reads the old mode during its activation to choose its
    // first screen.
    _oldModeManager = std::exchange(_currentModeManager, mode);

    // The old mode is captured by value, since a further switch would overwrite the member before
    // this runs.
    const auto onPrepared = [oldMode = _oldModeManager, mode, callback] {
        oldMode->deactivate();
        mode->activate();
        GameSYS::blockArea->unBlock(BLOCK_REASON);
        callback();
    };
    mode->prepare({this, onPrepared});
}

void MainGameManager::startBattle(const Value& state, BattleType type)
{
    if (isRegistered(_modes.battle, "battle")) {
        _modes.battle->setStartFlow(state, type);
        switchToMode(_modes.battle);
    }
}

void MainGameManager::onOpponentFound(const Value& state)
{
    // A switch changes the current mode at once, so a second opponent reported while the battle
    // still prepares is ignored.
    if (_currentModeManager == _mainMode)
        startBattle(state, BattleType::FIENDLY);
}

void MainGameManager::startClanBattle(const Value& state, BattleType type)
{
    launchFromEmptyScreen("MGM.startClanBattle",
                          {this, [this, state, type] { _modes.battle->setStartFlow(state, type); }});
}

void MainGameManager::startPvEBattle(BattleType type)
{
    launchFromEmptyScreen("MGM.startPvEBattle", {this, [this, type] { _modes.battle->setPvEFlow(type); }});
}

void MainGameManager::startPracticeBattle()
{
    launchFromEmptyScreen("MGM.startPracticeBattle", {this, [this] { _modes.battle->setPracticeFlow(); }});
}

// `setFlow` uses the battle mode unchecked and runs only after the check here has passed.
void MainGameManager::launchFromEmptyScreen(std::string blockReason, const Handler<>& setFlow)
{
    if (!isRegistered(_modes.battle, "battle"))
        return;
    _launch = {std::move(blockReason), setFlow};
    // Attached before the switch, so that the change to the empty screen cannot be missed.
    GameView::instance()->onScreenChanged.addHandlerIfNotExists({this, &MainGameManager::continueLaunch});
    GameView::instance()->switchScreen(create<DefaultScreen>());
}

void MainGameManager::continueLaunch(const Ref<IScreenView>& screen)
{
    // Changes to other screens leave the handler attached and the launch waiting.
    if (!isScreen(screen, ScreenKind::Default))
        return;
    GameView::instance()->onScreenChanged.removeHandler({this, &MainGameManager::continueLaunch});

    const Launch launch = std::exchange(_launch, {});
    const auto enterBattle = [this, launch] {
        // The flow must be set first, because switchToMode starts the mode's preparation straight
        // away.
        launch.setFlow();
        switchToMode(_modes.battle);
    };
    preloadBattleBehindBlock(launch.blockReason, {this, enterBattle});
}

void MainGameManager::startTutorialBattle()
{
    const auto enterTutorial = [this] {
        _modes.tutorialBattle->loadState();
        GameView::instance()->hideMainButtonsPanel();
        Player::instance()->controller.stopGetReplayes();
        switchToMode(_modes.tutorialBattle);
    };
    if (isRegistered(_modes.tutorialBattle, "tutorial"))
        preloadBattleBehindBlock("MGM.startTutorialBattle", {this, enterTutorial});
}

void MainGameManager::goToWatchReplay(const std::string& replayId, const std::string& origin,
                                      const std::string& messageId)
{
    // Runs once the replay's data has arrived; until then the current mode stays.
    const auto enterReplay = [this, origin](const Ref<ReplayData>& replay) {
        GameView::instance()->hideAllUI();
        _modes.replay->loadData(replay, origin);
        switchToMode(_modes.replay);
    };
    if (isRegistered(_modes.replay, "replay"))
        Player::instance()->controller.getFullReplayInfo(replayId, {this, enterReplay}, messageId);
}

void MainGameManager::quitBattle()
{
    switchToMode(_mainMode);
}

void MainGameManager::onBattleStartFailed(BattleType type, bool tryAgain)
{
    if (!tryAgain)
        return quitBattle();

    // The mode switch and the screen switch that it starts may end in either order.
    const auto returnToLaunchScreen = [this, type, endsAwaited = create<int>(2)] {
        if (--*endsAwaited > 0)
            return;
        if (type == BattleType::FIENDLY)
            _mainMode->goToClan();
        else if (type == BattleType::MATCHMAKING)
            _mainMode->goToBattleSearch();
    };
    GameView::instance()->onScreenChanged.addOnce({this, returnToLaunchScreen});
    switchToMode(_mainMode, {this, returnToLaunchScreen});
}

} // namespace mq::game

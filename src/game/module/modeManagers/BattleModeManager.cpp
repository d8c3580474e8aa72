/*
 * Runs a live battle from its start flow to its result window. The flow queued beforehand is
 * started by activate(); when it calls back, its server object and screen are taken over, and
 * update() then steps the simulation, compares it with the server's state and draws it. The battle
 * is left either when an end has passed that comparison or when the server turns out not to have
 * the battle, and _leftBattle lets only the first of these through. A desync stops the battle by a
 * path of its own. deactivate() undoes the subscriptions, the block and the console commands.
 */
#include "game/module/modeManagers/BattleModeManager.h"

#include "app/locale/ILocale.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/logicServer/commands/Commands.h"
#include "game/model/IBattleInput.h"
#include "game/model/LockStepManager.h"
#include "game/module/MainGameManager.h"
#include "game/module/flows/BattleResumeFlow.h"
#include "game/module/flows/SoloBattleFlows.h"
#include "game/module/sync/SyncDebugger.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/hud/BaseBattleUI.h"
#include "game/view/GameView.h"
#include "game/view/overlays/BlockArea.h"
#include "platform/runtime/Runtime.h"
#include "platform/skeletal/Factory.h"
#include "root/LaunchConfig.h"
#include "util/console/IConsole.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::game {

namespace {

constexpr const char* BLOCK_REASON = "BMM.activate";
/// Frames that a battle draws, once it stands, before the atlases that it has not drawn leave the driver: its first
/// ones show the hand and the panels above the field.
constexpr int FRAMES_BEFORE_UNUSED_ATLASES_LEAVE = 2;
/// Those that the menus drew in the frames before the battle began, some ten seconds of them, the search for an
/// opponent included, stay too: the screen that the battle returns to shows them in its first frames, which would wait
/// for them to be decoded again.
constexpr int FRAMES_SHOWN_BEFORE_THE_BATTLE = 600;

} // namespace

void BattleModeManager::init()
{
    // The commands are only created here. onFlowDone() adds them to the console and deactivate()
    // takes them out, so they are there only while a battle stands.
    const auto addCommand = [this](const char* name, const ConsoleHandler& handler) {
        _consoleCommands.push_back(create<ConsoleCommand>(name, handler, "", true));
    };
    // The lambdas read syncDebugger and _screen when the command is typed, since onFlowDone() sets
    // both long after init().
    addCommand("requestState", {this, [this] { syncDebugger->requestServerState(); }});
    addCommand("syncReport", {this, [this] { syncReport(_screen); }});
    addCommand("quitBattle", [] { MainGameManager::instance()->quitBattle(); });
}

void BattleModeManager::setStartFlow(const Value& state, BattleType type)
{
    const auto flow = create<BattleStartFlow>();
    flow->setState(state, type);
    setFlow(flow);
}

// Only the type is given, because this flow asks the server for the start state itself, unlike the
// one in setStartFlow().
void BattleModeManager::setPvEFlow(BattleType type)
{
    const auto flow = create<BattleStartPvEFlow>();
    flow->setType(type);
    setFlow(flow);
}

void BattleModeManager::setPracticeFlow()
{
    const auto flow = create<BattleStartPracticeFlow>();
    flow->setType(BattleType::PRACTICE);
    setFlow(flow);
}

// Needs neither state nor type: the flow reads both from the player's stored battle.
void BattleModeManager::setResumeFlow()
{
    setFlow(create<BattleResumeFlow>());
}

void BattleModeManager::activate()
{
    GameSYS::blockArea->block(BLOCK_REASON);
    _hasBlockedScreen = true;
    _beganFrame = runtime::frameNumber();
    instance = this;
    _lastBattleResult = {};
    _isSettledByServer = false;
    // A flow can be used once, so it is moved out of _nextFlow. Each activation therefore needs a
    // flow set anew.
    _flow = std::exchange(_nextFlow, nullptr);
    _flow->start({this, &BattleModeManager::onFlowDone});
}

void BattleModeManager::onFlowDone()
{
    _server = _flow->server;
    _screen = _flow->screen;
    _screen->type = _flow->type;
    _lastBattleType = _flow->type;
    syncDebugger = create<SyncDebugger>(_flow->server);
    // A result that came during the start was kept by the flow, as this class was not yet
    // listening. syncDebugger has to exist by now, for onBattleResult() passes the server's state
    // to it.
    if (!_flow->result.isAbsent())
        onBattleResult(_flow->result);

    // The flow removes its own handlers before it calls back, so after a resumed battle an input
    // is not pushed twice.
    serverEvents().onInput.addHandler({this, &BattleModeManager::onInput});
    serverEvents().onBattleResult.addHandler({this, &BattleModeManager::onBattleResult});
    serverEvents().onBattleStartFailed.addHandler({this, &BattleModeManager::onConfirmedBattleResults});
    _screen->getInput()->onBattleGone.addHandler({this, &BattleModeManager::onBattleGone});
    startRunning(_flow->gameStartedStamp);
    releaseBlock();

    for (const Ref<ConsoleCommand>& command : _consoleCommands)
        AppSYS::console->pushCommand(command);
    if (app::LaunchConfig::instance().passiveBot && GameSYS::opponentId.find("bot") != std::string::npos)
        starveBotOfMana();
    _screen->setStateFirst(true);
    _unusedAtlasesCall =
        runtime::callAfterFrames(FRAMES_BEFORE_UNUSED_ATLASES_LEAVE, {this, &BattleModeManager::sendAwayUnusedAtlases});
}

void BattleModeManager::sendAwayUnusedAtlases()
{
    // With _beganFrame at 1000 the limit is frame 400.
    skeletal::Factory::sendAwayAtlasesUnusedSince(_beganFrame - FRAMES_SHOWN_BEFORE_THE_BATTLE);
}

void BattleModeManager::releaseBlock()
{
    // Both onFlowDone() and deactivate() come here; the exchange makes sure that one block is
    // lifted once.
    if (std::exchange(_hasBlockedScreen, false))
        GameSYS::blockArea->unBlock(BLOCK_REASON);
}

void BattleModeManager::starveBotOfMana()
{
    const Value ability = Value::object({{"libId", battle::CustomManaregenState::ID},
                                         {"myMultiplier", 1},
                                         {"opponentMultiplier", 0},
                                         {"text", "game over"}});
    // Sent like any other command, so it takes effect when the server echoes it and not at this
    // call.
    _screen->getInput()->pushInput(
        battle::CheatCommand::wrap(battle::PlayerAbilityCommand(ability, GameSYS::playerId)));
}

void BattleModeManager::update(int)
{
    const std::optional<int> time = battleTime();
    if (!time)
        return;

    // A late command is noticed only in a step, so a frame without one may still show an end that is to be undone.
    const bool isUpToDate = _server->currentStamp() < *time;
    // The stamps are compared before this call because getState() is what carries the simulation
    // forward.
    _lastState = _server->getState(*time);
    syncDebugger->update(_lastState);
    // The frame is still drawn after a desync, but the check below keeps it from ending the battle
    // in the usual way.
    if (syncDebugger->hasDesync())
        onDesync();
    _screen->onNewState(_lastState, _server->getWorldLogic(), _lastBattleType);

    const bool isOver = syncDebugger->endComparisonDone() && syncDebugger->battleEndState();
    // The exchange stands last so that _leftBattle is set only when all the other conditions hold.
    if (isOver && isUpToDate && !syncDebugger->hasDesync() && !std::exchange(_leftBattle, true))
        leaveBattle();
}

void BattleModeManager::onInput(const Value& message)
{
    _server->pushInput(message);
    logger().logSAPI(fmt::format("World stamp: {} command stamp: {}", numberToString(_server->currentStamp()),
                                 message["input"]["timeStamp"].toString()));
}

void BattleModeManager::onBattleResult(const Value& event)
{
    // Only stored here; showResult() applies the chest and the rate difference once the battle has
    // been left.
    _lastBattleResult = event;
    _rateDiff = event["rateDiff"].toInt();
    // After a boss fight "chest" is a list of drops, which the main mode opens; these two then read as 0.
    _chest = event["chest"]["id"].toInt();
    _chestIndex = event["chest"]["index"].toInt();
    // update() does not take the battle as over until the comparison with this state is done.
    syncDebugger->onServerState(event["state"]);
}

void BattleModeManager::checkServerBattle(const Value& record)
{
    // A manager that is not the active one ignores the record.
    if (instance.get() != this)
        return;
    // With a result already at hand, the flag keeps awardStars() and showResult() from adding
    // stars and rate on top. Without one, a finished record means that the battle is gone.
    if (hasResult())
        _isSettledByServer = true;
    else if (record["finished"].truthy())
        onBattleGone();
}

bool BattleModeManager::hasResult() const
{
    // A result that arrives during the start sits in the flow until onFlowDone(), so both places
    // are looked at.
    return !_lastBattleResult.isAbsent() || (_flow && !_flow->result.isAbsent());
}

void BattleModeManager::onBattleGone()
{
    // A battle that ended while the connection was down has its result among the events recovered before this.
    if (hasResult() || std::exchange(_leftBattle, true))
        return;
    logger().log("The server has lost the battle");
    stopRunning();
    // Ends a start still under way, which tells the game manager of the failure. A flow that has
    // finished ignores the call, and the battle is closed below instead.
    _flow->abandon();
    const app::ILocale& locale = *AppSYS::locale;
    WindowsHelper::showAlert("", locale.text("alert.battleLost"), locale.text("windows.okButton"));
    if (_server)
        onConfirmedBattleResults();
}

void BattleModeManager::leaveBattle()
{
    if (_lastBattleType == BattleType::MATCHMAKING)
        awardStars();
    // The end state is captured now, not looked up when the window opens.
    scheduleFinishWindow({this, [this, endState = syncDebugger->battleEndState()] { showResult(endState); }});
    _screen->baseBattleUI()->onLeaveBattle();
    _screen->ui()->setVisible(false);
}

void BattleModeManager::awardStars()
{
    battle::GameLogic& logic = _server->getWorldLogic()->gameLogic;
    const int score = logic.getScore(GameSYS::playerId);
    logger().log(fmt::format("Scores: {} {}, {} {}; stamp {}, game time {}", GameSYS::playerId, score,
                             GameSYS::opponentId, logic.getScore(GameSYS::opponentId), _lastState->timeStamp,
                             _lastState->timeManager.gameTime));
    if (!_isSettledByServer)
        Player::instance()->controller.addStars(score);
}

void BattleModeManager::showResult(const Ref<battle::WorldState>& endState)
{
    Player& player = *Player::instance();
    // A chest id of 0 stands for no chest.
    if (_chest != 0)
        player.controller.onChestDroppped(_chest, _chestIndex);

    if (!_lastBattleType)
        throw Error("A battle's result came before the battle");
    stopRunning();
    // The window gets the world logic along with the end state, so the two are made to agree
    // first.
    _server->getWorldLogic()->state = endState;
    WindowsHelper::showBattleResult(endState, _server->getWorldLogic(), _chest, _rateDiff, *_lastBattleType,
                                    {this, &BattleModeManager::onConfirmedBattleResults});
    if (_rateDiff > 0)
        player.controller.afterWonBattle = true;
    if (!_isSettledByServer)
        player.rate.rate.add(_rateDiff);
    _lastState->gameState->requirePlayer(GameSYS::playerId).lastCard = -1;
}

// The common way out: after the result window, a lost battle, a desync answer or a late "start
// failed" event.
void BattleModeManager::onConfirmedBattleResults()
{
    GameView::instance()->hideCurrentScreen();
    GameView::instance()->showBackgound();
    MainGameManager::instance()->quitBattle();
}

void BattleModeManager::onDesync()
{
    // Stepping stops before the server is told; what the player sees next waits for its
    // acknowledgement.
    stopRunning();
    sendRequest("battle.desync", {}, {this, &BattleModeManager::onDesyncAcknowledged});
}

void BattleModeManager::onDesyncAcknowledged()
{
    if (!AppSYS::adminMode)
        return raiseFatalError("Desync");
    _desyncQuestion = WindowsHelper::showConfirm("Битва кончилась на сервере", "Рассинхрон",
                                                 {this, &BattleModeManager::onDesyncAnswer}, "Зарепортить", "Пофиг");
    // The server may end the battle while the question is open; that counts as declining the
    // report.
    serverEvents().onBattleFinished.addHandler({this, &BattleModeManager::onBattleFinished});
}

void BattleModeManager::onDesyncAnswer(bool report)
{
    // Removed first, so that a later event cannot answer the question a second time.
    serverEvents().onBattleFinished.removeHandlersOf(this);
    if (report)
        syncReport(_screen, {this, &BattleModeManager::onConfirmedBattleResults});
    else
        onConfirmedBattleResults();
}

void BattleModeManager::onBattleFinished()
{
    if (_desyncQuestion)
        _desyncQuestion->close();
    onDesyncAnswer(false);
}

void BattleModeManager::reportEarlyExit()
{
    // Nothing is reported before the first simulated state or after the game has ended.
    // Matchmaking and friendly battles match neither request below.
    if (!_lastState || !_lastBattleType || _lastState->gameState->gameEnded)
        return;
    if (isPVE(*_lastBattleType))
        sendRequest("pve.battle.exit", {});
    else if (_lastBattleType == BattleType::PRACTICE)
        sendRequest("practice.battle.exit", {});
}

void BattleModeManager::deactivate()
{
    // Goes first because it relies on the last state and type of the battle being left.
    reportEarlyExit();
    LiveBattleModeManager::deactivate();
    _leftBattle = false;
    // Harmless for a flow that has finished, as it only removes handlers again; one cut short is
    // marked finished and will not call back.
    if (_flow)
        _flow->cleanUp();

    serverEvents().onInput.removeHandlersOf(this);
    serverEvents().onBattleResult.removeHandlersOf(this);
    serverEvents().onBattleStartFailed.removeHandlersOf(this);
    serverEvents().onBattleFinished.removeHandlersOf(this);
    // There is no screen if the start never got as far as onFlowDone().
    if (_screen)
        _screen->getInput()->onBattleGone.removeHandlersOf(this);
    for (const Ref<ConsoleCommand>& command : _consoleCommands)
        AppSYS::console->removeCommand(command);
    releaseBlock();
    // A battle left within its first two frames would otherwise still have its atlas call run.
    runtime::cancel(_unusedAtlasesCall);
    instance.reset();
}

} // namespace mq::game

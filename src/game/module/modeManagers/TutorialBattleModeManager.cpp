/*
 * Fights a battle inside the client. loadState builds a start state from the player's tutorial
 * step, prepare loads the assets and sets up a lock-step simulation on that state, and activate
 * starts the clock. Each update then fetches the state for the current battle time, shows it, lets
 * the bot react and looks for the end. A win is reported before its result is shown, a loss is
 * shown directly; after a lost first battle, confirming the result starts the same cycle again.
 * loadState has to run before prepare, which parses what it stored.
 */
#include "game/module/modeManagers/TutorialBattleModeManager.h"

#include "game/GUI/windows/WindowsHelper.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/gfx/PreloadManager.h"
#include "game/lib/ControlLibrary.h"
#include "game/lib/TutorialLibrary.h"
#include "game/logicServer/commands/Commands.h"
#include "game/logicServer/field/FieldLibrary.h"
#include "game/logicServer/state/WorldState.h"
#include "game/model/LockStepManager.h"
#include "game/module/BattleSides.h"
#include "game/module/MainGameManager.h"
#include "game/module/input/TutorialBattleInput.h"
#include "game/module/modeManagers/FirstBattleScript.h"
#include "game/module/modeManagers/TutorialAI.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/view/GameView.h"
#include "platform/runtime/Runtime.h"
#include "util/RandomUtil.h"
#include "util/log/ILogger.h"
#include "util/process/ParallelProcess.h"

#include <algorithm>

namespace mq::game {

namespace {

constexpr const char* BOT_ID = "check";
constexpr double SEED_LIMIT = 2147483647;

bool isFirstBattle()
{
    return Player::instance()->tutorial.nextStep() == 1;
}

Ref<TutorialLibItem> nextStepItem()
{
    return TutorialLibrary::instance()->getItemByStep(Player::instance()->tutorial.nextStep());
}

Ref<battle::PlayerData> createBot()
{
    const Ref<TutorialLibItemBotStruct> description = nextStepItem()->botStruct;
    // Thrown while the state is still being built, so loadState leaves the previous _startState as
    // it was.
    if (!description)
        throw Error("The next tutorial step has no bot");
    const auto bot = create<battle::PlayerData>();
    bot->id = BOT_ID;
    bot->name = description->name;
    bot->level = description->level;
    bot->cards = description->cards;
    return bot;
}

Ref<battle::PlayerData> createOwnPlayer()
{
    const Player& player = *Player::instance();
    const auto own = create<battle::PlayerData>();
    own->id = ownBattleId();
    own->name = player.name();
    own->level = player.level.level.value();
    for (const Ref<CardData>& card : player.cards.currentDeck()->cards())
        own->cards.push_back({.id = static_cast<double>(card->libId), .level = card->level.value()});

    // Only the player carries this state, so it is written from the player's side: "my" is the
    // player's multiplier and "opponent" the bot's.
    const auto headStart = create<battle::CustomManaregenState>();
    headStart->myMultiplier = ControlLibrary::instance()->tutorialManaRegenCoef;
    // Left unset it would be read back as 0, and the bot would never get any mana.
    headStart->opponentMultiplier = 1;
    own->abilities.push_back(headStart);
    return own;
}

Value getStartState()
{
    battle::WorldState state;
    state.gameState->players = {createBot(), createOwnPlayer()};
    for (const Ref<battle::PlayerData>& side : state.gameState->players) {
        // Puts each side's cards in order of id, whatever their order in the deck: 7, 3, 5 becomes
        // 3, 5, 7. Cards with equal ids keep their relative order.
        std::ranges::stable_sort(side->cards, {}, &battle::CardData::id);
        state.players.push_back(side->id);
    }
    state.gameState->fieldId = battle::FieldLibrary::defaultField()->id;
    state.gameState->random.seed = RandomUtil::getNumber(SEED_LIMIT);
    takeOwnSide(state);
    return state.toJSON();
}

/// The step's answer has `false` in place of a chest when none was won.
int addWonChest(const Value& chest)
{
    if (!chest.isObject())
        return 0;
    // The chest is entered for the player here; the id returned serves the result window, where 0
    // means no chest.
    Player::instance()->controller.onChestDroppped(chest["id"].toInt(), chest["index"].toInt());
    return chest["id"].toInt();
}

} // namespace

void TutorialBattleModeManager::loadState()
{
    _startState = getStartState();
}

void TutorialBattleModeManager::prepare(const Handler<>& callback)
{
    const auto preload = create<ParallelProcess>();
    preload->addAsyncFunc([](const Handler<>& done) { GameSYS::preloadManager->preloadMainUI(done); });
    preload->addAsyncFunc({GameSYS::preloadManager, &PreloadManager::preloadBattleModels});
    // The battle's own pictures (its arena, the bot's troops) come with the menus' instead of after them: a new
    // player's start waits for nothing else by then. The battle asks for them again once it is set up.
    preload->addAsyncFunc({this, [this](const Handler<>& done) {
                               // This parsed copy serves only to find the assets. The simulation
                               // is later started from _startState itself.
                               GameSYS::preloadManager->loadBattle(*battle::WorldState::parse(_startState), done);
                           }});
    // Runs once all three loads are done, in whatever order they finish.
    preload->execute({this, [this, callback] { setUpBattle(callback); }});
}

void TutorialBattleModeManager::setUpBattle(const Handler<>& callback)
{
    const auto lockStep = create<LockStepManager>(AppSYS::adminMode);
    _server = lockStep;
    _screen = BattleScreen::instance();
    _screen->setInput(create<TutorialBattleInput>(lockStep, this));
    AppSYS::sapi->time().reset();
    logger().log("reset SAPI time");
    AssetsByUnit::startPooling();
    if (!isScreen(GameView::instance()->currentScreen(), ScreenKind::Battle))
        GameView::instance()->hideCurrentScreen();

    lockStep->init(_startState);
    const Ref<battle::WorldState> initialState = lockStep->getInitialState();
    takeOwnSide(*initialState);
    // The bot plays through the same input as the screen, so setInput has to come before this
    // line.
    _tutorialAI = create<TutorialAI>(GameSYS::opponentId, _screen->getInput(), nextStepItem()->botStruct);
    _screen->load(_server, false, initialState);
    _screen->type = BattleType::TUTORIAL;

    // Nothing waits for this call; only the loadBattle after it leads to the callback.
    GameSYS::preloadManager->preloadBattleModels({});
    GameSYS::preloadManager->loadBattle(*initialState, callback);
}

void TutorialBattleModeManager::activate()
{
    // Only a friendly battle can have been arranged while the tutorial runs.
    serverEvents().onBattleStartFailed.addHandler(
        {this, [] { MainGameManager::instance()->onBattleStartFailed(BattleType::FIENDLY); }});
    GameView::instance()->switchScreen(_screen);
    // The clock starts here and not in setUpBattle, so the time spent on loading does not count as
    // battle time.
    startRunning(static_cast<double>(runtime::wallTime()));
    logger().log("Battle start stamp " + numberToString(startTime()));
    _battleFinished = false;

    if (isFirstBattle()) {
        // Holds the battle while the script talks; resume is called when the player has used a
        // card.
        pause();
        _script = create<FirstBattleScript>(_screen->battleUI());
        // The exchange clears the flag, so the greeting for a lost battle is used for one retry
        // only.
        _script->run(std::exchange(_afterLose, false), {this, &TutorialBattleModeManager::resume});
    }
}

void TutorialBattleModeManager::deactivate()
{
    // The base goes first: it leaves the ticker and cancels a scheduled result window before the
    // bot and the script are let go.
    LiveBattleModeManager::deactivate();
    _tutorialAI.reset();
    if (const auto script = std::exchange(_script, nullptr))
        script->stop();
    serverEvents().onBattleStartFailed.removeHandlersOf(this);
}

void TutorialBattleModeManager::pause()
{
    limitSteps(1);
}

void TutorialBattleModeManager::resume()
{
    // A negative count lifts the limit that pause has set.
    limitSteps(-1);
}

void TutorialBattleModeManager::limitSteps(int allowedSteps)
{
    // The limit is sent as a command through the input instead of stopping the ticker, so frames
    // keep being drawn while game time stands.
    _screen->getInput()->pushInput(create<battle::TimeCommand>(allowedSteps, 1, 1));
    _screen->setManualUpdates(false);
}

// The frame's own length is ignored, as the position comes from the wall clock. If one frame asked
// for 4000 and the next comes 500 ms later, it asks for 4500.
void TutorialBattleModeManager::update(int)
{
    const std::optional<int> time = battleTime();
    if (!time)
        return;
    _lastState = _server->getState(*time);
    _screen->onNewState(_lastState, _server->getWorldLogic(), BattleType::TUTORIAL);
    _tutorialAI->onNewState(*_lastState);
    // Updates go on until the result window opens, so ended states keep coming. Without the flag
    // each of them would report the win again.
    if (_lastState->gameState->gameEnded && !std::exchange(_battleFinished, true))
        onBattleEnded();
}

void TutorialBattleModeManager::onBattleEnded()
{
    logger().log("Last battle state", LoggerContentType::OBJECT, _lastState->toJSON());
    // A draw counts as a loss.
    battle::GameLogic& logic = _server->getWorldLogic()->gameLogic;
    if (logic.getScore(GameSYS::playerId) > logic.getScore(GameSYS::opponentId))
        reportWin();
    else
        showResultSoon(0, true);
}

void TutorialBattleModeManager::reportWin()
{
    // wonOn holds the server of the battle that was won. deactivate empties _server and a new
    // battle replaces it, so a mismatch means that this result has no screen to go to. Holding the
    // reference also keeps a later server from getting the same address.
    const auto onAnswer = [this, wonOn = _server](const sapi::SAPIResult& answer) {
        // Done before the check, so the chest is kept even if the battle has been left; only the
        // window is skipped.
        const int chestId = addWonChest(answer.data.value()["chest"]);
        // The mode may have been left meanwhile.
        if (_server == wonOn)
            showResultSoon(chestId, false);
    };
    // Without the answer the chest is unknown here, but the player must still be able to leave the battle; a chest
    // that the server gave comes with the next login.
    const auto onDropped = [this, wonOn = _server] {
        if (_server == wonOn)
            showResultSoon(0, false);
    };
    // The step's id goes into the request before the step is marked as complete. The marking does
    // not wait for the answer, so a dropped request does not undo it here.
    sendRequest("tutorial.step", Value::object({{"id", nextStepItem()->id}}), {this, onAnswer}, {this, onDropped});
    Player::instance()->tutorial.setLastCompleteStep();
}

void TutorialBattleModeManager::showResultSoon(int chestId, bool isLost)
{
    const auto show = [this, chestId, isLost] {
        // The ticker is left only when the window opens, so the battle is still drawn during the
        // delay. _lastState and _server are still there, because deactivate would have cancelled
        // this call.
        stopRunning();
        _screen->ui()->setVisible(false);
        WindowsHelper::showBattleResult(_lastState, _server->getWorldLogic(), chestId, 0, BattleType::TUTORIAL,
                                        {this, [this, isLost] { onConfirmedBattleResults(isLost); }});
    };
    scheduleFinishWindow({this, show});
}

void TutorialBattleModeManager::onConfirmedBattleResults(bool isLost)
{
    // A loss does not complete the step, so the first battle is still recognised here. A loss in a
    // later step leaves for the menus like a win.
    if (isLost && isFirstBattle()) {
        _afterLose = true;
        // The old attempt is taken down before the new one is built, or its server and handlers
        // would still be in place. loadState then draws a new seed, and the flag set above
        // outlives deactivate to choose the greeting.
        deactivate();
        loadState();
        prepare({this, &TutorialBattleModeManager::activate});
    } else {
        Player::instance()->controller.startGetReplayes();
        MainGameManager::instance()->quitBattle();
    }
}

} // namespace mq::game

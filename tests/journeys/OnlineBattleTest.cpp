/*
 * Plays whole battles through the real game client against a server running in the same process,
 * on a clock the tests move forward themselves. A typical test starts the game, enters a battle,
 * lets time run with skip or wait, and fights on until the result window appears. It then
 * simulates the battle afresh from the server's starting state and commands, and compares that end
 * with the client's. These comparisons read the live battle manager, so they come before the
 * result is closed and the menus return. Other tests disturb the flow with late messages, a failed
 * start, a cut connection or an altered result, or open the result window directly on an edited
 * state.
 */
#include "frameworks/skeletal/TBArmature.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/logicServer/commands/Commands.h"
#include "game/model/IBattleInput.h"
#include "game/model/LockStepManager.h"
#include "game/model/ReplayData.h"
#include "game/module/MainGameManager.h"
#include "game/module/modeManagers/BattleModeManager.h"
#include "game/module/modeManagers/ReplayModeManager.h"
#include "game/module/sync/SyncDebugger.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/hud/BattleUI.h"
#include "game/screens/battle/hud/chat/BattleChatItem.h"
#include "game/screens/battle/hud/chat/BattleChatPanel.h"
#include "game/screens/battle/hud/chat/ChatAnimItem.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/windows/BattleFinishWindow.h"
#include "game/windows/ExitBattleWindow.h"
#include "localserver/Server.h"
#include "localserver/model/Roster.h"
#include "platform/core/Json.h"
#include "platform/runtime/Runtime.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/support/Logged.h"
#include "tests/support/StageFixture.h"
#include "tests/support/server/ProtocolClient.h"
#include "util/log/SaveLogHelper.h"

#include <chrono>

namespace mq::test {
namespace {

using namespace game;
using testing::HasSubstr;

class OnlineBattle : public BattleJourney {
protected:
    using BattleJourney::BattleJourney;

    static MainGameManager& manager() { return *MainGameManager::instance(); }
    // Dereferences the battle manager without a check, so it is usable only while a battle exists,
    // which ends by the time waitForMenus returns.
    static const SyncDebugger& debugger() { return *BattleModeManager::instance->syncDebugger; }

    // Leaving a battle counts as done once its manager is gone, not merely when another screen
    // shows. Tests that go on to another battle need this, because a manager left over from the
    // old one would satisfy their waits.
    void waitForMenus()
    {
        waitUntil([] { return !BattleModeManager::instance; }, "the menus");
        waitUntilIdle();
    }

    // Must run after the battle has ended and before its result is closed, since it needs both the
    // last result and the debugger's end state.
    void expectAgreementWithServer()
    {
        EXPECT_TRUE(BattleModeManager::instance->lastBattleResult()["state"].isObject());
        EXPECT_FALSE(debugger().hasDesync());

        // The frame that first showed the end may have been a few steps past it.
        const battle::WorldState& end = *debugger().battleEndState();
        // A fresh core replays the server's commands in one pass, without any rollback, and stops
        // at the first step that reaches the client's end time. Both sides are thus compared at
        // the same moment, even if the client ran a few steps beyond the end.
        battle::LogicCore straightRun;
        straightRun.load(serversBattle()->match.initialState(), liveBattleLibs(), serversBattle()->match.commands());
        while (straightRun.world->state->timeStamp < end.timeStamp)
            straightRun.advance(straightRun.libraries.balance->stepSize);
        // Three parts of the state are compared as JSON text, so a failure prints both sides in
        // full along with the key that differs. Including the random state also catches runs that
        // look alike but have drawn numbers differently.
        const Value client = end.toJSON()["gameState"];
        const Value server = straightRun.world->state->toJSON()["gameState"];
        for (const char* key : {"buildings", "units", "random"})
            EXPECT_EQ(toJson(client[key]), toJson(server[key])) << key;
    }

    /// The game is started on a device whose player has been in a friendly battle for that long.
    void startInMidBattle(int milliseconds)
    {
        // Nothing has launched the game yet at this point. The battle is prepared and marked ready
        // on the server alone, and time then runs before the launch, so the client's first contact
        // finds a battle already under way.
        device = local.seed();
        local->transact([&] {
            local->battles.prepareFriendly(account().uid, pickSimulatedPlayer(local->random, local->accounts, 0).uid,
                                           1);
            local->battles.markReady(account().uid);
        });
        runtime::runFor(milliseconds);
        launchOn(device);
    }
};

TEST_F(OnlineBattle, ARatedBattleEndsAsOnTheServerAndCanBeWatchedAgainAtEverySpeed)
{
    start([](server::Account& account) { account.rate = 100; });
    startRatedBattle();
    skip(4000);
    playCard();
    skip(9000);
    saveScreenshot("battle");

    const auto result = fightToTheEnd();
    expectAgreementWithServer();
    const auto isOwn = [&](const auto& command) { return command->pid == device.pid(); };
    // Guards against a battle that ends without real play: more than three of the server's
    // commands must carry this player's id.
    EXPECT_GT(std::ranges::count_if(serversBattle()->match.commands(), isOwn), 3);
    EXPECT_EQ(Player::instance()->rate.rate.intValue(), account().rate);
    EXPECT_TRUE(findText(Player::instance()->name(), result));
    // The replay and the end time are taken while the battle still exists, because the tap on OK
    // below tears it down.
    const Ref<ReplayData> replay = lockStep()->getReplay();
    const double endStamp = serversBattle()->match.state().timeStamp;
    tapText(text("windows.battleFinish.okButton"), result);
    waitForMenus();

    // The replay is put straight into the player's store under a made-up id, so that watching it
    // needs no fetch from the server.
    Player::instance()->fullReplayById["last"] = replay;
    manager().goToWatchReplay("last", ReplayData::ORIGIN_JOURNAL);
    waitForBattle();
    ReplayModeManager& mode = *ReplayModeManager::instance();
    // Measures how far the battle's own time moves while the game's clock runs for the given span.
    // At speed 2, a wait of 2000 should give about 4000.
    const auto playedIn = [&](int milliseconds) {
        const double before = shownState().timeStamp;
        wait(milliseconds);
        return shownState().timeStamp - before;
    };
    // The speed button shows the speed now in force, and a tap moves on to the next.
    for (const auto& [speed, icon] :
         {std::pair(1.0, "02"), {2.0, "03"}, {4.0, "04"}, {0.5, "01"}, {1.0, "02"}, {2.0, "03"}}) {
        // The rounds run at 1, 2, 4, 0.5, 1 and 2, which shows that the button wraps around. At 4,
        // the battle must advance by 7850 to 8150. The tap after the last round leaves 4 in force,
        // and the check after the pause counts on that.
        EXPECT_NEAR(playedIn(2000), 2000 * speed, 150) << speed;
        tapTexture(std::string("imgs/ico_bnt_02a_speed_") + icon + ".png");
    }
    saveScreenshot("replay");
    tapTexture("imgs/ico_pause_01.png");
    EXPECT_EQ(playedIn(500), 0);
    tapTexture("imgs/ico_play_01.png");
    // Pausing and resuming must keep the chosen speed rather than fall back to 1.
    EXPECT_EQ(mode.timeScale(), 4);
    // Playback is expected to leave the replay mode by itself at the end. The time limit keeps a
    // replay that runs on from looping here forever, and the checks below then report it.
    while (manager().currentModeManager().get() == &mode && shownState().timeStamp < endStamp + 5000)
        skip(250);
    EXPECT_TRUE(shownState().gameState->gameEnded);
    EXPECT_NEAR(shownState().timeStamp, endStamp, 1200);
    // Only the address of mode is compared here, to show that the replay's manager has become the
    // previous one.
    EXPECT_EQ(manager().oldModeManager().get(), &mode);
    EXPECT_TRUE(account().viewedReplays.empty()) << "a replay of the client's own making is no server's to count";
}

TEST_F(OnlineBattle, APhraseGoesThroughTheServerAndATieGoesIntoOvertime)
{
    startAsAdministrator();
    startRatedBattle();
    skip(3000);
    tap(BattleScreen::instance()->battleUI()->chatButton());
    const auto chat = waitFor<BattleChatPanel>();
    const std::string phrase = shownTexts(chat).at(0);
    tapText(phrase, chat);
    // The panel itself shows the phrase, so finding the text proves nothing until the panel has
    // gone. What is found after that is the bubble.
    waitUntil([&] { return !isShown(chat) && findText(phrase); }, "the bubble");

    // Past the cooldown of the bubble, a picture goes the same way.
    skip(3000);
    tap(BattleScreen::instance()->battleUI()->chatButton());
    tap(find<ChatEmojiItem>(waitFor<BattleChatPanel>()));
    // The check for an emoji tells the picture apart from the phrase sent earlier by the same
    // player.
    const auto isOwnEmote = [](const battle::SmileCommand& emote) {
        return emote.pid == GameSYS::playerId && emote.emoji().has_value();
    };
    waitUntil([&] { return std::ranges::any_of(shownState().gameState->clientLogger.smiles, isOwnEmote); },
              "the emote to come back");
    wait(100);
    EXPECT_TRUE(find<ChatAnimItem>());
    saveScreenshot("battle-emote");

    // The command brings the regular end close, and the skip of 8000 then carries the battle past
    // it. With the sides level, time must have been added instead of the battle ending.
    BattleScreen::instance()->getInput()->pushInput(create<battle::CheatCommand>(battle::CheatCommand::FIVE_SEC_LEFT));
    skip(8000);
    EXPECT_TRUE(shownState().gameState->timeAdded);
    const auto result = fightToTheEnd(false);
    expectAgreementWithServer();

    // The phrase sent during the battle must still be in the chat opened from the result window.
    tapTexture("imgs/ico_btn_01a_chat.png", result);
    waitForText(phrase, result);
    saveScreenshot("battle-result-chat");
}

TEST_F(OnlineBattle, LateAndReorderedCommandsRollBackToTheServersEnd)
{
    start();
    startRatedBattle();
    // Odd-numbered commands are held for 4500 and even ones for 1500, so a second command sent
    // less than 3000 after the first arrives before it. Other messages keep their delay until the
    // battle ends. From then on each message gets 5000, more than the longest hold, so the result
    // cannot arrive ahead of a command sent earlier.
    local->api.latency = unowned([count = 0](const Value& message, double& delay) mutable {
        if (message["response"].has("input"))
            delay = ++count % 2 ? 4500 : 1500;
    });
    // The result must not overtake a command; a real connection keeps the order.
    serversBattle()->onEnded.addHandler(
        {this, [this] { local->api.latency = [](const Value&, double& delay) { delay = 5000; }; }});
    fightToTheEnd();
    // Shows that the delays really forced corrections. Without this, the agreement below could
    // pass on a battle that never had to roll back.
    EXPECT_GT(lockStep()->paradoxCount, 5);
    expectAgreementWithServer();
}

TEST_F(OnlineBattle, ARestartResumesTheRunningBattle)
{
    startInMidBattle(23'000);
    waitForBattle();
    // The client must have caught up with the running battle, not begun it again from zero: after
    // 23 seconds on the server, a fresh start would be far outside the 500 allowed.
    EXPECT_NEAR(shownState().timeStamp, serversBattle()->match.state().timeStamp, 500);
    EXPECT_EQ(manager().battleMode()->lastBattleType(), BattleType::FIENDLY);
    fightToTheEnd();
    expectAgreementWithServer();
}

TEST_F(OnlineBattle, AResumeThatFailsLeavesNothingListening)
{
    startInMidBattle(23'000);
    // Waits for the gap in which the battle manager exists but the start flow has not yet logged
    // its completion. The failure sent next has to land inside that gap to interrupt a
    // half-finished resume.
    waitUntil([] { return BattleModeManager::instance && loggedNotes("Battle start flow done").empty(); });
    serverEvents().onBattleStartFailed.send(Value::object());
    waitForMenus();
    // Gives any step of the abandoned start time to act, so that a late return to the battle
    // screen would be caught.
    wait(1000);
    EXPECT_FALSE(isScreen(currentScreen(), ScreenKind::Battle));
    EXPECT_FALSE(serverEvents().onInput.hasHandlers());
}

TEST_F(OnlineBattle, ABossFightRunsToItsResult)
{
    start([](server::Account& account) { account.level = 8; });
    manager().startPvEBattle(BattleType::PVE_NEXT);
    waitForBattle();
    skip(20'000);
    saveScreenshot("battle-boss");
    const auto result = fightToTheEnd();
    expectAgreementWithServer();
    EXPECT_EQ(findAllText(text("windows.battleFinish.noClan"), result).size(), 1u);
    tapText(text("windows.battleFinish.okButton"), result);
    waitForMenus();
}

TEST_F(OnlineBattle, LeavingAPracticeBattleTellsTheServerOnce)
{
    start();
    manager().startPracticeBattle();
    waitForBattle();
    // Holding the battle itself lets the test ask about it after the client has left, and use its
    // initial state again below.
    const Ref<server::Battle> practice = serversBattle();

    pressBack();
    const auto question = waitFor<ExitBattleWindow>();
    saveScreenshot("battle-exit");
    tapText(text("windows.battleExit.buttons.cancel"), question);
    waitUntilIdle();
    EXPECT_FALSE(practice->isOver());
    pressBack();
    tapText(text("windows.battleFinish.okButton"), waitFor<ExitBattleWindow>());
    waitForMenus();
    // The menus can appear before the server has handled the exit, so the server's side is awaited
    // separately.
    waitUntil([&] { return practice->isOver(); });
    // This count is the baseline: the failed battle below must not report the exit of the practice
    // battle a second time.
    const std::size_t exitNotes = loggedNotes("practice.battle.exit").size();

    // The next battle fails before it has a state of its own.
    manager().startBattle(practice->match.initialState(), BattleType::MATCHMAKING);
    // Waiting just for the manager, not for the whole battle to be ready, lets the failure strike
    // early in the start.
    waitUntil([] { return static_cast<bool>(BattleModeManager::instance); });
    serverEvents().onBattleStartFailed.send(Value::object());
    waitForMenus();
    wait(1000);
    EXPECT_EQ(loggedNotes("practice.battle.exit").size(), exitNotes);
    EXPECT_TRUE(isShown(currentScreen()));
}

TEST_F(OnlineBattle, AStartRequestLostWithTheConnectionIsSentAgainAfterTheReconnect)
{
    start();
    allowError("SOCKET CLOSED");
    // A copy is needed, because the entry is replaced next. It lends its access rule to the
    // replacement and is put back after the cut.
    const server::Method original = local->methods.at("battle.start");
    bool unheard = false;
    // The replacement notes that the request arrived but starts nothing, so a battle that runs
    // later can only come from a second request.
    local->methods.insert_or_assign("battle.start", server::Method(original.access, [&unheard](server::Call&) -> Value {
                                        unheard = true;
                                        return Value::object();
                                    }));
    // Once the request has been heard, messages are held for 10 seconds. The connection is cut
    // about 100 ms later, so the client loses the answer as well.
    local->api.latency = {this, [&unheard](const Value&, double& delay) {
                              if (unheard)
                                  delay = 10'000;
                          }};
    sendRequest("battle.search", Value::object(), [](const sapi::SAPIResult& answer) {
        manager().startBattle(answer.data.value(), BattleType::MATCHMAKING);
    });
    waitUntil([&] { return unheard; }, "the start request");
    wait(100);
    cutConnection();
    // Both overrides are lifted before the client gets time to reconnect, so the repeated request
    // meets the real method without delay.
    local->api.latency = {};
    local->methods.insert_or_assign("battle.start", original);

    waitForScreen(ScreenKind::Battle, 2 * PATIENCE);
    waitUntilIdle();
    EXPECT_EQ(serversBattle()->phase, server::Battle::Phase::Running);
    EXPECT_EQ(manager().battleMode()->lastBattleType(), BattleType::MATCHMAKING);
}

TEST_F(OnlineBattle, AStateThatReallyDiffersIsFatal)
{
    start();
    startRatedBattle();
    Value result = Value::object({{"state", serversBattle()->match.stateRecord()}});
    // The change relies on this Value referring to the building inside result, since tower is not
    // written back before the result is sent.
    Value tower = result["state"]["gameState"]["buildings"][0];
    tower.set("x", 1);

    allowError("Fatal error triggered");
    serverEvents().onBattleResult.send(result);
    waitForText(text("alert.error.title"));
    // The log must name the exact path of the one altered field; the 0 is the index of the
    // building changed above.
    EXPECT_THAT(SaveLogHelper::getFullLog(logger()), HasSubstr(".gameState.buildings.0.x"));
}

TEST_F(OnlineBattle, TheResultShowsWinnerRatingAndChest)
{
    start();
    startRatedBattle();
    const Ref<battle::WorldLogic> logic = lockStep()->getWorldLogic();
    // Opens the result on the state of a battle still in progress, so winner, chest and rating can
    // be set up without fighting to an end.
    const auto show = [&](int chestId, int rateDiff) {
        WindowsHelper::showBattleResult(logic->state, logic, chestId, rateDiff, BattleType::MATCHMAKING, {});
        return waitFor<BattleFinishWindow>();
    };

    // A draw, with a chest that the library lacks.
    auto window = show(999, 0);
    // No towers have been removed yet, so the sides are level and there is no winner to name. A
    // rating change of 0 must leave out the rating icon.
    EXPECT_TRUE(findText("DRAW", window));
    EXPECT_FALSE(findText("VS", window));
    EXPECT_FALSE(findTexture("imgs/ico_rate_01.png", window));
    pressBack();
    tapText("OK", window);

    // A loss: the title stands over the opponent, and a rating lost gets no sign but its own.
    battle::GameState& game = *logic->state->gameState;
    // Copies the list so that the towers erased for one outcome can be restored before the next.
    // Otherwise the win below would begin with the player's towers already missing.
    const auto towers = game.buildings;
    std::erase_if(game.buildings, [](const auto& tower) { return tower->owner == GameSYS::playerId; });
    window = show(0, -25);
    EXPECT_TRUE(findText("-25", window));
    EXPECT_FALSE(findText("+-25", window));
    // Values of y grow downwards, so a title whose bottom is less than the y of the opponent's
    // name stands above it.
    const Rectangle title = shownBounds(findText("WINNER!", window));
    EXPECT_LT(title.bottom(), shownBounds(findText(*game.requirePlayer(GameSYS::opponentId).name, window)).y);
    EXPECT_LT(title.bottom(), shownBounds(findText("VS", window)).y);
    tapText("OK", window);
    game.buildings = towers;

    std::erase_if(game.buildings, [](const auto& tower) { return tower->owner == GameSYS::opponentId; });
    BattleScreen::instance()->ui()->setVisible(false);
    window = show(2, 30);
    // Each side's crowns come one after another, from half a second after the window has opened.
    std::map<std::string, std::vector<std::string>> crownClips;
    for (int elapsed = 100; elapsed <= 3000; elapsed += 100) {
        wait(100);
        // Samples the window every 100 ms and records a clip for each armature when it differs
        // from the last one noted, so a clip seen in several samples is listed once. A clip
        // already playing before 500 is stored with the prefix "early", which makes the exact
        // match below fail.
        for (const auto& sprite : findAll<display::TBFastArmatureSprite>(window)) {
            const Ref<display::TBFastArmature> armature = sprite->ownerArmature.lock();
            const std::string clip = armature->animation().lastAnimationName();
            std::vector<std::string>& clips = crownClips[armature->name()];
            if (armature->animation().isPlaying() && (clips.empty() || clips.back() != clip))
                clips.push_back(elapsed < 500 ? "early " + clip : clip);
        }
    }
    // With the opponent's towers gone, one side plays its three crown clips in order and the other
    // plays none.
    EXPECT_THAT(crownClips["vfx3"], testing::ElementsAre("ani1", "ani2", "ani3"));
    EXPECT_THAT(crownClips["vfx4"], testing::IsEmpty());
    saveScreenshot("battle-result");
    for (const char* expected : {"WINNER!", "VS", "+30"})
        EXPECT_TRUE(findText(expected, window)) << expected;
}

TEST_F(OnlineBattle, TheChatOnTheResultLeavesTheTitleTheChestAndOkFree)
{
    start();
    startRatedBattle();
    const Ref<battle::WorldLogic> logic = lockStep()->getWorldLogic();
    battle::GameState& game = *logic->state->gameState;
    const auto towers = game.buildings;
    BattleScreen::instance()->ui()->setVisible(false);
    // A win with a chest fills the window down to OK; a loss puts the title near the top.
    for (const std::string& loser : {GameSYS::opponentId, GameSYS::playerId}) {
        // Each pass starts from the full set of towers, because the pass before has erased one
        // side's.
        game.buildings = towers;
        std::erase_if(game.buildings, [&](const auto& tower) { return tower->owner == loser; });
        WindowsHelper::showBattleResult(logic->state, logic, 2, 30, BattleType::MATCHMAKING, {});
        const auto window = waitFor<BattleFinishWindow>();
        tapTexture("imgs/ico_btn_01a_chat.png", window);
        const Ref<BattleChatPanel> chatPanel = waitFor<BattleChatPanel>();
        const Rectangle chat = shownBounds(chatPanel);
        // The emotes' faces stand clear of the window's top edge.
        EXPECT_TRUE(isWhollyShown(chatPanel)) << loser;
        EXPECT_GE(chat.y, 5) << loser;
        EXPECT_GT(chat.x, shownBounds(findTexture("imgs/ico_btn_01a_chat.png", window)).right()) << loser;

        // The chest's name is recognised by its ending, as the words before it depend on the
        // chest. The texts are kept in a local list because the iterator found here is used
        // further down.
        const std::vector<std::string> texts = shownTexts(window);
        const auto chestName = std::ranges::find_if(
            texts, [&](const std::string& shown) { return shown.ends_with(" " + text("chests.chestTF")); });
        ASSERT_NE(chestName, texts.end());
        for (const std::string& uncovered : {std::string("WINNER!"), *chestName, std::string("OK")})
            EXPECT_FALSE(chat.intersects(shownBounds(findText(uncovered, window)))) << uncovered << " " << loser;
        saveScreenshot(loser == GameSYS::opponentId ? "battle-result-chat-won" : "battle-result-chat-lost");

        tapText("OK", window);
        // The old window must be gone before the next pass, or the wait for a new result could
        // find this one.
        waitUntil([&] { return !isShown(window); }, "OK to close the result");
    }
}

/// The server waits for a real opponent as long as it does for a player, before it gives a lone one a bot.
class PatientSearch : public OnlineBattle {
protected:
    PatientSearch() : OnlineBattle(patientSearch()) {}

    // Static, because it runs to supply the base class's argument before the object itself is
    // constructed.
    static server::Options patientSearch()
    {
        // Keeps the test defaults except for the wait before a bot joins, which goes back to the
        // server's ordinary value.
        server::Options options = LocalServer::defaults();
        options.botWait = server::Options().botWait;
        return options;
    }
};

TEST_F(PatientSearch, ALoneSearchWaitsForItsBotOnTheVirtualClock)
{
    start();
    tapText("Battle!");
    // Two clocks are read side by side: the game's virtual one, which must cover the full wait,
    // and the machine's, which must stay below the same figure.
    const double askedAt = static_cast<double>(runtime::getTimer());
    const auto realStart = std::chrono::steady_clock::now();
    waitForScreen(ScreenKind::Battle);
    const std::chrono::duration<double, std::milli> realTime = std::chrono::steady_clock::now() - realStart;

    // Each held request is answered by the server's own timer, and the game lets virtual time run for it, instead of
    // holding it still until its patience with a silent peer runs out, seconds of real time a request. The bound
    // leaves room for the battle's load on a busy machine: a single request held that way would already pass it.
    const double botWait = server::Options().botWait;
    EXPECT_GE(static_cast<double>(runtime::getTimer()) - askedAt, botWait);
    EXPECT_LT(realTime.count(), botWait);
    EXPECT_TRUE(serversBattle()->seats[1].isBot);
}

/// A second player, without the game, who searches at the same moment.
using TwoPlayers = PatientSearch;

TEST_F(TwoPlayers, TwoPlayersWhoSearchTogetherFightToTheSameEnd)
{
    const Device otherDevice = local.seed();
    ProtocolClient other(otherDevice);
    other.logIn();
    start();

    // The first search is sent without waiting for its answer. Waiting here would hold up the
    // game's own search, and the server would in time pair the other player with a bot.
    const int search = other.send("battle.search");
    sendRequest("battle.search", Value::object(), [](const sapi::SAPIResult& answer) {
        MainGameManager::instance()->startBattle(answer.data.value(), BattleType::MATCHMAKING);
    });
    const Value startState = other.awaitAnswer(search)["response"];
    ASSERT_EQ(startState["players"].size(), 2u);
    // The second player has no game to send this, so the test does it directly.
    other.call("battle.start");
    waitForBattle();
    // Confirms that the two searchers met each other and not bots.
    EXPECT_EQ(GameSYS::opponentId, otherDevice.pid());

    constexpr std::size_t HAND = 4;
    // Each side plays into its own half: the first player's home is at large y.
    const bool otherIsFirst = startState["players"][0] == otherDevice.pid();
    // If the other player is first, its cards go to (6.5, 22), on the side with large y; otherwise
    // they go to (17.5, 16).
    const double bridgeX = otherIsFirst ? 6.5 : 17.5, bridgeY = otherIsFirst ? 22 : 16;
    for (std::size_t plays = 0; !shownState().gameState->gameEnded && shownState().timeStamp < 600'000;) {
        // The other player's mana and cards are read from the server's state, as there is no
        // second client to ask. The lookup is repeated in each pass to follow the current state.
        const battle::PlayerData& them = serversBattle()->match.state().gameState->requirePlayer(otherDevice.pid());
        if (them.mana >= 7) {
            // The position in the hand moves on only when a card is sent: 0, 1, 2, 3, then 0
            // again.
            const battle::UseCommand play(bridgeX, bridgeY, them.nextCards.at(plays++ % HAND));
            other.send("battle.input", Value::object({{"input", play.toJSON()}}));
        }
        if (shownState().gameState->requirePlayer(GameSYS::playerId).mana >= 7)
            playCard();
        skip(2000);
    }
    // The loop has normally seen the end already, so this call mainly serves to obtain the result
    // window. It also carries on if the limit of 600 seconds was reached first.
    const auto result = fightToTheEnd(false);
    expectAgreementWithServer();

    const auto playedBy = [&](const Device& player) {
        return std::ranges::count_if(serversBattle()->match.commands(),
                                     [&](const auto& command) { return command->pid == player.pid(); });
    };
    EXPECT_GT(playedBy(device), 3);
    EXPECT_GT(playedBy(otherDevice), 3);
    // Both players must have been sent the same final state. The client's copy belongs to the
    // battle manager, so it is read before OK closes the battle.
    EXPECT_EQ(other.awaitEvent("battle.result")["state"], BattleModeManager::instance->lastBattleResult()["state"]);
    EXPECT_EQ(Player::instance()->rate.rate.intValue(), account().rate);
    tapText(text("windows.battleFinish.okButton"), result);
    waitForMenus();
}

} // namespace
} // namespace mq::test

#include "game/GUI/windows/MessageBoxWindow.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/logicServer/commands/Commands.h"
#include "game/model/LockStepManager.h"
#include "game/module/MainGameManager.h"
#include "game/module/modeManagers/BattleModeManager.h"
#include "game/screens/battle/BattleScreen.h"
#include "localserver/Server.h"
#include "platform/runtime/Runtime.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/support/server/ProtocolClient.h"

namespace mq::test {
namespace {

using namespace game;

class BattleAcrossRestart : public BattleJourney {
protected:
    BattleAcrossRestart() { allowError("SOCKET CLOSED"); }

    /// Until the player is told that the battle is lost, and then back in the menus with the tap that closes it;
    /// gives the milliseconds of virtual time from `since` to the message.
    std::int64_t leaveLostBattle(std::int64_t since, const std::string& screenshot)
    {
        const Shown message = waitForText(text("alert.battleLost"));
        const std::int64_t recovery = runtime::getTimer() - since;
        EXPECT_FALSE(BattleModeManager::instance);
        const auto box = waitFor<MessageBoxWindow>();
        saveScreenshot(screenshot);
        tapText(text("windows.okButton"), box);
        waitForScreen(ScreenKind::BattleChoice);
        waitUntil([&] { return !isShown(message); }, "the message to close");
        return recovery;
    }
};

TEST_F(BattleAcrossRestart, ABattleTheRestartedServerHasLostIsLeftWithAMessage)
{
    start();
    startRatedBattle();
    skip(3000);
    local.restart();
    const std::int64_t recovery = leaveLostBattle(runtime::getTimer(), "battle-lost");
    RecordProperty("recoveryMs", std::to_string(recovery));
    EXPECT_LT(recovery, 5000);
    EXPECT_EQ(Player::instance()->rate.rate.intValue(), account().rate);
}

TEST_F(BattleAcrossRestart, ACardPlayThatTheServerRefusesForWantOfABattleLeavesIt)
{
    start();
    startRatedBattle();
    skip(3000);
    local.restart();
    // A server whose notice of the reconnect says nothing of the battle.
    const server::Method notice = local->methods.at("reconnect");
    local->methods.insert_or_assign("reconnect",
                                    server::Method(notice.access, [](server::Call&) { return Value::object(); }));
    waitUntil([&] { return local->sessions.isOnline(account().uid); }, "the reconnect");
    skip(2000);
    ASSERT_TRUE(BattleModeManager::instance) << "nothing has told yet that the battle is lost";
    const std::int64_t played = runtime::getTimer();
    playCard();
    const std::int64_t recovery = leaveLostBattle(played, "battle-lost-refused");
    RecordProperty("recoveryMs", std::to_string(recovery));
}

TEST_F(BattleAcrossRestart, ABattleStillLoadingWhenTheServerRestartsIsLeftWithAMessage)
{
    start();
    // The opponent never comes, so the battle waits for its start.
    bool isWaiting = false;
    const server::Method ready = local->methods.at("battle.start");
    local->methods.insert_or_assign("battle.start", server::Method(ready.access, [&isWaiting](server::Call&) {
                                        isWaiting = true;
                                        return Value::object();
                                    }));
    sendRequest("battle.search", Value::object(), [](const sapi::SAPIResult& answer) {
        MainGameManager::instance()->startBattle(answer.data.value(), BattleType::MATCHMAKING);
    });
    waitUntil([&] { return isWaiting; }, "the start request");
    wait(1000);
    local.restart();
    const std::int64_t recovery = leaveLostBattle(runtime::getTimer(), "battle-lost-loading");
    RecordProperty("recoveryMs", std::to_string(recovery));
}

TEST_F(BattleAcrossRestart, ABattleTheServerHeldThroughAnOutageGoesOnToItsResult)
{
    start();
    startRatedBattle();
    skip(3000);
    cutConnection();
    skip(4000);
    playCard();
    fightToTheEnd();
    EXPECT_FALSE(find<MessageBoxWindow>());
    EXPECT_TRUE(BattleModeManager::instance->lastBattleResult()["state"].isObject());
}

TEST_F(BattleAcrossRestart, ARatingSettledWhileTheConnectionIsDownIsCountedOnce)
{
    // Enough rating that a lost battle costs some too.
    start([](server::Account& account) { account.rate = 200; });
    const int before = account().rate;
    startRatedBattle();
    // The result goes out into a broken connection: the game has it from the events it recovers after reconnecting,
    // and the server's state, which already holds the new rating, comes just after.
    serversBattle()->onEnded.addHandler({this, [this] { cutConnection(); }});
    fightToTheEnd();
    wait(3000);
    const int settled = account().rate;
    ASSERT_NE(settled, before) << "the battle changed the rating";
    EXPECT_EQ(BattleModeManager::instance->lastBattleResult()["rateDiff"].toInt(), settled - before);
    EXPECT_EQ(Player::instance()->rate.rate.intValue(), settled);
    EXPECT_EQ(Player::instance()->chests.kingChestStars.value(), account().kingChestStars);
}

TEST_F(BattleAcrossRestart, ARatedBattleLeftByEndingTheGameResumesAtItsNextStart)
{
    device = local.seed();
    {
        const auto first = create<ProtocolClient>(device);
        first->logIn();
        const Value startState = first->call("battle.search");
        first->call("battle.start");
        first->awaitEvent("battle.started");
        // Each side plays into its own half: the first player's home is at large y.
        const bool isFirst = startState["players"][0] == device.pid();
        for (int plays = 0; plays < 3;) {
            runtime::runFor(1000);
            const battle::PlayerData& own = serversBattle()->match.state().gameState->requirePlayer(device.pid());
            if (own.mana >= 7) {
                const battle::UseCommand play(isFirst ? 6.5 : 17.5, isFirst ? 22 : 16, own.nextCards.at(plays++));
                first->call("battle.input", Value::object({{"input", play.toJSON()}}));
            }
        }
    }
    runtime::runFor(2000);
    launchOn(device);
    waitForBattle();
    EXPECT_EQ(MainGameManager::instance()->battleMode()->lastBattleType(), BattleType::MATCHMAKING);
    EXPECT_NEAR(shownState().timeStamp, serversBattle()->match.state().timeStamp, 500);
    playCard();
    fightToTheEnd();
}

} // namespace
} // namespace mq::test

/*
 * Plays a new player's first battles: the introduction, a defeat that brings the battle again, and
 * the win that moves the tutorial on. The fixture reads the introduction and plays its card, after
 * which the tests fight on and check progress both in the client's Player and in the server's
 * account. Further tests cut the connection during the winning step and leave a battle that has
 * just ended. A fixed random seed, set before the game starts, makes the first battle a defeat.
 */
#include "frameworks/gpu/StarSYS.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/logicServer/GameLogic.h"
#include "game/model/LockStepManager.h"
#include "game/module/MainGameManager.h"
#include "game/module/MainModeManager.h"
#include "game/windows/BattleFinishWindow.h"
#include "game/windows/TutorialWindow.h"
#include "localserver/Server.h"
#include "platform/gpu/Stage.h"
#include "platform/runtime/Runtime.h"
#include "tests/journeys/BattleJourney.h"
#include "util/RandomUtil.h"

namespace mq::test {
namespace {

using namespace game;

constexpr std::uint32_t LOSING_DRAWS = 1;

// Builds on the battle helpers and adds the part that the first battle and its repetition have in
// common.
class TutorialBattle : public BattleJourney {
protected:
    // Ends with the first card played and the battle running. The assertion on the pointing hand
    // returns from this helper alone, so the calling test goes on after it fails.
    void readIntroduction(const char* greetingKey)
    {
        waitForText(text(greetingKey));
        wait(1000);
        saveScreenshot("tutorial-greeting");
        const auto dialog = waitFor<TutorialWindow>();
        saveScreenshot("tutorial-dialog");
        tapText(text("windows.tutorial.closeBtn"), dialog);
        wait(1000);
        ASSERT_TRUE(findTexture("imgs/tutor_cur_01.png"));
        saveScreenshot("tutorial");
        // The battle waits after its first step until the player has played a card; the steps rise
        // above 1 only afterwards.
        EXPECT_EQ(shownState().timeManager.performedSteps, 1);

        playCard();
        wait(500);
        EXPECT_FALSE(findTexture("imgs/tutor_cur_01.png"));
        EXPECT_GT(shownState().timeManager.performedSteps, 1);
    }
};

TEST_F(TutorialBattle, TheFirstBattleIsRepeatedUntilItIsWon)
{
    // The lone unit that the introduction asks for takes a tower now and then, and wins, when the battle's draws
    // are left to chance (about three runs in a hundred); these draws lose it.
    RandomUtil::setSeed(LOSING_DRAWS);
    startAsNewPlayer();
    readIntroduction("tutorial.greetingMessage");
    const auto defeat = fightToTheEnd(false);
    battle::GameLogic& logic = lockStep()->getWorldLogic()->gameLogic;
    ASSERT_LT(logic.getScore(GameSYS::playerId), logic.getScore(GameSYS::opponentId)) << "the first battle was won";
    tapText("OK", defeat);
    // The defeat leaves the next step at 1, so the introduction comes again with its other
    // greeting. After the win it is 2.
    EXPECT_EQ(Player::instance()->tutorial.nextStep(), 1);

    readIntroduction("tutorial.failGreetingMessage");
    const auto result = fightToTheEnd();
    wait(2500);
    saveScreenshot("tutorial-result");
    EXPECT_EQ(Player::instance()->tutorial.nextStep(), 2);
    EXPECT_THAT(account().tutorialSteps, testing::ElementsAre(1));
    const auto isTheBots = [](const Value& command) { return command["customPid"] == "check"; };
    EXPECT_GT(std::ranges::count_if(lockStep()->inputsArray, isTheBots), 1);

    tapText("OK", result);
    waitUntil(
        [] { return MainGameManager::instance()->currentModeManager() == MainGameManager::instance()->mainMode(); });
    waitUntilIdle();
}

TEST_F(TutorialBattle, AWinWhoseAnswerIsLostWithTheConnectionStillEndsInTheResult)
{
    RandomUtil::setSeed(LOSING_DRAWS);
    startAsNewPlayer();
    readIntroduction("tutorial.greetingMessage");
    tapText("OK", fightToTheEnd(false));
    readIntroduction("tutorial.failGreetingMessage");

    // The server takes the won step, and the connection breaks before its answer is through.
    allowError("SOCKET CLOSED");
    // Copied before the entry is replaced, so the wrapper calls the real method and not itself.
    const server::Method step = local->methods.at("tutorial.step");
    local->methods.insert_or_assign("tutorial.step",
                                    server::Method(step.access, [this, step](server::Call& call) -> Value {
                                        Value response;
                                        step.run(call, response);
                                        // The step has run by now, so the account already counts
                                        // the win. The cut follows after 100 ms, long before the
                                        // 10,000 ms that the latency below holds the answer back.
                                        runtime::setTimeout(100, {this, [this] { cutConnection(); }});
                                        return response;
                                    }));
    // Answers are slowed only once the account has a finished step, so the battle before that runs
    // at its usual pace.
    local->api.latency = {this, [this](const Value&, double& delay) {
                              if (!account().tutorialSteps.empty())
                                  delay = 10'000;
                          }};
    const auto result = fightToTheEnd();
    // Lifted again so that the answers after the reconnect are not held back as well.
    local->api.latency = {};
    EXPECT_THAT(account().tutorialSteps, testing::ElementsAre(1));
    EXPECT_EQ(Player::instance()->tutorial.nextStep(), 2);

    // The stage taking touches again is the sign that the connection is back; OK could not be
    // tapped before.
    waitUntil([] { return display::StarSYS::stage->touchable(); }, "the reconnect", 2 * PATIENCE);
    tapText("OK", result);
    waitUntil(
        [] { return MainGameManager::instance()->currentModeManager() == MainGameManager::instance()->mainMode(); });
    waitUntilIdle();
}

TEST_F(TutorialBattle, NoResultOpensOnceTheModeIsLeft)
{
    startAsNewPlayer();
    wait(500);
    // The end is set by hand and the battle left 100 ms later. The long wait gives any window that
    // was still to open the time to do so.
    lockStep()->getWorldLogic()->state->gameState->gameEnded = true;
    wait(100);
    MainGameManager::instance()->quitBattle();
    wait(6000);
    EXPECT_FALSE(find<BattleFinishWindow>());
    EXPECT_FALSE(find<TutorialWindow>());
}

} // namespace
} // namespace mq::test

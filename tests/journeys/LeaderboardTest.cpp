/*
 * Drives the leaderboard against a local server and counts the requests that each tab makes. A
 * test registers the calls to count before it opens the board, then switches tabs or leaves and
 * compares the counts. Together they pin down that rows are kept within a visit, asked for anew on
 * the next one, and not filled in by an answer that comes too late.
 */
#include "game/module/MainModeManager.h"
#include "game/screens/Top/TopContent.h"
#include "game/screens/Top/TopScreen.h"
#include "game/screens/Top/TopScreenTitle.h"
#include "tests/journeys/ServedJourney.h"

namespace mq::test {
namespace {

using namespace game;

class Leaderboard : public ServedJourney {
protected:
    static Ref<TopScreenUI> board()
    {
        return MainModeManager::instance()->screen(ScreenKind::Top).as<TopScreen>()->ui();
    }
    // Counts the rows of the chosen tab only.
    static std::size_t rowsShown() { return board()->currentContent()->panel()->items().size(); }

    void openBoard()
    {
        tapTexture("imgs/ico_btn_01a_top.png");
        waitForScreen(ScreenKind::Top);
        waitUntilIdle();
    }

    void seedRivals()
    {
        // Three players with different rates; the one with 900 also founds a clan, so that the
        // clan tab has rows to show.
        for (const int rate : {900, 40, 350}) {
            const Device rival = local.seed([rate](server::Account& account) { account.rate = rate; });
            if (rate == 900)
                local.foundClan(rival, {.title = "Night Shift"});
        }
        local.foundClan(local.seed(), {.title = "Lamplighters"});
    }
};

TEST_F(Leaderboard, EachTabAsksOnceAVisitAndTheTabsSwitchBackAndForth)
{
    start([](server::Account& account) { account.rate = 500; });
    seedRivals();
    watch("user.top");
    watch("clan.top");
    openBoard();
    EXPECT_EQ(calls["user.top"], 1);
    // The clan tab has not been opened yet, so nothing is asked for it.
    EXPECT_EQ(calls["clan.top"], 0);
    EXPECT_GE(rowsShown(), 4u);
    EXPECT_TRUE(findText(text("screens.top.seasonTitle")));
    saveScreenshot("leaderboard");

    tapTexture("imgs/ico_btn_01a_clans.png");
    waitForText("Night Shift");
    EXPECT_TRUE(findText(text("screens.Top.clans")));
    EXPECT_EQ(calls["clan.top"], 1);
    saveScreenshot("leaderboard-clans");

    tapTexture("imgs/ico_btn_01a_friends.png");
    waitForText(text("screens.Top.players"));
    waitUntilIdle();
    EXPECT_EQ(calls["user.top"], 1) << "the players' rows were kept";
    EXPECT_EQ(calls["clan.top"], 1);

    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    // Compared after an upward drag of 400 over the main screen, which would move the list if it
    // still listened.
    const double rowsAt = board()->currentContent()->panel()->y();
    drag(Point{300, 700}, Point{300, 300});
    EXPECT_EQ(board()->currentContent()->panel()->y(), rowsAt) << "the hidden list no longer scrolls";
    openBoard();
    EXPECT_EQ(calls["user.top"], 2) << "a new visit asks anew for the tab on display";
}

TEST_F(Leaderboard, AFailedRequestLetsGoOfTheInput)
{
    start();
    // Requests fail while this is true; it is cleared before the tab is asked again.
    bool fails = true;
    watch("clan.top", fails);
    openBoard();
    tapTexture("imgs/ico_btn_01a_clans.png");
    waitUntil([&] { return calls["clan.top"] == 1; }, "the request");
    wait(2000);
    // Input still held by the failed request would keep the taps below from working.
    waitUntilIdle();

    fails = false;
    tapTexture("imgs/ico_btn_01d_clans.png");
    EXPECT_EQ(calls["clan.top"], 1) << "the chosen tab's button is disabled";
    tapTexture("imgs/ico_btn_01a_friends.png");
    waitForText(text("screens.Top.players"));
    tapTexture("imgs/ico_btn_01a_clans.png");
    // The failed answer left nothing to keep, so coming back to the tab asks again.
    waitUntil([&] { return calls["clan.top"] == 2; }, "the second request");
}

TEST_F(Leaderboard, AnAnswerThatArrivesAfterTheBoardIsLeftFillsNothing)
{
    start();
    watch("user.top");
    // Holds the answer back for 2000 ms, long enough to leave the board first.
    local->api.latency = [](const Value&, double& delay) { delay = 2000; };
    tapTexture("imgs/ico_btn_01a_top.png");
    waitForScreen(ScreenKind::Top);
    waitUntil([&] { return calls["user.top"] == 1; }, "the request");
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    local->api.latency = {};
    // Outlasts the 2000 ms delay, so the late answer has arrived before the rows are counted.
    wait(3000);
    waitUntilIdle();
    EXPECT_EQ(rowsShown(), 0u) << "the hidden board stays empty";

    openBoard();
    EXPECT_EQ(calls["user.top"], 2) << "the late answer was not kept for the next visit";
    EXPECT_GE(rowsShown(), 1u);
}

} // namespace
} // namespace mq::test

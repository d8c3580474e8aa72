/*
 * Plays the replay TV as a player meets it, with battles staged on the local server instead of
 * fought. Every test keeps one order: stage the exhibitions, start the game, wait until the first
 * poll has put them into the player's data, and then open the screen, whose list is read straight
 * away. From there the tests watch a replay to its end or leave it early, scroll a list too long
 * for the screen, and check that leaving the TV clears the count of new replays and polls again.
 */
#include "game/data/Player.h"
#include "game/module/MainGameManager.h"
#include "game/module/MainModeManager.h"
#include "game/module/modeManagers/ReplayModeManager.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/replayTV/ReplayTVScreen.h"
#include "game/screens/replayTV/ui/ReplayTVScreenTitle.h"
#include "game/screens/replayTV/ui/ReplayTVViewItem.h"
#include "localserver/Server.h"
#include "localserver/battle/Replays.h"
#include "tests/journeys/ServedJourney.h"

namespace mq::test {
namespace {

using namespace game;

class ReplayTV : public ServedJourney {
protected:
    static constexpr int FIRST_ARENA = 1;

    static Ref<ReplayTVScreenUI> tv()
    {
        return MainModeManager::instance()->screen(ScreenKind::ReplayTV).as<ReplayTVScreen>()->ui();
    }

    // Returns once the screen has come to rest, so a caller may read the title and the items
    // without waiting.
    void openTv()
    {
        tapTexture("imgs/ico_btn_01a_replay.png");
        waitForScreen(ScreenKind::ReplayTV);
        waitUntilIdle();
    }

    /// Before the start, so that the first poll brings them.
    void stageExhibitions(int count)
    {
        local->transact([&] {
            for (int i = 0; i < count; ++i)
                server::replays::stageExhibition(*local, FIRST_ARENA);
        });
    }
};

TEST_F(ReplayTV, ShowsTheArenasTopBattlesAndPlaysOneToItsEnd)
{
    stageExhibitions(2);
    start();
    waitUntil([] { return !Player::instance()->replaysTV.getRepalysByArenaID(FIRST_ARENA).empty(); }, "the poll");
    openTv();
    EXPECT_EQ(tv()->title()->currentArenaId(), FIRST_ARENA);
    ASSERT_EQ(tv()->shownItems().size(), 2u);
    const Ref<ReplayTVViewItem> first = tv()->shownItems()[0];
    // Either text passes, so the check holds whether or not the battle's first player has a clan.
    EXPECT_TRUE(findText(text("screens.ReplayTV.notCLan"), first) || findText(first->replay()->players[0].clanTitle));
    EXPECT_FALSE(findText(text("screens.ReplayTV.share"), first)) << "outside a clan";
    EXPECT_FALSE(findText(text("screens.ReplayTV.watched"), first));
    saveScreenshot("replay-tv");

    // The exhibitions belong to the first arena alone, so the neighbouring arena must come up
    // empty, and the opposite arrow must bring both battles back.
    tapTexture("imgs/ico_arrow_01_01.png");
    waitUntilIdle();
    EXPECT_NE(tv()->title()->currentArenaId(), FIRST_ARENA);
    EXPECT_TRUE(tv()->shownItems().empty());
    tapTexture("imgs/ico_arrow_01_02.png");
    waitUntilIdle();
    ASSERT_EQ(tv()->shownItems().size(), 2u);

    const std::string watchedId = tv()->shownItems()[0]->replay()->id;
    tapText(text("screens.ReplayTV.watch"), tv()->shownItems()[0]);
    waitForBattle();
    // The server counts the view of a replay that it gave.
    waitUntil([&] { return !account().viewedReplays.empty(); }, "the view");
    // The account keeps the id as a number and the replay as text, hence the conversion.
    EXPECT_EQ(std::to_string(account().viewedReplays.at(0)), watchedId);
    // Runs on in steps until the replay manager gives up control, so the test needs no knowledge
    // of how long the battle lasts.
    while (MainGameManager::instance()->currentModeManager() == ReplayModeManager::instance())
        skip(1000);
    waitForScreen(ScreenKind::ReplayTV);
    EXPECT_TRUE(BattleScreen::instance()->renderInfo->state->gameState->gameEnded);
    EXPECT_EQ(tv()->title()->currentArenaId(), FIRST_ARENA);
}

TEST_F(ReplayTV, ALongListEndsAboveTheBackButton)
{
    stageExhibitions(3);
    start();
    waitUntil([] { return Player::instance()->replaysTV.getRepalysByArenaID(FIRST_ARENA).size() == 3; }, "the poll");
    openTv();
    ASSERT_EQ(tv()->shownItems().size(), 3u);
    for (const auto& item : tv()->shownItems())
        EXPECT_FALSE(showsAnythingUnder(item, tv()->backButton()));

    // The drag goes upwards by 700 points, and the pause after it lets the list settle before
    // positions are compared.
    drag(Point{287, 800}, Point{287, 100}, 600);
    wait(1500);
    const Ref<ReplayTVViewItem> last = tv()->shownItems().back();
    EXPECT_TRUE(isWhollyShown(findText(text("screens.ReplayTV.watch"), last))) << "the end of the list comes into view";
    for (const auto& item : tv()->shownItems())
        EXPECT_FALSE(showsAnythingUnder(item, tv()->backButton()));
    saveScreenshot("replay-tv-end");
}

TEST_F(ReplayTV, TheBackKeyLeavesAReplayForTheTv)
{
    stageExhibitions(1);
    start();
    waitUntil([] { return !Player::instance()->replaysTV.getRepalysByArenaID(FIRST_ARENA).empty(); }, "the poll");
    openTv();
    tapText(text("screens.ReplayTV.watch"), tv()->shownItems()[0]);
    waitForBattle();
    // Lets the battle get going but stay short of its end, which the last check relies on.
    wait(2000);
    pressBack();
    waitForScreen(ScreenKind::ReplayTV);
    EXPECT_FALSE(BattleScreen::instance()->renderInfo->state->gameState->gameEnded) << "left before its end";
}

TEST_F(ReplayTV, LeavingMarksEverythingSeenAndPollsAtOnce)
{
    stageExhibitions(1);
    start();
    waitUntil([] { return !Player::instance()->replaysTV.getRepalysByArenaID(FIRST_ARENA).empty(); }, "the poll");
    // Watched after the first poll has arrived, so that poll is not in the count and zero is the
    // right start.
    watch("replay.get.topList");
    openTv();
    wait(1000);
    EXPECT_EQ(calls["replay.get.topList"], 0) << "polling rests while the TV shows";

    tapTexture("imgs/ico_arrow_01_01.png");
    waitUntilIdle();
    const int chosen = tv()->title()->currentArenaId();

    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    waitUntil([&] { return calls["replay.get.topList"] == 1; }, "the poll on leaving");
    EXPECT_EQ(Player::instance()->replaysTV.countNewReplays(), 0);
    openTv();
    EXPECT_EQ(tv()->title()->currentArenaId(), chosen) << "the arena chosen last stays";
}

} // namespace
} // namespace mq::test

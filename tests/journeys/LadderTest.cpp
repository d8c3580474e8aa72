// The arena ladder: opened from the main screen, and its promotion and demotion after rated battles.

#include "frameworks/gpu/StarSYS.h"
#include "game/data/Player.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ViewArena/ArenaScreen.h"
#include "game/screens/battleChoice/BattleChoiceScreen.h"
#include "game/uiComponents/ArenaAnimationItem.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/BackStackManager.h"
#include "game/windows/BattleFinishWindow.h"
#include "platform/gpu/Stage.h"
#include "sapi/BaseSAPI.h"
#include "tests/journeys/BattleJourney.h"

namespace mq::test {
namespace {

using namespace game;

// The helpers keep no state: each call goes through MainModeManager to the live ladder, so a value
// read twice around a wait can differ.
class Ladder : public BattleJourney {
protected:
    // Where topOf puts the arena the ladder has settled on. Tests compare it exactly, so a move
    // has to end on this very value.
    static constexpr double SCROLL_TOP = 50;

    static Ref<ArenasScreenUI> ladder()
    {
        return MainModeManager::instance()->screen(ScreenKind::Arena).as<ArenaScreen>()->ui();
    }
    // Arena ids start at 1 and the list at 0, so arena 3 is read from index 2.
    static Ref<ViewArenaItem> item(int arenaId) { return ladder()->arenasPanel()->arenas().at(arenaId - 1); }
    /// Where the item's top stands in the scroller's space.
    static double topOf(int arenaId) { return ladder()->arenasPanel()->y() + item(arenaId)->y(); }
    // An arena counts as locked when it has a picture with a filter and that picture is not the
    // animated one. An arena just left by a demotion keeps its animation and gets the filter on
    // it, so this returns false there; tests of that case read the filter directly. An item
    // without a picture also counts as not locked.
    static bool isLocked(int arenaId)
    {
        const auto picture = item(arenaId)->getArenaImg();
        return picture && picture->filter() && picture != item(arenaId)->arenaAnimation();
    }
    // Looks at the first child of each card and stops at the first one that has no render layer or
    // a layer of another name. An item without cards gives true.
    static bool cardsIn(int arenaId, std::string_view layer)
    {
        for (const auto& card : item(arenaId)->cardsPanel()->getCardsList()) {
            const auto picture = card->getChildAt(0);
            if (!picture->renderLayer() || picture->renderLayer()->name() != layer)
                return false;
        }
        return true;
    }

    void openLadder()
    {
        const auto main = waitForScreen(ScreenKind::BattleChoice).as<BattleChoiceScreen>();
        tap(main->ui()->areanaImg());
        waitForScreen(ScreenKind::Arena);
        // Positions are compared exactly afterwards, so the arrival has to be over first.
        waitUntilIdle();
    }

    /// Fights a rated battle to its end and comes back to the menus through the result.
    void fightRatedBattle(bool playsCards)
    {
        startRatedBattle();
        const auto result = fightToTheEnd(playsCards);
        tapText(text("windows.battleFinish.okButton"), result);
    }
};

TEST_F(Ladder, OpensOnThePlayersArenaWithTheHigherOnesDarkened)
{
    // A rate of 420 belongs to arena 3, so arenas 1 to 3 are reached and 4 to 6 are not.
    start([](server::Account& account) { account.rate = 420; });
    openLadder();
    saveScreenshot("ladder");
    EXPECT_EQ(topOf(3), SCROLL_TOP);
    for (const int reached : {1, 2, 3}) {
        EXPECT_FALSE(isLocked(reached)) << reached;
        EXPECT_TRUE(cardsIn(reached, "Arena cards layer")) << reached;
    }
    for (const int higher : {4, 5, 6}) {
        EXPECT_TRUE(isLocked(higher)) << higher;
        EXPECT_TRUE(cardsIn(higher, "Filter Layer")) << higher;
    }
    // The label is searched for inside one item at a time: arena 2 is reached too, but only the
    // player's own arena carries it.
    EXPECT_TRUE(findText(text("urArena"), item(3)));
    EXPECT_FALSE(findText(text("urArena"), item(2)));
    EXPECT_FALSE(isShown(item(6)));
    // The arena below stays out of the back button's way.
    EXPECT_FALSE(showsAnythingUnder(ladder()->arenasPanel(), ladder()->backButton()));

    // The cards of a higher arena stay closed.
    drag({100, 750}, {100, 150}, 600);
    const auto higherCard = item(4)->cardsPanel()->getCardsList().at(0);
    waitUntil([&] { return isShown(higherCard); }, "a card of arena 4");
    // The wait above can end while the list is still moving, so a pause comes before the tap that
    // aims at the card.
    wait(1500);
    tap(higherCard);
    EXPECT_TRUE(findText(text("screens.ArenaView.arenaTooLow")));
    // The refused tap shows its message and stays on the ladder instead of opening the card's
    // info.
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::Arena);
    wait(1200);

    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
}

TEST_F(Ladder, AWonRatedBattleThatReachesTheNextArenaPlaysThePromotion)
{
    // 140 is still arena 1, while the 155 of the demotion test is already arena 2, so the boundary
    // lies between them and one win can cross it. The level 9 cards are there to bring that win.
    start([](server::Account& account) {
        account.rate = 140;
        for (auto& [id, card] : account.cards)
            card.level = 9;
    });
    fightRatedBattle(true);
    waitForScreen(ScreenKind::Arena);
    // The player's data already names arena 2, yet the ladder still stands on arena 1 with arena 2
    // locked. Without the new arena in the data there is no promotion to watch, so the test stops
    // here.
    ASSERT_EQ(Player::instance()->rate.getCurrentUsualArena()->id, 2);
    EXPECT_EQ(topOf(1), SCROLL_TOP);
    EXPECT_TRUE(isLocked(2));
    // The move waits for the new arena's picture.
    waitUntil([] { return ladder()->isChangingArena(); }, "the promotion");
    EXPECT_TRUE(BackStackManager::instance()->isBlocked());
    wait(650);
    // Arena 1 has to stand above -50 by now (50 - 100), which shows that the list really moves and
    // not just that the flag is set.
    EXPECT_LT(topOf(1), SCROLL_TOP - 100);
    saveScreenshot("ladder-promotion");

    // With the 650 before it, this gives the move 2150 ms to finish and hand back the back button.
    wait(1500);
    EXPECT_FALSE(ladder()->isChangingArena());
    EXPECT_FALSE(BackStackManager::instance()->isBlocked());
    EXPECT_EQ(topOf(2), SCROLL_TOP);
    EXPECT_FALSE(isLocked(2));
    EXPECT_TRUE(cardsIn(2, "Arena cards layer"));
    EXPECT_TRUE(isLocked(3));
    EXPECT_TRUE(findText(text("urArena"), item(2)));
    EXPECT_FALSE(findText(text("urArena"), item(1)));

    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
}

TEST_F(Ladder, AMoveOverSeveralArenasLeavesEachOnItsSideOfTheNewOne)
{
    start([](server::Account& account) { account.rate = 420; });
    waitForScreen(ScreenKind::BattleChoice);
    // Asks for the move from arena 1 to arena 3 directly, without a battle.
    MainModeManager::instance()->gotoArenas(1, 3);
    waitForScreen(ScreenKind::Arena);
    // Before the move the ladder is drawn as seen from arena 1, so arena 2 is locked although a
    // rate of 420 has passed it.
    EXPECT_TRUE(isLocked(2));
    waitUntil([] { return ladder()->isChangingArena(); }, "the promotion");
    // The start is awaited first, because before it this condition is already true and would let
    // the test run on too early.
    waitUntil([] { return !ladder()->isChangingArena(); }, "its end");
    for (const int reached : {1, 2, 3}) {
        EXPECT_FALSE(isLocked(reached)) << reached;
        EXPECT_TRUE(cardsIn(reached, "Arena cards layer")) << reached;
    }

    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    // The rate is still 420, so the ladder follows the two arguments here and not the player's
    // rating.
    MainModeManager::instance()->gotoArenas(3, 1);
    waitUntil([] { return ladder()->isChangingArena(); }, "the demotion");
    waitUntil([] { return !ladder()->isChangingArena(); }, "its end");
    EXPECT_FALSE(isLocked(1));
    for (const int left : {2, 3}) {
        // The filter is read directly because isLocked leaves out one that lies on the animated
        // picture.
        EXPECT_TRUE(item(left)->getArenaImg()->filter()) << left;
        EXPECT_TRUE(cardsIn(left, "Filter Layer")) << left;
    }
}

TEST_F(Ladder, TouchesComeBackOnlyWhenBothTheMoveAndTheLostConnectionHaveEnded)
{
    start([](server::Account& account) { account.rate = 420; });
    waitForScreen(ScreenKind::BattleChoice);
    MainModeManager::instance()->gotoArenas(1, 3);
    waitUntil([] { return ladder()->isChangingArena(); }, "the promotion");
    // Both signals fall within the move, so the restored connection must not give touches back
    // while the move still holds them.
    sapi::BaseSAPI::instance->connectionLost.send();
    sapi::BaseSAPI::instance->connectionRestored.send();
    EXPECT_FALSE(display::StarSYS::stage->touchable()) << "the connection back in the middle of the move";

    // Lost again during the same move, so now the move ends first and the connection is the one
    // still holding touches.
    sapi::BaseSAPI::instance->connectionLost.send();
    waitUntil([] { return !ladder()->isChangingArena(); }, "its end");
    EXPECT_FALSE(display::StarSYS::stage->touchable()) << "a move that ends while the connection is lost";
    sapi::BaseSAPI::instance->connectionRestored.send();
    EXPECT_TRUE(display::StarSYS::stage->touchable());
}

TEST_F(Ladder, ALostRatedBattleThatFallsBelowTheArenaPlaysTheDemotion)
{
    // 155 is just inside arena 2, and a fight without playing cards is meant to be lost, which
    // drops the rate into arena 1.
    start([](server::Account& account) { account.rate = 155; });
    fightRatedBattle(false);
    waitForScreen(ScreenKind::Arena);
    ASSERT_EQ(Player::instance()->rate.getCurrentUsualArena()->id, 1);
    EXPECT_EQ(topOf(2), SCROLL_TOP);
    EXPECT_FALSE(isLocked(2));
    // Checked without waiting, unlike the promotion: this move is already running when the screen
    // arrives.
    EXPECT_TRUE(ladder()->isChangingArena());
    wait(300);
    // The arena left darkens its animated picture in place.
    EXPECT_EQ(item(2)->getArenaImg(), item(2)->arenaAnimation());
    EXPECT_TRUE(item(2)->getArenaImg()->filter());
    EXPECT_TRUE(cardsIn(2, "Filter Layer"));
    saveScreenshot("ladder-demotion");
    // The back key waits for the move.
    pressBack();
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::Arena);

    // Together with the 300 above, the move gets 2000 ms to end.
    wait(1700);
    EXPECT_FALSE(ladder()->isChangingArena());
    EXPECT_FALSE(BackStackManager::instance()->isBlocked());
    EXPECT_EQ(topOf(1), SCROLL_TOP);
    EXPECT_FALSE(isLocked(1));
    EXPECT_TRUE(findText(text("urArena"), item(1)));
}

} // namespace
} // namespace mq::test

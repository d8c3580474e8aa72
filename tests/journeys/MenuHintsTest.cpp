// The tutorial's step in the menus, and the ways from the main screen into battles and back.

#include "frameworks/gpu/StarSYS.h"
#include "game/data/Player.h"
#include "game/module/MainModeManager.h"
#include "game/screens/BaseScreen.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/battleChoice/chests/ChestsOpenPanel.h"
#include "game/screens/battleChoice/chests/FreeChestsPanel.h"
#include "game/screens/battleChoice/panels/TutorialPanel.h"
#include "game/screens/cards/ui/SelectedCardPanel.h"
#include "game/screens/tutorial/HintTargets.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/windows/BattleFinishWindow.h"
#include "tests/journeys/BattleJourney.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;
using server::Account;

// Plays journeys by touch through the menus against a local server: each test seeds an account,
// starts the game on it, and follows the tutorial's hand or the star counter. Findings come from
// two sides, the stage and the client's player on one, the server's record through account() on
// the other. The MenuHints tests share accounts that have one tutorial step behind them, so the
// hand shows in the menus. Seeding has to come before the start, and the hand is waited for before
// its target is tapped or measured.
constexpr int TUTORIAL_CHEST = 100;
constexpr const char* CURSOR = "imgs/tutor_cur_01.png";
constexpr const char* CARDS_TAB = "imgs/ico_btn_04a_cards.png";

struct MenuHints : BattleJourney {
    // Marks one step as done and only then applies the test's own change, so that change may add
    // to the account or override the step.
    void startAfterFirstBattle(const LocalServer::Change& change)
    {
        start([&](Account& account) {
            account.tutorialSteps = {1};
            change(account);
        });
    }

    /// Card 5 leads the deck and is the only one that can be upgraded.
    void startWithOneUpgradableCard()
    {
        // The cards are cleared first, so that none from the default account can be upgraded as
        // well. The eight deck cards then get one copy each, and card 5 alone is raised to 50.
        startAfterFirstBattle([](Account& account) {
            account.gold = 1000;
            account.cards.clear();
            for (const int id : {5, 6, 7, 8, 9, 11, 39, 40})
                account.cards[id] = {.count = 1};
            account.cards[5].count = 50;
            account.decks = {{5, 6, 7, 8, 9, 11, 39, 40}};
        });
    }

    void waitForCursor()
    {
        // Finding the texture only tells that the hand is on the stage. The further wait gives it
        // time to take its place before a test taps or measures.
        waitUntil([] { return static_cast<bool>(findTexture(CURSOR)); }, "the cursor");
        wait(300);
    }
};

TEST_F(MenuHints, LeadThroughTheTutorialChestInWhateverSlotItLies)
{
    // The server numbers slots from 1 and the panel counts tiles from 0, so the chest in slot 3 is
    // the tile at 2.
    startAfterFirstBattle([](Account& account) { account.chests = {{3, {TUTORIAL_CHEST}}}; });
    const auto tile = find<ChestsOpenPanel>()->getChestAt(2);
    EXPECT_FALSE(find<FreeChestsPanel>());
    EXPECT_TRUE(findText("1/5", find<TutorialPanel>()));
    waitForCursor();
    saveScreenshot("hint-chest");
    tapTexture(CARDS_TAB);
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::BattleChoice) << "only the chest takes touches";

    tap(tile);
    waitForScreen(ScreenKind::ChestInfo);
    waitForCursor();
    saveScreenshot("hint-unlock");
    tapText("Start unlock");
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_FALSE(findText("Open now"));
    // While the chest is unlocking, the battle button answers with an alert instead of a battle,
    // and the tile with a message of its own.
    tapText("Battle!");
    EXPECT_TRUE(findText(text("tutorial.chestOpenAlert")));
    tap(tile);
    EXPECT_TRUE(findText(text("tutorial.chestOpeningMessage")));

    tapText("Tap to open", tile);
    // Waits for the server's record, not the picture: the chest counts as opened once it is gone
    // from the account.
    waitUntil([&] { return account().chests.empty(); });
}

TEST_F(MenuHints, EndByThemselvesWhenNoUpgradeCanBePaidFor)
{
    // A cards screen that has no tile for any card, so a hint that asks where to point gets null.
    struct BareDeck : BaseScreenUI, IDeckHintTarget {
        void clearScroll() override {}
        Ref<gpu::DisplayObject> deckTileOf(const Ref<CardData>&) const override { return nullptr; }
        Signal& useCardShowSignal() override { return onShow; }
        void removeSelectedCardListeners() override {}
        Signal onShow;
    };
    // Registered before the start, so that the game has this screen for Cards when the tab is
    // tapped.
    ScreenRegistry::add<ScreenOf<ScreenKind::Cards, BareDeck>>(ScreenKind::Cards);
    startAfterFirstBattle([](Account& account) {
        // Copies are plentiful and gold is what is missing, so no card can be upgraded.
        account.gold = 0;
        for (auto& [id, card] : account.cards)
            card.count = 100;
    });
    waitForCursor();
    saveScreenshot("hint-cards");
    tapTexture(CARDS_TAB);
    // Nothing was upgraded, yet the second step gets recorded. Otherwise the player would be held
    // at a step that can't be done.
    waitUntil([&] { return account().tutorialSteps.size() == 2; });
    EXPECT_EQ(Player::instance()->tutorial.nextStep(), 3);

    // With the step over, the same battle button that a pending chest blocks leads into a battle.
    tapTexture("imgs/ico_btn_05a_battle.png");
    waitForScreen(ScreenKind::BattleChoice);
    tapText("Battle!");
    waitForScreen(ScreenKind::Battle);
}

TEST_F(MenuHints, ACardReachedPastTheUpgradeHintLeavesAWayBackToTheHintedOne)
{
    startWithOneUpgradableCard();
    const auto card = [](int id) { return Player::instance()->cards.getCardByID(id); };
    // The detour below needs a card without an upgrade. Card 6 has a single copy.
    ASSERT_FALSE(Player::instance()->canUpgrade(*card(6)));
    MainModeManager& navigation = *MainModeManager::instance();
    waitForCursor();
    tapTexture(CARDS_TAB);
    waitForScreen(ScreenKind::Cards);
    waitForCursor();
    const auto deck = navigation.screen(ScreenKind::Cards).as<BaseScreen>()->ui().as<IDeckHintTarget>();
    tap(deck->deckTileOf(card(5)));

    // As a card reached some other way than through the hint.
    navigation.gotoCardInfo(card(6));
    const auto info = waitForScreen(ScreenKind::CardInfo).as<BaseScreen>()->ui();
    ASSERT_FALSE(info->backButton()->isDisabled()) << "a card that can't be upgraded keeps the player";
    EXPECT_FALSE(findTexture(CURSOR));
    pressBack();
    waitForScreen(ScreenKind::Cards);
    waitForCursor();
    // The tile is asked for again after the return. Overlap is enough, as the hand moves about its
    // target.
    const Rectangle hinted = shownBounds(deck->deckTileOf(card(5)));
    EXPECT_TRUE(shownBounds(findTexture(CURSOR)).intersects(hinted)) << "the hint is on the upgradable card again";
}

TEST_F(MenuHints, FollowTheirTargetsAcrossResizesOfTheWindow)
{
    startWithOneUpgradableCard();
    // Where the hand is, from the target's centre, in design units: the window's height makes a pixel.
    const auto handFrom = [](const Shown& target) {
        // Offsets in pixels can't be compared between window sizes. At a height of 600 a unit is
        // about 0.29 pixels, at 1136 about 0.55, so the division brings both to the same measure.
        const double pixelsPerUnit = display::StarSYS::stage->stageHeight() / 2048.0;
        return (shownBounds(findTexture(CURSOR)).center() - shownBounds(target).center()) * (1 / pixelsPerUnit);
    };
    // The hand nudges 30 units either way.
    const auto expectNear = [](Point place, Point expected) {
        EXPECT_NEAR(place.x, expected.x, 45);
        EXPECT_NEAR(place.y, expected.y, 45);
    };
    waitForCursor();
    saveScreenshot("hint-resize-before");
    const Point onTab = handFrom(findTexture(CARDS_TAB));
    resizeWindow(800, 600);
    wait(300);
    saveScreenshot("hint-resize-after");
    // The tab is looked up anew for its place after the resize, while onTab holds the offset from
    // before it.
    expectNear(handFrom(findTexture(CARDS_TAB)), onTab);
    tap(findTexture(CARDS_TAB));
    waitForScreen(ScreenKind::Cards);

    waitForCursor();
    const auto deck = currentScreen().as<BaseScreen>()->ui().as<IDeckHintTarget>();
    const auto tile = deck->deckTileOf(Player::instance()->cards.getCardByID(5));
    // Measured in the 800 by 600 window, this is the base for the second resize, which turns the
    // window upright.
    const Point onTile = handFrom(tile);
    resizeWindow(640, 1136);
    wait(300);
    saveScreenshot("hint-resize-deck");
    expectNear(handFrom(tile), onTile);
    // The tap shows that touches follow the tile to its new place, not only the picture of the
    // hand.
    tap(tile);
    waitFor<SelectedCardPanel>();
}

struct CrownStars : BattleJourney {};

TEST_F(CrownStars, FlyIntoTheChestOneByOneAfterARatedBattle)
{
    start([](Account& account) { account.kingChestStars = 5; });
    tapText("Battle!");
    waitForBattle();
    const auto result = fightToTheEnd(false);
    // Set by hand on the client before the result is closed, so the gain is two stars, from 5 to
    // 7, however the battle went.
    Player::instance()->chests.kingChestStars.setValue(7);
    tapText(text("windows.battleFinish.okButton"), result);
    waitForScreen(ScreenKind::BattleChoice);

    const auto progress = find<CrownChestItemProgress>();
    // The counter still shows the old 5 on arrival, then passes 6 before 7. A jump straight to 7
    // would leave the wait for 6 unmet.
    EXPECT_EQ(progress->currentCount(), 5);
    waitForText("6", progress);
    saveScreenshot("main-stars");
    waitForText("7", progress);
}

} // namespace
} // namespace mq::game

// The main screen and what opens from it: chests, the search, the badges and the two dialogs.

#include "game/GUI/windows/MessageBoxWindow.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ChestLibrary.h"
#include "game/lib/ControlLibrary.h"
#include "game/model/drop/PromiseItems.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/arenaDropInfo/ArenaDropInfoItems.h"
#include "game/screens/badges/Stickers.h"
#include "game/screens/battleChoice/BattleChoiceScreen.h"
#include "game/screens/battleChoice/chests/ChestsOpenPanel.h"
#include "game/screens/battleChoice/chests/FreeChestsPanel.h"
#include "game/screens/battleChoice/panels/ButtonsPanels.h"
#include "game/screens/chestInfo/ButtonPanel.h"
#include "game/screens/chestInfo/PromiseTiles.h"
#include "game/screens/market/ui/CardBuyItem.h"
#include "game/uiComponents/ArenaAnimationItem.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/uiComponents/input/TBStageText.h"
#include "game/view/CurrencyPanel.h"
#include "game/view/GameView.h"
#include "game/view/MainBackground.h"
#include "game/view/MainButtonsPanel.h"
#include "game/windows/ChangeNameWindow.h"
#include "game/windows/RateAppWindow.h"
#include "localserver/ApiError.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/Logged.h"
#include "tests/support/game/Journey.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;
using server::Account;

/// 15 minutes or 6 crystals, and 2 hours or 24.
constexpr int SILVER_CHEST = 2;
constexpr int GOLD_CHEST = 3;
// Times are plain milliseconds as doubles, so they can be added to and taken from the stamps that
// server::now() gives.
constexpr double MINUTE = 60'000;
constexpr double HOUR = 60 * MINUTE;

/// A cards tab that notes the frame in which it is made.
struct NotedCards : ScreenOf<ScreenKind::Cards, BaseScreenUI> {
    // Static, because the test never holds the tab itself and reads the number from outside. Zero
    // stands for "not made yet", which is what the test waits to see change.
    static inline std::int64_t madeInFrame = 0;
    void init() override
    {
        ScreenOf::init();
        madeInFrame = runtime::frameNumber();
    }
};

struct MainScreen : Journey {
    // The tests number the tiles from 1, like the keys of the account's chests, while the panel
    // counts from 0: slot(1) is getChestAt(0).
    static Ref<PlayerChestView> slot(int index) { return find<ChestsOpenPanel>()->getChestAt(index - 1); }

    // Works for a chest that is locked or still unlocking. A ready one is opened by the tap
    // itself, so the wait for the info screen would not be met.
    void openChestInfo(int index)
    {
        tap(slot(index));
        waitForScreen(ScreenKind::ChestInfo);
    }

    /// Every tab is open at level 3; the cards, the market, the bosses and the clan are built only after the main
    /// screen stands, one a frame, and this returns in the frame where it first stands, before any of them is.
    void launchToStandingMainScreen()
    {
        // The level has to be in the seeded account before the launch, since it decides which tabs
        // there are to build behind the main screen.
        launchOn(local.seed([](Account& account) { account.level = 3; }));
        // Both conditions are needed: the main screen can already be the current one while the
        // view is still switching to it.
        waitUntil(
            [] { return isScreen(currentScreen(), ScreenKind::BattleChoice) && !GameView::instance()->isSwitching(); },
            "the main screen");
    }

    // Leaves for an arena's screen and comes back, so that whatever the main screen does on being
    // shown runs once more. The half second at the end gives a dialog time to appear; without it,
    // a check that no dialog is there would prove little.
    void showMainScreenAnew()
    {
        navigation().goToArenaDropInfo(ArenaLibrary::instance()->getItem(1));
        waitForScreen(ScreenKind::ArenaDropInfo);
        navigation().gotoBattleChoice();
        waitForScreen(ScreenKind::BattleChoice);
        wait(500);
    }

    void waitUntilPurseIsTheServers()
    {
        // Only the gold is waited for. The crystals and the card counts are compared right after
        // it, so they must have reached the player by the time the gold agrees; if the gold was
        // equal from the start, nothing is waited for at all.
        waitUntil([&] { return player().money.soft.value() == account().gold; }, "the gold to arrive");
        EXPECT_EQ(player().money.hard.value(), account().crystals);
        // Goes through the server's cards, so the player must know each of them; a card that the
        // player alone holds would go unnoticed.
        for (const auto& [id, card] : account().cards)
            EXPECT_EQ(player().cards.getCardByID(id)->count.value(), card.count) << id;
    }

    /// Replaces a method of the server by one that counts its calls.
    void serve(const std::string& method, const std::function<void()>& behaviour = [] {})
    {
        // Takes the place of a method of that name if there is one. The behaviour is copied into
        // the server's method, but what it captures by reference is not, so those variables must
        // live as long as requests can come in.
        local->methods.insert_or_assign(method,
                                        server::Method(server::Access::Player, [this, behaviour](server::Call&) {
                                            // Counted before the behaviour runs, so that a call
                                            // whose behaviour throws is counted too.
                                            ++calls;
                                            behaviour();
                                        }));
    }

    // Shared by all methods replaced through serve(). Every test gets a fixture of its own, so the
    // count starts at 0.
    int calls = 0;
};

TEST_F(MainScreen, ShowsThePlayerAndEveryStateOfAChest)
{
    start([](Account& account) {
        account.level = 3;
        account.xp = 40;
        account.rate = 215;
        account.gold = 1250;
        account.crystals = 80;
        // The chest under key 0 belongs to none of the four tiles, which show keys 1 to 4. Chest 1
        // was started an hour ago and needs 15 minutes, so it is ready. Chest 2 has run for 29.5
        // of its 120 minutes: 90.5 are left, shown as "1h 30min", and opening it now costs 24 *
        // 90.5 / 120 = 18.1 crystals, rounded up to 19. Chest 3 has a stamp of 0 and counts as not
        // started. Key 4 is absent, which makes an empty slot.
        account.chests = {{0, {GOLD_CHEST}},
                          {1, {SILVER_CHEST, server::now() - HOUR}},
                          {2, {GOLD_CHEST, server::now() - 30 * MINUTE + 30'000}},
                          {3, {SILVER_CHEST, 0}}};
        // 90.5 minutes of the two hours are left. The spare half minute keeps the label at "1h
        // 30min" while the game loads and the test waits; without it the label would drop to 29
        // minutes at once.
        account.freeChestStamp = server::now() - 30 * MINUTE + 30'000;
        account.kingChestStars = 7;
    });
    wait(1000);
    saveScreenshot("main");

    EXPECT_THAT(shownTexts(slot(1)), ElementsAre("Tap to open"));
    EXPECT_THAT(shownTexts(slot(2)), ElementsAre("1h 30min", "Open now", "19"));
    EXPECT_THAT(shownTexts(slot(3)), ElementsAre("Locked", "15min", _));
    EXPECT_THAT(shownTexts(slot(4)), ElementsAre("Empty slot"));
    EXPECT_THAT(shownTexts(find<FreeChestItem>()), ElementsAre("Supply Crate", "Next in", "1h 30min"));
    EXPECT_THAT(shownTexts(find<CrownChestItem>()), ElementsAre("Moon Chest", _, "7", "/10"));
    EXPECT_THAT(shownTexts(), IsSupersetOf({account().name, std::string("215"), player().rate.arena()->title}));
    EXPECT_THAT(shownTexts(), Contains(StartsWith("40/")));
    // Had the 0 been taken for a real start, the wait would be long over and the price would not
    // be the full 6 crystals.
    EXPECT_EQ(player().chests.getChestForcePrice(player().chests.chestAt(3)), 6) << "a stamp of 0 is no start";

    // Far more experience than the levels need, so the player ends at the top level, where a label
    // takes the place of the "40/" progress. The level-up screen comes up on its own and has to be
    // left before the main screen can be read.
    player().level.addXP(100'000'000);
    player().nameData.setName("Renamed");
    waitForScreen(ScreenKind::PlayerLevelUp);
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Top level", "Renamed"}));

    const auto left = find<LeftButtonsPanel>();
    // The count is set although the account has no clan, so the badge must depend on the
    // membership as well as on the number.
    player().clan.setCountNewJournalMessage(3);
    EXPECT_FALSE(findText("3", left)) << "no clan, no mail";
    // Read before the event, because the number of rewards waiting depends on the account; the
    // badge is then expected to show exactly one more.
    const int rewards = player().achievements.getAvailableDropsCount();
    player().achievements.onAchievementAchieved();
    EXPECT_TRUE(findText(std::to_string(rewards + 1), left->achievementsBtn()));
    EXPECT_TRUE(isShown(left->fire()));
    wait(1000);
    saveScreenshot("main-badges");
}

TEST_F(MainScreen, TheTabsBuiltBehindItLeaveItsArenaPictureAndPanelsOnView)
{
    // Every tab is open at this level, so each is built and warmed up, some of them after the main screen stands.
    start([](Account& account) { account.level = 3; });
    const auto main = waitForScreen(ScreenKind::BattleChoice).as<BattleChoiceScreen>();
    EXPECT_TRUE(isShown(main->ui()->areanaImg()));
    // The buttons, counters, settings button and background belong to the view and not to one
    // screen, so a tab that is put away after its warm-up could take them off the screen that
    // stands.
    const GameView& view = *GameView::instance();
    EXPECT_TRUE(isShown(view.getMainButtonsPanel()));
    EXPECT_TRUE(isShown(view.getCurrencyPanel()));
    EXPECT_TRUE(isShown(view.getSettingsButton()));
    EXPECT_TRUE(isShown(view.getBackground()));
}

TEST_F(MainScreen, TheTabsBehindItWaitUntilItHasStoodForTwoFrames)
{
    // Must come before the launch, so that the tab built behind the main screen is already this
    // one.
    ScreenRegistry::add<NotedCards>(ScreenKind::Cards);
    launchToStandingMainScreen();
    // Read directly after the launch returns. A wait in between would move the frame on and spoil
    // the sum below.
    const std::int64_t stood = runtime::frameNumber();
    waitUntil([] { return NotedCards::madeInFrame > 0; }, "the cards tab");
    // The frame in which the screen comes to stand and the next are left to it.
    EXPECT_EQ(NotedCards::madeInFrame, stood + 2);
}

TEST_F(MainScreen, TabsOpenedFastBeforeTheyAreBuiltBehindItEndOnTheLastOneWhole)
{
    launchToStandingMainScreen();
    // No waits between the three calls: each asks for a new tab while the switch before it is
    // still under way, and before the tabs have been built in the background.
    navigation().goToClan();
    navigation().gotoPVP();
    navigation().gotoMarket();
    waitForScreen(ScreenKind::Market);
    // Kept for the comparison after the wait. A market that the background building emptied, or
    // filled a second time, would show another number of offers.
    const std::size_t offers = findAll<CardBuyItem>().size();
    EXPECT_GT(offers, 0U);

    // By now every tab left to build has been built and put away.
    wait(1000);
    EXPECT_TRUE(isScreen(currentScreen(), ScreenKind::Market));
    EXPECT_EQ(findAll<CardBuyItem>().size(), offers);
    EXPECT_TRUE(isShown(GameView::instance()->getMainButtonsPanel()));
    EXPECT_TRUE(isShown(GameView::instance()->getCurrencyPanel()));
}

TEST_F(MainScreen, AChestIsStartedAndAnotherForcedOpen)
{
    start([](Account& account) {
        // Forcing the untouched gold chest costs its full 24 crystals, which leaves 6 of the 30.
        // Starting the silver one costs nothing.
        account.crystals = 30;
        account.chests = {{1, {SILVER_CHEST}}, {2, {GOLD_CHEST}}};
    });
    openChestInfo(1);
    EXPECT_TRUE(findText("Unlocking takes 15min"));
    tapText("Start unlock");
    waitForScreen(ScreenKind::BattleChoice);
    // The label drops the seconds, so as soon as a moment of the 15 minutes has passed it reads
    // "14min". Seeing it proves that the countdown runs and not merely that the tile changed.
    waitForText("14min", slot(1));
    EXPECT_TRUE(account().chests.at(1).stamp);

    openChestInfo(2);
    EXPECT_TRUE(findText("Another chest is unlocking"));
    saveScreenshot("chest-info");
    // Searched within the button panel, so that the same number elsewhere on the screen is not
    // tapped.
    tapText("24", find<ButtonPanel>());
    waitUntil([&] { return !player().chests.chestAt(2); });
    EXPECT_EQ(account().crystals, 6);
    waitUntilPurseIsTheServers();
}

TEST_F(MainScreen, AChestStartedWhileItIsHiddenShowsOnlyWhenItComesBack)
{
    start([](Account& account) { account.chests = {{1, {SILVER_CHEST}}}; });
    // Taken while the main screen shows, to look at this very tile once the screen is hidden.
    const Ref<PlayerChestView> tile = slot(1);
    navigation().goToArenaDropInfo(ArenaLibrary::instance()->getItem(1));
    waitForScreen(ScreenKind::ArenaDropInfo);
    // Goes through the controller because there is no tile to tap while another screen is on view.
    player().controller.startDefaultChest(player().chests.chestAt(1));
    waitUntil([&] { return static_cast<bool>(account().chests.at(1).stamp); }, "the start");
    waitUntilIdle();
    // The start has reached the server and the game has come to rest, so a rebuild would have
    // happened by now. The tile stays empty until the main screen is shown again.
    EXPECT_EQ(tile->numChildren(), 0) << "the hidden tile is not rebuilt";

    navigation().gotoBattleChoice();
    waitForScreen(ScreenKind::BattleChoice);
    waitForText("14min", slot(1));
}

TEST_F(MainScreen, TheForcePriceFallsUntilTheChestUnlocksByItself)
{
    start([](Account& account) {
        // At level 1 the market is still locked, so a player short of crystals ends at the screen
        // that says so and not among the offers.
        account.level = 1;
        account.crystals = 1;
        // 160 of the 900 seconds are left, which costs 6 * 160 / 900 = 1.07 crystals, rounded up
        // to 2: one more than the player has. Ten seconds later 150 are left and the price is
        // exactly 1.
        account.chests = {{1, {SILVER_CHEST, server::now() - 15 * MINUTE + 160'000}}};
    });
    openChestInfo(1);
    tapText("2", find<ButtonPanel>());
    waitForScreen(ScreenKind::Blocked); // The way to the market, which this level has not opened.
    pressBack();
    navigation().gotoBattleChoice();
    waitForScreen(ScreenKind::BattleChoice);

    openChestInfo(1);
    waitForText("1", find<ButtonPanel>());
    saveScreenshot("chest-info-force");
    // The info screen closes by itself when the wait ends. That can take the rest of the 160
    // seconds, so the wait is given that long.
    waitForScreen(ScreenKind::BattleChoice, 160'000);
    tapText("Tap to open", slot(1));
    waitUntil([&] { return !player().chests.chestAt(1); });
    // The one crystal is still there: a chest that has waited out its time opens for nothing.
    EXPECT_EQ(account().crystals, 1);
    waitUntilPurseIsTheServers();
}

TEST_F(MainScreen, ATapBetweenTheEndOfTheWaitAndTheNextTickOpensTheChest)
{
    start([](Account& account) { account.chests = {{1, {SILVER_CHEST, server::now()}}}; });
    // The server's stamp is moved back as well, or it would still hold the chest for locked when
    // the request to open it arrives.
    local.edit(device, [](Account& account) { account.chests[1].stamp = server::now() - HOUR; });
    const auto tile = slot(1);
    // The order matters. The tile is drawn first, while the chest still counts down, and the stamp
    // is moved back after that. The tile then shows a running chest that is in truth ready, so the
    // tap has to go by the time and not by what was last drawn.
    tile->setChest(player().chests.chestAt(1));
    player().chests.chestAt(1)->stamp -= HOUR;
    tap(tile);
    waitUntil([&] { return account().chests.empty(); });
}

TEST_F(MainScreen, TheFreeChestOpensOnlyOnceItsPeriodHasPassed)
{
    // Ten seconds of the two hours are left: enough to tap too early, and short enough to wait
    // out.
    start([](Account& account) { account.freeChestStamp = server::now() - 2 * HOUR + 10'000; });
    const double gold = account().gold;
    // This tap comes before the period is over and must not open anything, as the unchanged gold
    // shows once the chest has become ready.
    tap(find<FreeChestItem>());
    waitForText("Tap to open", find<FreeChestItem>());
    EXPECT_EQ(account().gold, gold);

    tap(find<FreeChestItem>());
    waitUntil([&] { return account().gold > gold; });
    waitUntilPurseIsTheServers();
}

TEST_F(MainScreen, TheCrownChestWaitsOutItsPeriodAndCostsTenStars)
{
    start([](Account& account) {
        account.kingChestStars = 12;
        // The period is 12 hours and ten seconds of it are left. The stars already suffice, so
        // time alone holds the chest back.
        account.kingChestStamp = server::now() - 12 * HOUR + 10'000;
    });
    tapText("Next in", find<CrownChestItem>());
    waitForText("Tap to open", find<CrownChestItem>());
    saveScreenshot("main-chests-ready");
    tap(find<CrownChestItem>());
    // 12 stars less the 10 that one chest costs leave 2.
    waitUntil([&] { return player().chests.kingChestStars.value() == 2; });
    waitUntilPurseIsTheServers();
}

TEST_F(MainScreen, GapsInTheChestDataLeaveGapsOnTheScreens)
{
    start([](Account& account) { account.chests = {{1, {SILVER_CHEST}}}; });
    const ChestLibrary& chests = *ChestLibrary::instance();
    // An arena number that no arena has. The two chests then have nothing to show, and their tiles
    // are expected to be missing from the main screen.
    player().controller.freeChest()->arenaId = 99;
    player().controller.kingChest()->arenaId = 99;
    chests.getItem(SILVER_CHEST)->chestAsset = "Unheard of";
    chests.getItem(SILVER_CHEST)->cardPromise = nullptr;

    // Going away and coming back makes the main screen read the changed data; its tiles were built
    // before the change.
    navigation().goToArenaDropInfo(ArenaLibrary::instance()->getItem(1));
    waitForScreen(ScreenKind::ArenaDropInfo);
    EXPECT_THAT(findAll<ArenaDropInfoChestItem>(), SizeIs(5));
    EXPECT_TRUE(findText("x0"));
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_FALSE(find<FreeChestItem>());
    EXPECT_FALSE(find<CrownChestItem>());
    // One note or more will do, since the tile's picture may be asked for at more than one
    // showing. The larger picture below belongs to a single opening and must be noted exactly
    // once.
    EXPECT_THAT(loggedNotes("No chest picture chests/Unheard of"), Not(IsEmpty())) << "the tile, and no throw";
    EXPECT_THAT(shownTexts(slot(1)), Contains("Locked"));
    openChestInfo(1);
    EXPECT_FALSE(find<CardsPromiceDropItem>());
    EXPECT_THAT(loggedNotes("No chest picture bigChests/Unheard of"), SizeIs(1));
}

TEST_F(MainScreen, AnArenasChestsTellWhatTheyHoldAndOfferNothing)
{
    start();
    // The fifth chest of the arena, counted from 0, and the same index as the tile tapped below.
    // It is changed before the arena's screen opens, so that the screen shows the new values.
    ChestLibItem& fifth = *ChestLibrary::instance()->getChestsByArena(2).at(4);
    // The range runs from 10.5 - 12.25 = -1.75 to 10.5 + 12.25 = 22.75. The lower end is held at 0
    // and the upper one loses its fraction, which gives "0 - 22".
    fifth.goldPromise->value = 10.5;
    fifth.goldPromise->delta = 12.25;
    fifth.cardPromise->items = {{1, 9}, {2, 7}, {3, 5}, {4, 1}};

    navigation().goToArenaDropInfo(ArenaLibrary::instance()->getItem(2));
    waitForScreen(ScreenKind::ArenaDropInfo);
    saveScreenshot("arena-rewards");
    tap(findAll<ArenaDropInfoChestItem>().at(4));
    waitForScreen(ScreenKind::ChestInfo);
    saveScreenshot("chest-info-arena");
    EXPECT_TRUE(findText("0 - 22"));
    // Five texts leave room for the heading and two pairs, so not all four entries are listed, and
    // the 5 stands ahead of the 7.
    EXPECT_THAT(shownTexts(find<RarityCardsPromiceDropItem>()), ElementsAre("Holds at least", "5", _, "7", _));
    // The chest is looked at and not owned, so there must be no buttons for opening it.
    EXPECT_FALSE(find<BaseChestTryOpenButtonPanel>());

    pressBack();
    waitForScreen(ScreenKind::ArenaDropInfo);
    EXPECT_TRUE(findText("Arena 2"));
    EXPECT_THAT(findAll<ArenaDropInfoChestItem>(), SizeIs(7));
}

TEST_F(MainScreen, ASearchAsksAgainUntilItFailsAndACancelledOneNeverAsks)
{
    start();
    // Without a delay the requests would follow each other within one step of the clock.
    local->api.latency = [](const Value&, double& delay) { delay = 200; };
    // Captured by reference, so the server's answer can be changed while the search is running.
    bool fails = false;
    serve("battle.search", [&] {
        if (fails)
            throw server::ApiError("UserError", "");
    });

    tapText("Battle!");
    waitForScreen(ScreenKind::BattleSearch);
    ASSERT_TRUE(findText("Cancel")) << "the battle's models are still loading";
    // Pressed before the models have loaded, which is before the first request goes out. The count
    // of 0 proves that a cancelled search never reached the server.
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_EQ(calls, 0);

    tapText("Battle!");
    // The replaced method finds no opponent, so the game has to ask again; a third call shows that
    // it goes on doing so.
    waitUntil([&] { return calls > 2; });
    // Once the requests have begun, the back key no longer leads out of the search, and the cancel
    // button is gone.
    pressBack();
    wait(600);
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::BattleSearch);
    EXPECT_FALSE(findText("Cancel"));
    saveScreenshot("search");

    // Has to come before the failure is switched on, because the next request may follow at once.
    allowError("");
    fails = true;
    waitForScreen(ScreenKind::BattleChoice);
}

TEST_F(MainScreen, APlayerWhoComesBackDuringTheTutorialIsInTheTrainingArena)
{
    // One step is done and the tutorial is not over, so the training arena must be shown in place
    // of the one that the rating would give.
    start([](Account& account) { account.tutorialSteps = {1}; });
    waitForScreen(ScreenKind::BattleChoice);
    waitUntilIdle();
    EXPECT_TRUE(findText("Apprentices' Yard"));
    EXPECT_FALSE(findText("Gravel Gate"));
    EXPECT_EQ(player().rate.arena()->type, ArenaLibrary::TRAINING_TYPE);
    saveScreenshot("main-screen-during-tutorial");
}

TEST_F(MainScreen, ANamelessPlayerIsAskedAtEveryVisitUntilANameIsTaken)
{
    start([](Account& account) {
        account.name.clear();
        account.nameChangedTimes = 0;
    });
    waitFor<ChangeNameWindow>();
    EXPECT_FALSE(findText("Close"));
    // There is no close button while the player has no name, yet the back key does put the window
    // away; the next visit asks again.
    pressBack();
    waitUntil([] { return !find<ChangeNameWindow>(); });
    showMainScreenAnew();

    // Saved with the field still empty, which is refused with a message. The message box must be
    // gone before the field can be tapped.
    tapText("Save", waitFor<ChangeNameWindow>());
    EXPECT_EQ(waitFor<MessageBoxWindow>()->title(), "Try another name");
    tapText("OK");
    waitUntil([] { return !find<MessageBoxWindow>(); });
    waitUntilIdle();
    tap(find<TBStageText>());
    // 16 characters, the leading space included. The field keeps the first 14, " Moonshine Min",
    // and the space is not trimmed on the way to the server.
    type(" Moonshine Miner");
    tapText("Welcome!");
    saveScreenshot("change-name");
    tapText("Save");
    waitForText(" Moonshine Min");
    waitUntil([&] { return player().name() == " Moonshine Min"; });
    EXPECT_EQ(account().name, " Moonshine Min");

    showMainScreenAnew();
    EXPECT_FALSE(find<ChangeNameWindow>());
    // Opened on request and not by a visit. With a name taken, the window can be closed and tells
    // how many changes are left.
    WindowsHelper::tryShowChangeNameWindow();
    waitFor<ChangeNameWindow>();
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Close", "Choose with care. Changes left: 2"}));
}

TEST_F(MainScreen, TheRatingQuestionWaitsForTheMainScreenAndHeedsItsAnswer)
{
    // A stamp long past, so the question is due. Later in the test it becomes a time in the future
    // after "Later" and -1 after "Rate".
    start([](Account& account) { account.appRateTimer = 1; });
    ControlLibrary& control = *ControlLibrary::instance();
    control.rateAppActive = true;
    // Half a day, which is the 12 hours that "Later" must add to the stamp.
    control.rateDayCount = 0.5;
    control.rateLinks.clear();
    // A reference to the controller's own flag: the test sets it as a won battle would and sees
    // when the game clears it.
    bool& afterWonBattle = player().controller.afterWonBattle;

    navigation().goToArenaDropInfo(ArenaLibrary::instance()->getItem(1));
    waitForScreen(ScreenKind::ArenaDropInfo);
    afterWonBattle = true;
    // With answers two seconds late, the main screen is left again before anything it asks for can
    // come back. The five seconds of waiting outlast that delay, so a window opened by a late
    // answer would be seen.
    local->api.latency = [](const Value&, double& delay) { delay = 2000; };
    navigation().gotoBattleChoice();
    navigation().goToArenaDropInfo();
    wait(5000);
    EXPECT_FALSE(find<RateAppWindow>());
    // The question was not shown, so the flag must survive for the next visit.
    EXPECT_TRUE(afterWonBattle);

    local->api.latency = {};
    navigation().gotoBattleChoice();
    waitFor<RateAppWindow>();
    saveScreenshot("rate-app");
    EXPECT_FALSE(afterWonBattle);
    // The back key does not close this window: "Later" is still there to be tapped.
    pressBack();
    tapText("Later");
    waitUntil([&] { return account().appRateTimer > 1; });
    EXPECT_NEAR(account().appRateTimer, server::now() + 12 * HOUR, 1000);

    afterWonBattle = true;
    showMainScreenAnew();
    EXPECT_FALSE(find<RateAppWindow>()) << "it was put off";
    // The flag was not used up by the visit on which the question was put off, so making the stamp
    // old again is enough to bring the window back.
    local.edit(device, [](Account& account) { account.appRateTimer = 1; });
    showMainScreenAnew();
    tapText("Rate");
    waitUntil([&] { return account().appRateTimer == -1 && !find<RateAppWindow>(); });
}

TEST_F(MainScreen, ARatingQuestionThatClosesWhileItIsHiddenLeavesItsSwipeOff)
{
    start([](Account& account) { account.level = 3; });
    navigation().goToArenaDropInfo(ArenaLibrary::instance()->getItem(1));
    waitForScreen(ScreenKind::ArenaDropInfo);
    player().controller.onAppRateWindow.send(false); // what the question sends as it closes
    // Once in each direction, because a swipe may lead to a neighbour on either side. Neither may
    // move the game off the arena's screen.
    drag(Point{300, 150}, Point{420, 150}, 100);
    drag(Point{420, 150}, Point{300, 150}, 100);
    wait(1000);
    EXPECT_TRUE(isScreen(currentScreen(), ScreenKind::ArenaDropInfo));

    navigation().gotoBattleChoice();
    waitForScreen(ScreenKind::BattleChoice);
    wait(500);
    // The same drag as before, now with the main screen on view, leads to the cards. This shows
    // that the drags above were long enough to count as swipes.
    drag(Point{300, 150}, Point{420, 150}, 100);
    waitForScreen(ScreenKind::Cards);
}

TEST_F(MainScreen, TheCardsBadgeCountsNewCardsBeforeAffordableUpgrades)
{
    start([](Account& account) {
        account.gold = 0;
        for (auto& [id, card] : account.cards)
            card.count = 0;
        // Enough copies for an upgrade, but no gold to pay for it, so there is no badge until the
        // 1000 gold arrive.
        account.cards.begin()->second.count = 500;
    });
    EXPECT_FALSE(find<CardsStiker>());
    player().money.soft.add(1000);
    EXPECT_THAT(shownTexts(find<CardsStiker>()), ElementsAre("1"));
    EXPECT_TRUE(findTexture("imgs/item_reminder_bg_02_01.png", find<CardsStiker>()));

    // Two new cards beside the one that can be upgraded. The badge shows 2 and not 3, so new cards
    // replace the upgrades in the count, and the picture changes with the kind.
    for (const int index : {1, 2})
        player().cards.playerCards().at(index)->isNew = true;
    // Setting isNew tells nobody, so the signal is sent by hand.
    player().controller.onCardsChange.send();
    EXPECT_THAT(shownTexts(find<CardsStiker>()), ElementsAre("2"));
    EXPECT_TRUE(findTexture("imgs/item_reminder_bg_02_03.png", find<CardsStiker>()));
}

TEST_F(MainScreen, TheClansBadgeCountsOnlyChatThatCameAfterIt)
{
    start();
    PlayerClanData& data = player().clan;
    data.clanId = 1;
    data.clan = create<ClanData>();
    const auto post = [&](const char* type, double age) {
        data.clan->messages.push_back(create<ClanMessage>());
        data.clan->messages.back()->type = type;
        // The message is filled in completely before the signal goes out, since the listeners read
        // its type and age.
        data.clan->messages.back()->creation = serverNow() - age;
        data.onMessageListChange.send();
    };
    // Lets the clock move on, so that messages of age 0 are clearly later than the moment from
    // which the badge counts.
    wait(100);
    // The hour-old text is too early and the inbox message is not chat, so neither brings up the
    // badge. The fresh text then counts one and the signal that a request is possible adds
    // another, which makes 2.
    post("text", HOUR);
    post("inbox", 0);
    EXPECT_FALSE(find<ClansSticker>());
    post("text", 0);
    player().controller.canRequest.send();
    EXPECT_THAT(shownTexts(find<ClansSticker>()), ElementsAre("2"));
}

TEST_F(MainScreen, TheMarketBadgeComesWithTheUnlockAndVisitsAreReportedTwiceAMinute)
{
    // An empty screen of the market's kind: the visit counts as one to the market without its
    // contents being built.
    struct Stall : BaseScreenUI {};
    start([](Account& account) { account.level = 1; });
    // Replaced before the market opens, so that the first visit is counted.
    serve("market.view");
    EXPECT_FALSE(find<MarketSticker>());
    player().level.level.setValue(2);
    waitForScreen(ScreenKind::PlayerLevelUp);
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_TRUE(find<MarketSticker>());

    navigation().gotoScreen(create<ScreenOf<ScreenKind::Market, Stall>>());
    wait(10'000);
    navigation().gotoBattleChoice();
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_FALSE(find<MarketSticker>());
    EXPECT_EQ(calls, 1);
    // With the ten seconds spent in the market, 30 have passed since the first visit was reported,
    // so the next one is reported again.
    wait(20'000);
    navigation().gotoScreen(create<ScreenOf<ScreenKind::Market, Stall>>());
    waitUntil([&] { return calls == 2; });
}

} // namespace
} // namespace mq::game

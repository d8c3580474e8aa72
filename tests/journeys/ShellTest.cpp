// The root view, navigation and the game manager, with plain screens in place of the real ones.

#include "app/AppSYS.h"
#include "frameworks/gpu/StarSYS.h"
#include "game/GUI/windows/MessageBoxWindow.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioManager.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ControlLibrary.h"
#include "game/model/drop/DropItems.h"
#include "game/module/MainGameManager.h"
#include "game/module/MainModeManager.h"
#include "game/screens/BaseScreen.h"
#include "game/screens/ScreenInputs.h"
#include "game/screens/ScreenRegistry.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/BackStackManager.h"
#include "game/view/CurrencyPanel.h"
#include "game/view/GameView.h"
#include "game/view/MainBackground.h"
#include "game/view/MainButtonsPanel.h"
#include "game/view/SwapController.h"
#include "game/view/overlays/BlockArea.h"
#include "game/view/overlays/DropAnimationController.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "game/view/overlays/TutorialBlockManager.h"
#include "game/view/overlays/UsualHintItem.h"
#include "platform/core/Json.h"
#include "platform/gpu/Stage.h"
#include "platform/runtime/Desktop.h"
#include "platform/runtime/LocalNotifications.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "root/LaunchConfig.h"
#include "sapi/BaseSAPI.h"
#include "sapi/EventReceiverImplementation.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/support/Input.h"
#include "tests/support/Logged.h"
#include "tests/support/Thrown.h"
#include "tests/support/game/Journey.h"
#include "util/DataProxy.h"
#include "util/ShowingScope.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;

// Exercises the game's real root view, bottom menu, back stack and overlays, with screens that
// have no content of their own and merely record some of the input that navigation gives them. The
// fixture registers these screens before a game starts; the tests then move about by taps, direct
// navigation calls or platform events and read the result from the display tree. Switches and
// fades take game time, so an end state is checked after a wait. Taps and shown bounds are in
// window pixels, while the panels are laid out in design units, two to a pixel at the starting
// size of 575 by 1024.
constexpr const char* MARKET_TAB = "imgs/ico_btn_04a_market.png";
constexpr const char* CARDS_TAB = "imgs/ico_btn_04a_cards.png";

// Asks for the shared parts of the root view that the tests look for, so that a plain screen
// appears with its background, money and settings button.
struct PlainUI : BaseScreenUI {
    void load() override
    {
        showBackground();
        showCurrencyPanel();
        showSettingsButton();
    }
};

// One template serves all kinds: whatever its KIND, it implements each of the input interfaces, so
// navigation can hand over a chest, an arena move or a request for gold. Input that a test checks
// is kept in a field, the rest is dropped.
template <ScreenKind KIND>
struct PlainScreen : ScreenOf<KIND, PlainUI>, IMarketScreen, IClanScreen, IDropScreen, IArenaScreen {
    void setScroll(bool) override {}
    void showBuyGold() override { showsGold = true; }
    void setGoToSettings(bool) override {}
    void setChest(int chestLibId, const Ref<BaseDropItem>& drop) override
    {
        chestId = chestLibId;
        chestDrop = drop;
    }
    void setAnimationArenas(int fromArenaId, int toArenaId) override { arenaMove = {fromArenaId, toArenaId}; }

    bool showsGold = false;
    int chestId = 0;
    Ref<BaseDropItem> chestDrop;
    // The arena left, then the arena reached; {0, 0} until a move is set.
    std::pair<int, int> arenaMove;
};

// The kinds are template arguments because each is part of its screen's type; the fold makes one
// registration for each of them.
template <ScreenKind... KINDS> void registerPlainScreens()
{
    (ScreenRegistry::add<PlainScreen<KINDS>>(KINDS), ...);
}

struct Shell : BattleJourney {
    // Runs before a test can start the game, so the plain screens are in the registry when
    // navigation first asks for one.
    Shell()
    {
        using enum ScreenKind;
        // Blocked is not in this list, so the test of a locked tab meets the game's own screen.
        registerPlainScreens<Market, Cards, BattleChoice, Clan, PVE, Top, Boss, Journal, Drop, Arena>();
        // The background test depends on this: an arena's pictures are then fetched only when they
        // are wanted.
        app::LaunchConfig::instance().lazyResourceLoading = true;
    }

    // The amounts are fixed so that tests can look for 1234 and 56 as texts; the level decides
    // which tabs are open.
    void startAtLevel(int level)
    {
        start([level](server::Account& account) {
            account.level = level;
            account.gold = 1234;
            account.crystals = 56;
        });
    }

    // Dereferences the instance unchecked, so it is for use after a start.
    static GameView& view() { return *GameView::instance(); }
};

TEST_F(Shell, TheGameStartsOnTheBattleTabWithItsPanels)
{
    startAtLevel(5);

    EXPECT_EQ(currentScreen()->kind(), ScreenKind::BattleChoice);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"1234", "56", "Market", "Cards", "Battle", "Clans", "Bosses"}));
    EXPECT_EQ(shownBounds(view().getBackground()->image()), (Rectangle{0, 0, 575, 1024}));
    // The window's height counts as 2048 design units whatever it is in pixels, so the same 1772
    // is expected again after the resize.
    EXPECT_EQ(view().getMainButtonsPanel()->y(), 1772);
    EXPECT_TRUE(GameSYS::musicAudio()->isPlaying());
    saveScreenshot("root-view");

    Player::instance()->money.soft.add(6);
    EXPECT_TRUE(findText("1240"));

    resizeWindow(800, 600);
    EXPECT_EQ(shownBounds(view().getBackground()->image()), (Rectangle{0, 0, 800, 600}));
    EXPECT_NEAR(centerOf(findTexture("imgs/ico_btn_05a_battle.png")).x, 400, 2);
    // The panels keep their margins in design units, of which the window is now 800 / (600 / 2048) = 2730 wide.
    const CustomButton& settings = *view().getSettingsButton();
    // The button's right edge keeps 10 units from the window's. The exact width is 2730.67, hence
    // the tolerance of 1.
    EXPECT_NEAR(settings.x() + settings.baseWidth(), 2730 - 10, 1);
    EXPECT_EQ(settings.y(), 20);
    EXPECT_EQ(view().getCurrencyPanel()->position(), (Point{10, 20}));
    EXPECT_EQ(view().getMainButtonsPanel()->y(), 1772);
    EXPECT_EQ(currentScreen().as<BaseScreen>()->ui()->baseWidth(), 2730);
    saveScreenshot("root-view-wide");
}

TEST_F(Shell, AHiddenCurrencyPanelGoesStaleUntilItsUpdateAndEveryGoldChangeItSeesReachesTheCards)
{
    startAtLevel(5);
    int cardChanges = 0;
    Player::instance()->controller.onCardsChange.addHandler({this, [&] { ++cardChanges; }});

    view().hideCurrencyPanel();
    Player::instance()->money.soft.add(6);
    Player::instance()->money.hard.add(4);
    view().showCurrencyPanel();
    // The panel was hidden during both changes, and showing it again does not refresh it: the old
    // amounts stand although the player now has 1240 and 60.
    EXPECT_TRUE(findText("1234"));
    EXPECT_TRUE(findText("56"));
    EXPECT_EQ(cardChanges, 0);

    view().getCurrencyPanel()->update();
    EXPECT_TRUE(findText("1240"));
    EXPECT_TRUE(findText("60"));
    // The panel passes on the gold changes it notices. The 6 gold added while it was hidden are
    // noticed once, in update(); the next coin is noticed as it arrives and makes the count 2.
    EXPECT_EQ(cardChanges, 1);
    Player::instance()->money.soft.add(1);
    EXPECT_TRUE(findText("1241"));
    EXPECT_EQ(cardChanges, 2);
}

TEST_F(Shell, TabsSlideSidewaysAndTakeTheBackgroundAlong)
{
    startAtLevel(5);
    const auto battleChoice = currentScreen();

    tapTexture(MARKET_TAB);
    // 150 ms lie well inside the slide of 400 ms, so both screens are still on their way.
    wait(150);
    EXPECT_GT(battleChoice->x(), 0);
    // The market comes in from the left, one window width behind the old screen: with the old one
    // at 200, the new one is at -375.
    EXPECT_NEAR(currentScreen()->x(), battleChoice->x() - 575, 1e-6);
    // A tap on another tab in the middle of the slide must be ignored, so the wait below is still
    // for the market.
    tap(findTexture(CARDS_TAB));
    waitForScreen(ScreenKind::Market);

    EXPECT_EQ(view().getBackground()->image()->x(), 0);
    // The old screen is taken off the stage and put back at 0, because the same object is shown
    // again later.
    EXPECT_EQ(battleChoice->x(), 0);
    EXPECT_FALSE(battleChoice->parent());
    EXPECT_TRUE(find<CustomButton>(view().getMainButtonsPanel()->getButtonContainer(0))->isDisabled());
    EXPECT_THAT(loggedNotes("Switch screen: BattleChoice -> Market"), SizeIs(1));

    tapTexture("imgs/ico_btn_01b_plus.png");
    EXPECT_TRUE(currentScreen().as<PlainScreen<ScreenKind::Market>>()->showsGold);
    tapTexture("imgs/ico_btn_05a_battle.png");
    // Compared with the object from the start: returning to a tab shows its existing screen and
    // does not build another.
    EXPECT_EQ(waitForScreen(ScreenKind::BattleChoice), battleChoice);
}

TEST_F(Shell, TheBottomMenuMarksTheCurrentTabAndRaisesItsCaption)
{
    startAtLevel(5);
    const MainButtonsPanel& menu = *view().getMainButtonsPanel();
    // A tab's container holds its button, then its caption, shown or not.
    const auto buttonOf = [&](int tab) { return menu.getButtonContainer(tab)->getChildAt(0).as<CustomButton>(); };
    // From the bottom of a tab's button to the top of its caption, in design units.
    const auto captionGaps = [&] {
        std::vector<int> gaps;
        for (int tab = MainButtonsPanel::MARKET; tab <= MainButtonsPanel::PVP; ++tab) {
            const CustomButton& button = *buttonOf(tab);
            // A negative gap means that the caption begins above the button's lower edge and so
            // overlaps it.
            gaps.push_back(
                trunc32(menu.getButtonContainer(tab)->getChildAt(1)->y() - button.y() - button.baseHeight()));
        }
        return gaps;
    };

    // In the order of the tabs, with battle as the current one. At rest a caption has a gap of 5,
    // or -8 on the battle tab; being current takes the battle caption to -26 and, further down,
    // the market caption to -12.
    EXPECT_THAT(captionGaps(), ElementsAre(5, 5, -26, 5, 5));
    EXPECT_TRUE(buttonOf(MainButtonsPanel::BATTLE)->isDisabled());
    EXPECT_EQ(menu.getButtonContainer(MainButtonsPanel::BATTLE)->y(), -13);
    int faces = 0;
    for (int tab = MainButtonsPanel::MARKET; tab <= MainButtonsPanel::PVP; ++tab)
        faces += buttonOf(tab)->baseWidth();
    // Five buttons with four spaces of 20 units between them and no margin at the ends.
    EXPECT_EQ(menu.baseWidth(), faces + 4 * 20);

    tapTexture(MARKET_TAB);
    waitForScreen(ScreenKind::Market);
    EXPECT_THAT(captionGaps(), ElementsAre(-12, 5, -8, 5, 5));
    const double marketSegment = view().getBackground()->image()->x();
    navigation().goToTop();
    waitForScreen(ScreenKind::Top);
    // The top screen belongs to no tab, so each caption is at its resting place and no button is
    // disabled.
    EXPECT_THAT(captionGaps(), ElementsAre(5, 5, -8, 5, 5));
    for (int tab = MainButtonsPanel::MARKET; tab <= MainButtonsPanel::PVP; ++tab)
        EXPECT_FALSE(buttonOf(tab)->isDisabled()) << tab;
    // Without a tab of its own a screen leaves the background where the last tab put it.
    EXPECT_EQ(view().getBackground()->image()->x(), marketSegment);
}

TEST_F(Shell, SlidesLastAsLongAsTheSpeedSettingSays)
{
    startAtLevel(5);
    // Takes the navigation call as a member pointer, so that one timer serves each kind of switch.
    // The time is the game's, in milliseconds, and runs until the view reports that the switch is
    // over.
    const auto switchTime = [this](void (MainModeManager::*go)()) {
        const std::int64_t begin = runtime::getTimer();
        (navigation().*go)();
        waitUntil([] { return !view().isSwitching(); }, "the switch to end");
        return static_cast<double>(runtime::getTimer() - begin);
    };
    // A server value of 2 makes the factor 0.5.
    for (const double factor : {1.0, 0.5}) {
        ControlLibrary::instance()->screenAnimationSpeedCoef = factor;
        // With a factor of 0.5 the slides are expected to take 200 and 350 ms; the tolerance
        // leaves room for whole frames.
        EXPECT_NEAR(switchTime(&MainModeManager::gotoMarket), 400 * factor, 40) << "the tab slide at " << factor;
        EXPECT_NEAR(switchTime(&MainModeManager::goToTop), 700 * factor, 40) << "the plain slide at " << factor;
        // Not measured: it only brings the next round back to the same first screen.
        switchTime(&MainModeManager::gotoBattleChoice);
    }
}

TEST_F(Shell, ALockedTabLeadsToTheBlockedScreenAndBack)
{
    // One level below the 3 that the clan tab asks for.
    startAtLevel(2);

    tapTexture("imgs/ico_btn_04a_clans.png");
    waitForScreen(ScreenKind::Blocked);
    // The list is exact, so it also shows that the amounts and the menu captions are hidden on
    // this screen.
    EXPECT_THAT(shownTexts(), UnorderedElementsAre("Back", text("blocked.clan"), "Opens at level 3"));
    saveScreenshot("blocked");

    tapTexture("imgs/ico_btn_01c_back.png");
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_EQ(currentScreen().as<BaseScreen>()->ui()->y(), 0);
    EXPECT_EQ(view().getMainButtonsPanel()->y(), 1772);

    // The menu must not only be back in its place but also take touches again.
    tapTexture(MARKET_TAB);
    waitForScreen(ScreenKind::Market);
}

TEST_F(Shell, TheBackKeyRetracesScreensAndDialogsAndThenPutsTheGameAway)
{
    startAtLevel(5);
    navigation().goToTop();
    navigation().gotoBoss();
    // Asking for the screen that is already the target must not lengthen the way back: after Boss
    // the loop below expects Top and then BattleChoice.
    navigation().gotoBoss();
    pressBack();
    ASSERT_TRUE(runtime::Stage::instance().isActive()) << "a key pressed during a switch is swallowed";
    waitForScreen(ScreenKind::Boss);
    EXPECT_FALSE(isShown(view().getMainButtonsPanel()));

    const auto alert = WindowsHelper::showAlert("Mind the gap");
    waitUntilIdle();
    pressBack();
    // By default an alert stays open on the back key; the flag on the next line is what lets the
    // key close it.
    EXPECT_TRUE(isShown(alert));
    alert->canCloseByBackButton = true;
    pressBack();
    waitUntilIdle();
    EXPECT_FALSE(isShown(alert));

    for (const ScreenKind expected : {ScreenKind::Top, ScreenKind::BattleChoice}) {
        pressBack();
        waitForScreen(expected);
    }
    EXPECT_THAT(thrownBy([] { BackStackManager::instance()->removeBlock(); }), "Что-то не так");
    // If the refused removal had still taken the count to -1, this block would only bring it to 0
    // and the back key would get through.
    BackStackManager::instance()->addBlock();
    pressBack();
    ASSERT_TRUE(runtime::Stage::instance().isActive()) << "a surplus removal leaves no block owing";
    BackStackManager::instance()->removeBlock();
    // The key pressed under the block is dropped, not kept for the moment the block ends.
    ASSERT_TRUE(runtime::Stage::instance().isActive());
    pressBack();
    EXPECT_FALSE(runtime::Stage::instance().isActive()) << "on the last screen the game goes to the background";
    EXPECT_FALSE(runtime::isQuitting());

    // Brings the game back from the background; it must return to the screen it left and still
    // react to taps.
    runtime::Stage::instance().dispatch(runtime::ActivationEvent{true});
    wait(1);
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::BattleChoice);
    tapTexture(MARKET_TAB);
    waitForScreen(ScreenKind::Market);
}

TEST_F(Shell, AnOpenDialogStaysCentredAndKeepsTheWholeWindowDimmedAcrossAResize)
{
    startAtLevel(5);
    const auto alert = WindowsHelper::showAlert("Mind the gap", "The tunnel ahead is narrow.");
    waitUntilIdle();
    resizeWindow(800, 600);
    EXPECT_NEAR(centerOf(alert).x, 400, 3);
    EXPECT_NEAR(centerOf(alert).y, 300, 3);

    tap(findTexture("imgs/ico_btn_04a_clans.png"));
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::BattleChoice) << "the overlay reaches the new edges";
    tapText(text("alert.btn"), alert);
    waitUntilIdle();
    // The same tab opens once the dialog is closed, so it was the dialog that held back the first
    // tap.
    tapTexture("imgs/ico_btn_04a_clans.png");
    waitForScreen(ScreenKind::Clan);
}

TEST_F(Shell, GoingBackFromAnOpenedChestLeadsToTheBattleTab)
{
    startAtLevel(5);
    // The chest is opened from the cards, yet the way back must not lead there.
    navigation().gotoCardsManagement();
    navigation().gotoScreen(navigation().screen(ScreenKind::Drop));
    waitForScreen(ScreenKind::Drop);
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
}

TEST_F(Shell, TheStartSwitchAppliesOnceAndANotificationPicksItsScreen)
{
    // Has to be set before the start, which is when it is read.
    app::LaunchConfig::instance().startIn = "market";
    startAtLevel(5);
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::Market);

    MainGameManager::instance()->onBattleStartFailed(BattleType::FIENDLY);
    waitForScreen(ScreenKind::Clan);
    // The way to the clan leads over the battle tab, and this note shows that the start setting
    // did not send the game to the market a second time.
    EXPECT_THAT(loggedNotes("Switch screen: Market -> BattleChoice"), SizeIs(1));

    // Set before the call that acts on it. The value "pvp" selects the screen of kind PVE.
    GameSYS::preferedScreen = "pvp";
    navigation().activateFromNotification();
    waitForScreen(ScreenKind::PVE);
}

TEST_F(Shell, AfterARatedBattleThatChangedTheArenaTheLadderShowsTheMoveAboveTheMainScreen)
{
    start([](server::Account& account) { account.rate = 420; });
    startRatedBattle();
    // 420 + 380 makes a rating of 800, which moves the player from arena 3 to arena 4. It is added
    // during the battle, so the change is there to be noticed when the battle is left.
    Player::instance()->rate.rate.add(380);
    MainGameManager::instance()->quitBattle();
    const auto ladder = waitForScreen(ScreenKind::Arena).as<PlainScreen<ScreenKind::Arena>>();
    EXPECT_EQ(ladder->arenaMove, std::pair(3, 4));
    // preventObject() gives the screen that lies below the current one, here the main screen under
    // the ladder.
    ASSERT_TRUE(BackStackManager::instance()->preventObject());
    EXPECT_TRUE(isScreen(BackStackManager::instance()->preventObject(), ScreenKind::BattleChoice));

    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_FALSE(BackStackManager::instance()->preventObject()) << "nothing lies below the main screen";

    // Coming back again without a change of arena shows the main screen alone.
    MainGameManager::instance()->onBattleStartFailed(BattleType::PRACTICE);
    waitUntilIdle();
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::BattleChoice);
    // Still the one note from the first return, so the second did not pass through the ladder.
    EXPECT_THAT(loggedNotes("-> Arena"), SizeIs(1));
}

TEST_F(Shell, ABossesChestIsCreditedOnceAndOpenedAboveThePvETab)
{
    startAtLevel(5);
    MainGameManager::instance()->startPvEBattle(BattleType::PVE_NEXT);
    waitForBattle();
    const int goldBefore = Player::instance()->money.soft.intValue();
    // Sent while the battle still runs, because leaving it is what leads to the reveal. The two
    // entries stay separate drops, and their 77 and 3 add up to the 80 gold expected below.
    serverEvents().onBattleResult.send(
        Value::object({{"chest", parseJson(R"([{"id": 1, "value": 77}, {"id": 1, "value": 3}])")}}));
    MainGameManager::instance()->quitBattle();

    const auto reveal = waitForScreen(ScreenKind::Drop).as<PlainScreen<ScreenKind::Drop>>();
    EXPECT_EQ(reveal->chestId, 4);
    ASSERT_TRUE(reveal->chestDrop.as<DropArrayItem>());
    EXPECT_THAT(reveal->chestDrop.as<DropArrayItem>()->drops, SizeIs(2));
    EXPECT_EQ(Player::instance()->money.soft.intValue(), goldBefore + 80) << "credited before the reveal";
    EXPECT_TRUE(isScreen(BackStackManager::instance()->preventObject(), ScreenKind::PVE));

    // The result stays with the battle mode until its next battle; the menus must not credit it again.
    MainGameManager::instance()->onBattleStartFailed(BattleType::PVE_NEXT);
    waitForScreen(ScreenKind::PVE);
    EXPECT_EQ(Player::instance()->money.soft.intValue(), goldBefore + 80);
}

TEST_F(Shell, ASwipeIsQuickFarAndLevelAndNoBlockIsInForce)
{
    startAtLevel(5);
    // A detector needs at least one direction to report, so two empty handlers are refused on
    // creation.
    EXPECT_EQ(thrownBy([] { create<SwapController>(display::StarSYS::stage, Handler<>(), Handler<>()); }),
              "Хотябы одна функция не должна быть null");
    std::string swipes;
    const auto detector = create<SwapController>(display::StarSYS::stage, Handler<>(this, [&] { swipes += "L"; }),
                                                 Handler<>(this, [&] { swipes += "R"; }));
    detector->activate();
    // Returns what the drag reported and empties the record, so each check sees its own drag
    // alone. The touch starts at the same point each time and moves by `way` pixels.
    const auto swipe = [&](Point way, int milliseconds = 100) {
        drag(Point{300, 500}, Point{300, 500} + way, milliseconds);
        return std::exchange(swipes, "");
    };

    // These five drags mark the limits. 30 pixels sideways are enough and 29 are not; the sideways
    // part must exceed the upright one, so 80 against 79 counts and 80 against 80 does not; and a
    // drag of 300 ms is too slow where 100 ms will do.
    EXPECT_EQ(swipe({30, 0}), "R");
    EXPECT_EQ(swipe({-80, 79}), "L");
    EXPECT_EQ(swipe({29, 0}), "");
    EXPECT_EQ(swipe({80, 80}), "");
    EXPECT_EQ(swipe({80, 0}, 300), "");

    // A touch that went down before the detector was switched off and on again is no swipe.
    pressMouse({300, 500});
    wait(50);
    detector->deactivate();
    detector->activate();
    // 100 pixels in about 50 ms would count as a swipe to the right if the detector still
    // remembered where the touch began.
    releaseMouse({400, 500});
    wait(50);
    EXPECT_EQ(swipes, "");

    const auto alert = WindowsHelper::showAlert("Hold still");
    waitUntilIdle();
    EXPECT_EQ(swipe({80, 0}), "") << "while a dialog is open";
    alert->canCloseByBackButton = true;
    pressBack();
    waitUntilIdle();
    // The detector was not activated again: the dialog only suspends it.
    EXPECT_EQ(swipe({80, 0}), "R");

    // Switched off first, so that the activation tied to the scope is the only one in force.
    detector->deactivate();
    {
        ShowingScope showing;
        detector->activate(showing);
        EXPECT_EQ(swipe({80, 0}), "R");
    }
    EXPECT_EQ(swipe({80, 0}), "") << "after the showing it was activated for";
    // Active again without a scope, so that the missing swipe below can only be due to the input
    // block.
    detector->activate();

    GameSYS::blockArea->block();
    EXPECT_EQ(swipe({80, 0}), "");
}

TEST_F(Shell, TheInputBlockCountsItsReasonsAndSwallowsTouches)
{
    startAtLevel(5);
    BlockArea& area = *GameSYS::blockArea;
    // With no block in force even the first removal is one too many.
    EXPECT_EQ(thrownBy([&] { area.unBlock(); }), "Unblocking more than blocking");

    area.block("A");
    area.block();
    // Reasons are counted by name: two blocks are in force, but none under "B". The refusal must
    // leave both counts as they were, since each is removed by its own name afterwards.
    EXPECT_EQ(thrownBy([&] { area.unBlock("B"); }), "Unblocking more than blocking");
    area.unBlock();
    // One of the two reasons is gone, and the remaining "A" is enough to keep touches out.
    tap(findTexture(CARDS_TAB));
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::BattleChoice);
    EXPECT_TRUE(findText("Loading..."));
    saveScreenshot("input-block");

    area.unBlock("A");
    tap(findTexture(CARDS_TAB));
    // No wait is needed: the new screen is the current one as soon as its switch begins.
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::Cards);
}

TEST_F(Shell, AfterAResizeTheInputBlockStillCoversTheWholeWindowAndKeepsItsSignCentred)
{
    constexpr const char* CLANS_TAB = "imgs/ico_btn_04a_clans.png";
    startAtLevel(5);
    GameSYS::blockArea->block("T.wait");
    resizeWindow(800, 600);
    EXPECT_NEAR(centerOf(findText("Loading...")).x, 400, 2);
    // Before the resize the cover was 1150 units wide, which are 337 pixels now.
    ASSERT_GT(centerOf(findTexture(CLANS_TAB)).x, 337);
    tap(findTexture(CLANS_TAB));
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::BattleChoice);

    // The reason has to be the one given to block(), as the blocks are counted by name.
    GameSYS::blockArea->unBlock("T.wait");
    tap(findTexture(CLANS_TAB));
    waitForScreen(ScreenKind::Clan);
}

TEST_F(Shell, MessagesReplaceEachOtherAndAHintEndsWithTheNextTouch)
{
    startAtLevel(5);
    PopUpMessageManager& popUps = *GameSYS::popUpMessageManager;
    popUps.showMessage("First");
    wait(600);
    popUps.showMessage("Second", 1, true);
    popUps.showUsualHint("Settings", "Sound, music and your name", view().getSettingsButton());
    wait(600);
    EXPECT_FALSE(findText("First"));
    // Half of the window's 1024 pixels: the second message has the centre to itself and is not
    // placed below the first.
    EXPECT_NEAR(centerOf(findText("Second")).y, 512, 5);
    saveScreenshot("message-and-hint");

    tap(findTexture(CARDS_TAB));
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::BattleChoice) << "the veil takes the touch";
    EXPECT_FALSE(find<UsualHintItem>());
    // Together with the wait of 600 ms before the tap this makes a second since the message was
    // shown, and by then it is gone.
    wait(400);
    EXPECT_FALSE(findText("Second"));
}

TEST_F(Shell, TheTutorialOverlayLetsOnlyItsHolesBeTouched)
{
    startAtLevel(5);
    TutorialBlockManager& overlay = *GameSYS::tutorialBlockManager;
    // Measured before the overlay covers the tab, as the hole has to match the button exactly.
    const Rectangle target = shownBounds(findTexture(CARDS_TAB));
    const auto cursor = create<gpu::Image>(GameSYS::textures->imgs.ico_arrow_01_01());
    // The place is given in window pixels but the size in design units, hence the doubling.
    overlay.addBlock(target.topLeft(), 2 * target.width, 2 * target.height);
    overlay.showDark({}, 10, 10);
    overlay.showDark(target.center(), 2 * target.width, 2 * target.height);
    overlay.showSimpleCursor(cursor, {570, 500}, 100);
    overlay.showWithBlock();
    wait(1500);
    // At 570 of 575 pixels there is no room on the right, so the cursor is mirrored and points
    // from the left.
    EXPECT_EQ(cursor->scaleX(), -1);
    // 570 pixels are 1140 units. The cursor stands off by the 100 it was given and 30 more, at
    // 1010.
    EXPECT_NEAR(cursor->x(), 1140 - 100 - 30, 3);
    saveScreenshot("tutorial-overlay");

    // Outside the hole neither a tap nor the back key may get through; the tap on the cards
    // afterwards goes through the hole.
    tap(findTexture(MARKET_TAB));
    pressBack();
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::BattleChoice);
    tap(findTexture(CARDS_TAB));
    waitForScreen(ScreenKind::Cards);

    // Hiding has to undo all that showing did: the block on the back key, the cursor on the stage
    // and the cover over the other tabs.
    overlay.hide();
    EXPECT_FALSE(BackStackManager::instance()->isBlocked());
    EXPECT_FALSE(cursor->parent());
    tapTexture(MARKET_TAB);
    waitForScreen(ScreenKind::Market);
}

TEST_F(Shell, RewardsFlyUpInARowAndStackByKind)
{
    startAtLevel(5);
    const auto gold = create<DropCurrencyItem>(DropAnimationController::GOLD);
    gold->value = 50;
    const auto xp = create<DropXPItem>();
    xp->value = 10;
    const auto drop = create<DropArrayItem>();
    drop->drops = {gold, create<DropCardItem>(), xp};

    GameSYS::dropAnimController->loadDrop(drop);
    GameSYS::dropAnimController->showAnim(DropAnimationController::GOLD, 7);
    // Read straight after the calls, before the rewards have moved from their starting places.
    const auto shown = view().topUILayer()->children();
    // Gold, experience and the separate gold; the card in the array adds nothing to this layer.
    ASSERT_THAT(shown, SizeIs(3));
    EXPECT_EQ(shown[1]->x() - shown[0]->x(), 250);
    // The second gold reward starts 50 units below the first one, while the reward of another kind
    // stands beside it in the row.
    EXPECT_NEAR(shown[2]->y() - shown[0]->y(), 50, 1);
    wait(400);
    EXPECT_THAT(shownTexts(view().topUILayer()), ElementsAre("+50", "+10", "+7"));
    saveScreenshot("rewards");

    waitUntil([] { return view().topUILayer()->numChildren() == 0; }, "the animations to end");
}

TEST_F(Shell, RewardsOfOneKindStackTenDeepAndThenStartAtTheTopAgain)
{
    startAtLevel(5);
    DropAnimationController& rewards = *GameSYS::dropAnimController;
    std::vector<double> heights;
    // Eleven rewards, one more than a stack holds. Each height is taken as soon as the reward is
    // added, before it can fly up.
    for (int count = 0; count < 11; ++count) {
        rewards.showAnim(DropAnimationController::GOLD, count);
        heights.push_back(view().topUILayer()->children().back()->y());
    }
    // The tenth starts 450 units below the first; the eleventh has no place left and begins at the
    // top again.
    EXPECT_NEAR(heights[9] - heights[0], 9 * 50, 1);
    EXPECT_NEAR(heights[10], heights[0], 1);

    waitUntil([] { return view().topUILayer()->numChildren() == 0; }, "the animations to end");
    rewards.showAnim(DropAnimationController::GOLD, 1);
    // Continuing the old count would put this one 50 units lower, after the eleventh, so the count
    // must start afresh once the rewards are gone.
    EXPECT_NEAR(view().topUILayer()->children().back()->y(), heights[0], 1) << "a new run starts at the top";
}

TEST_F(Shell, TheBackgroundFadesToAnArenaThatItMustFetchFirst)
{
    startAtLevel(5);
    const MainBackground& background = *view().getBackground();
    const auto firstPicture = background.image()->texture();

    view().getBackground()->changeTexture(ArenaLibrary::instance()->getItem(3), 1);
    waitUntil([&] { return background.image()->texture() != firstPicture; }, "the new picture");
    // During the fade the old picture lies at the bottom and image() is already the new one, still
    // almost transparent above it.
    EXPECT_EQ(background.getChildAt(0).as<gpu::Image>()->texture(), firstPicture);
    EXPECT_LT(background.image()->alpha(), 0.2);
    wait(1100);
    // The fade of one second is over and the old picture has been removed, which leaves the new
    // one and the shade.
    EXPECT_EQ(background.numChildren(), 2);

    const auto fetched = background.image()->texture();
    view().getBackground()->changeTexture(Player::instance()->rate.arena());
    EXPECT_NE(background.image()->texture(), fetched) << "a library at hand changes the picture at once";
    EXPECT_EQ(background.numChildren(), 2);
    EXPECT_EQ(background.image()->alpha(), 1);
}

TEST_F(Shell, EachTabMovesTheBackgroundByAFifthOfWhatItHasToSpare)
{
    startAtLevel(5);
    MainBackground& background = *view().getBackground();
    // Twice the window's height, so it is drawn at half size, and it is wide enough to have
    // something to spare at the sides.
    background.image()->setTexture(gpu::Texture::fromColor(2300, 2048, 0x445566));
    background.onResize(575, 1024);
    // 1150 pixels wide once it covers the window, 575 of them to spare.
    EXPECT_EQ(background.image()->bounds(), (Rectangle{-230, 0, 1150, 1024})) << "the battle tab is the third";

    const auto imageX = [&](int segment) {
        background.setSegmentX(segment);
        return background.image()->x();
    };
    // A fifth of the spare 575 pixels is 115, so segment 0 is at 0, the battle tab's segment 2 at
    // -230 and segment 4 at -460.
    EXPECT_EQ(imageX(0), 0);
    EXPECT_EQ(imageX(4), -460) << "the last tab stops short of the right edge";
    EXPECT_EQ(imageX(5), -460);
    // A segment outside the tabs is ignored and not brought into range, which would have given 0
    // here.
    EXPECT_EQ(imageX(-1), -460);
    EXPECT_EQ(background.getChildAt(1)->x(), -460) << "the shade goes along";
}

TEST_F(Shell, APlayerWithoutAnArenaStillChangesTabsAndKeepsTheBackground)
{
    startAtLevel(5);
    const auto picture = view().getBackground()->image()->texture();
    // Loading an empty list leaves no arena to be found. The rating is changed afterwards, and the
    // assertion makes sure that the player really has none before the tabs are tried.
    ArenaLibrary::instance()->load(DataProxy(Value::array()));
    Player::instance()->rate.rate.add(1);
    ASSERT_FALSE(Player::instance()->rate.arena());

    tapTexture(MARKET_TAB);
    waitForScreen(ScreenKind::Market);
    tapTexture(CARDS_TAB);
    waitForScreen(ScreenKind::Cards);
    EXPECT_EQ(view().getBackground()->image()->texture(), picture);
}

TEST_F(Shell, SoundComesBackAfterTwoDeactivationsInARow)
{
    start([](server::Account& account) { account.music = false; });
    runtime::Stage::instance().onDeactivate.send();
    // The second deactivation finds the sound already at 0 and must not take that for the volume
    // to restore.
    runtime::Stage::instance().onDeactivate.send();
    EXPECT_EQ(AudioManager::instance().soundVolume(), 0);

    runtime::Stage::instance().onActivate.send();
    EXPECT_EQ(AudioManager::instance().soundVolume(), 1);
    // The account has music switched off, so coming back must not turn it on along with the sound.
    EXPECT_EQ(AudioManager::instance().musicVolume(), 0);
}

TEST_F(Shell, ALostConnectionShowsItsIconAndStopsTouches)
{
    startAtLevel(5);
    sapi::BaseSAPI::instance->connectionLost.send();
    EXPECT_NEAR(centerOf(findTexture("imgs/wifi.png")).y, 512, 1);
    tap(findTexture(CARDS_TAB));
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::BattleChoice);

    sapi::BaseSAPI::instance->connectionRestored.send();
    EXPECT_FALSE(findTexture("imgs/wifi.png"));
    tap(findTexture(CARDS_TAB));
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::Cards);
}

TEST_F(Shell, TouchesComeBackOnlyWhenBothTheSwitchAndTheLostConnectionHaveEnded)
{
    startAtLevel(5);
    sapi::BaseSAPI::instance->connectionLost.send();
    // Called directly, as taps on the menu do not get through while the connection is lost.
    navigation().gotoCardsManagement();
    waitForScreen(ScreenKind::Cards);
    EXPECT_FALSE(display::StarSYS::stage->touchable()) << "a switch that ends while the connection is lost";
    tap(findTexture(MARKET_TAB));
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::Cards);

    navigation().gotoMarket();
    ASSERT_TRUE(view().isSwitching());
    // The reverse order: now the connection returns first and the switch is what still holds back
    // touches.
    sapi::BaseSAPI::instance->connectionRestored.send();
    EXPECT_FALSE(display::StarSYS::stage->touchable()) << "the connection back in the middle of a switch";
    waitForScreen(ScreenKind::Market);
    EXPECT_TRUE(display::StarSYS::stage->touchable());
    tap(findTexture(CARDS_TAB));
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::Cards);
}

TEST_F(Shell, TheDevicesNetworkShowsAndHidesTheLostConnectionIcon)
{
    startAtLevel(5);
    runtime::onReachabilityChanged().send(runtime::Network::None);
    EXPECT_TRUE(findTexture("imgs/wifi.png"));
    // Sent between losing the network and getting WiFi, so the icon is up and would disappear if
    // this value counted as a connection.
    runtime::onReachabilityChanged().send(runtime::Network::Other);
    EXPECT_TRUE(findTexture("imgs/wifi.png")) << "an unknown kind of network changes nothing";
    runtime::onReachabilityChanged().send(runtime::Network::WiFi);
    EXPECT_FALSE(findTexture("imgs/wifi.png"));
}

TEST_F(Shell, AnErrorEndsInOneAlertThatRestartsEvenInTheMiddleOfASwitch)
{
    // Fails in prepare(), after the switch has begun, so the alert has to appear and take a tap
    // although the switch cannot finish.
    struct BrokenScreen : PlainScreen<ScreenKind::ReplayTV> {
        void prepare(const Handler<>&) override { throw Error("Rockfall"); }
    };
    startAtLevel(5);
    // One call covers both errors, since the second message contains the same word.
    allowError("Rockfall");
    int restarts = 0;
    runtime::onDesktopRequest().addHandler(
        {this, [&](runtime::DesktopRequest request) { restarts += request == runtime::DesktopRequest::Relaunch; }});

    runtime::guarded([] { view().switchScreen(create<BrokenScreen>()); });
    // This error arrives while the first is being dealt with and must not add a second alert.
    runtime::guarded([] { throw Error("Rockfall again"); });
    waitFor<MessageBoxWindow>();
    EXPECT_THAT(findAll<MessageBoxWindow>(), SizeIs(1));
    saveScreenshot("message-box");

    tapText("Restart");
    EXPECT_EQ(restarts, 1);
}

TEST_F(Shell, ALoginOnAnotherDeviceOffersOnlyTheExit)
{
    startAtLevel(5);
    sapi::EventReceiverImplementation::instance->onLoginOnOtherDevice.send(Value::object());
    const Point exitButton = centerOf(findText("Exit", waitFor<MessageBoxWindow>()));
    // Checked before the exit is tapped: the sockets are already off when the message appears.
    EXPECT_FALSE(sapi::BaseSAPI::socketsAvailable);

    test::tap(exitButton);
    EXPECT_TRUE(runtime::isQuitting());
}

} // namespace
} // namespace mq::game

// The choreographed transitions between the main screen, the search and the battle, and between the cards and a
// card's info: each gives the screens back as they stand without it.

#include "frameworks/skeletal/TBArmature.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ControlLibrary.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/hud/BattleUI.h"
#include "game/screens/battle/hud/ScorePanel.h"
#include "game/screens/battle/hud/UserInfoPanel.h"
#include "game/screens/battle/hud/hand/BattleCardsPanel.h"
#include "game/screens/battle/hud/hand/NextCardPanel.h"
#include "game/screens/battle/hud/mana/ManaPanel.h"
#include "game/screens/battle/hud/time/TimerPanel.h"
#include "game/screens/battleChoice/BattleChoiceScreen.h"
#include "game/screens/battleChoice/chests/ChestsOpenPanel.h"
#include "game/screens/battleChoice/chests/FreeChestsPanel.h"
#include "game/screens/battleChoice/panels/ButtonsPanels.h"
#include "game/screens/battleChoice/panels/PlayerInfoPanel.h"
#include "game/screens/battleSearch/BattleSearchScreen.h"
#include "game/screens/cards/ui/BattleDeckCardsPanel.h"
#include "game/screens/cards/ui/CollectionCardsPanel.h"
#include "game/screens/cards/ui/LockedCardsPanel.h"
#include "game/uiComponents/ArenaAnimationItem.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/view/CurrencyPanel.h"
#include "game/view/GameView.h"
#include "game/view/MainButtonsPanel.h"
#include "localserver/Call.h"
#include "platform/runtime/Runtime.h"
#include "tests/journeys/CardsJourney.h"
#include "tests/journeys/MotionTable.h"
#include "tests/journeys/PieceStates.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;

// The tests photograph a screen as a list of named pieces, run a transition, and compare the new
// states with the old ones. The lists are built anew for each photograph in a fixed order, so two
// of them can be compared entry by entry.
struct Transitions : CardsJourney {
    static const GameView& view() { return *GameView::instance(); }

    /// From now on the server answers no search, so no battle can take the player off the search screen.
    void holdSearches()
    {
        // The server already has a method under this name, and insert_or_assign replaces it where
        // a plain insert would keep the old one. The deferred call leaves the client searching
        // until the test presses back.
        local->methods.insert_or_assign(
            "battle.search", server::Method(server::Access::Player, [](server::Call& call) { call.defer(); }));
    }

    // These pieces belong to the game view and not to a screen, so the main screen's transition
    // has to hide them and bring them back as well.
    static NamedPieces sharedPanels()
    {
        NamedPieces named{{"purse", view().getCurrencyPanel()}, {"settings", view().getSettingsButton()}};
        // The loop counts through the group constants as integers, from MARKET to PVP inclusive,
        // so it relies on their values being consecutive. The groups share one name and are told
        // apart by their place in the list.
        for (int group = MainButtonsPanel::MARKET; group <= MainButtonsPanel::PVP; ++group)
            named.emplace_back("menu group", view().getMainButtonsPanel()->getButtonContainer(group));
        return named;
    }

    // Includes the shared panels, so one comparison covers both the screen's own pieces and those
    // of the game view.
    static NamedPieces mainPieces()
    {
        const auto& ui = *navigation().screen(ScreenKind::BattleChoice).as<BattleChoiceScreen>()->ui();
        NamedPieces named{{"arena", ui.areanaImg()},
                          {"arena name", ui.arenaNameTA()->display()},
                          {"battle", ui.playButton()},
                          {"player", ui.userInfoPanel()},
                          {"free chest", ui.freeChestsPanel()->freeChest()},
                          {"crown chest", ui.freeChestsPanel()->crownChest()},
                          {"achievements", ui.leftButtonsPanel()->achievementsBtn()},
                          {"fire", ui.leftButtonsPanel()->fire()},
                          {"journal", ui.leftButtonsPanel()->messageBtn()},
                          {"top", ui.leftButtonsPanel()->topBtn()},
                          {"replays", ui.rightButtonsPanel()->replayBtn()},
                          {"training", ui.rightButtonsPanel()->cardsGotBtn()},
                          {"spare", ui.rightButtonsPanel()->friendsBtn()}};
        // Slots are numbered from 0, so this takes slots 0 to 3.
        for (int slot = 0; slot < 4; ++slot)
            named.emplace_back("chest", ui.chestsOpenPanel()->getChestAt(slot));
        for (auto& panel : sharedPanels())
            named.push_back(std::move(panel));
        return named;
    }

    // Read once after the choreographed arrival and once after the plain slide; the two lists must
    // agree in full.
    static NamedPieces searchPieces()
    {
        const auto& ui = *navigation().screen(ScreenKind::BattleSearch).as<BattleSearchScreen>()->ui();
        return {{"arena", ui.areanaImg()},
                {"arena name", ui.arenaNameTA()->display()},
                {"cancel", ui.cancelButton()},
                {"top", ui.topBG()},
                {"bottom", ui.botBG()},
                {"state", ui.stateContainer()},
                {"searching", ui.stateTF()->display()},
                {"magnifier", ui.arm()->display()},
                {"estimate", ui.whieLine()},
                {"tip title", ui.tipTitleTF()},
                {"tip", ui.tipTextTF()}};
    }

    /// The cards tab's titles, its deck's background and its footer.
    static NamedPieces cardsTitles()
    {
        const MainCardsPanel& panel = *list();
        const BattleDeckCardsPanel& deck = *panel.battleDeckCardsPanel();
        const auto& collection = *panel.collectionCardsPanel()->titlePanel();
        return {{"deck title", deck.titlePanel()->titleCont()},
                {"deck buttons", deck.titlePanel()->buttonsCont()},
                {"average", deck.descriptionPanel()},
                {"deck", deck.bg()},
                {"collection title", collection.titleCont()},
                {"count", collection.countCont()},
                {"description", collection.description()},
                {"not found", panel.lockedCardsPanel()->titlePanel()->title()->display()}};
    }

    // Titles come first, then the tiles of the deck, the collection and the locked cards, then the
    // menu groups. A tile that came back in another section or another order would therefore show
    // up as a difference.
    static NamedPieces cardsPieces()
    {
        const MainCardsPanel& panel = *list();
        const BattleDeckCardsPanel& deck = *panel.battleDeckCardsPanel();
        NamedPieces named = cardsTitles();
        // The casts give the three entries one common type, without which the braced list could
        // not be deduced.
        for (const CardSection* section : {static_cast<const CardSection*>(&deck),
                                           static_cast<const CardSection*>(panel.collectionCardsPanel().get()),
                                           static_cast<const CardSection*>(panel.lockedCardsPanel().get())}) {
            for (const auto& tile : section->cards())
                named.emplace_back("tile", tile);
        }
        for (int group = MainButtonsPanel::MARKET; group <= MainButtonsPanel::PVP; ++group)
            named.emplace_back("menu group", view().getMainButtonsPanel()->getButtonContainer(group));
        return named;
    }

    // The reference is taken after opening the info from the main screen, and the comparison after
    // opening it from the cards, where the transition runs.
    static NamedPieces cardInfoPieces()
    {
        const auto& ui = *navigation().screen(ScreenKind::CardInfo).as<CardInfoScreen>()->ui();
        return {{"description", ui.cardDescription()},
                {"stats", ui.statsPanel()},
                {"bottom", ui.bottomPanel()},
                {"back", ui.backButton()},
                {"back label", ui.backLabel()->display()},
                {"upgrade show", ui.levelUpContainerUI()},
                {"card", ui.cardItem()},
                {"card effect", ui.cardArmature()->display()}};
    }

    /// From the tap to the end of the switch, in milliseconds of the game's clock.
    int switchTime(const std::function<void()>& gesture)
    {
        // The clock is read before the gesture, so the tap itself counts. The gesture has to have
        // started the switch by the time it returns; otherwise the wait could find no switch
        // running and end at once.
        const std::int64_t begin = runtime::getTimer();
        gesture();
        waitUntil([] { return !view().isSwitching(); }, "the switch to end");
        return static_cast<int>(runtime::getTimer() - begin);
    }
};

TEST_F(Transitions, TheSearchArrivesAndLeavesInWavesAndGivesTheMainScreenBack)
{
    start();
    holdSearches();
    // Taken before the first search, this is the reference for every later return to the main
    // screen in this test.
    const auto mainLaidOut = statesOf(mainPieces());

    tapText("Battle!");
    // At full speed the arrival takes 48 * 17 + 50 = 866 ms, so after 300 ms the picture catches
    // the switch on its way.
    wait(300);
    saveScreenshot("search-transition");
    waitForScreen(ScreenKind::BattleSearch);
    const auto searchAfter = statesOf(searchPieces());
    // The menu, the purse and the settings button stay hidden for as long as the search is shown,
    // not just during the switch.
    EXPECT_FALSE(isShown(view().getMainButtonsPanel()));
    EXPECT_FALSE(isShown(view().getCurrencyPanel()));
    EXPECT_FALSE(isShown(view().getSettingsButton()));

    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_EQ(statesOf(mainPieces()), mainLaidOut);
    EXPECT_TRUE(isShown(view().getMainButtonsPanel()));

    // Steps follow the speed setting, while rises, flights and arrivals keep their length. The search's arrival ends
    // with the tip text, 48 steps of 17 ms and 50 ms, or with the searching label, 27 steps, 50 ms and 260 ms.
    const auto arrival = [](double factor) { return std::max(48 * 17 * factor, 27 * 17 * factor + 260) + 50; };
    // At factor 1 the tip text ends last: max(816, 719) + 50 = 866 ms. At 0.5 the searching label
    // does: max(408, 489.5) + 50 = 539.5 ms. At 0.01 its fixed 260 ms make up nearly everything:
    // about 314.6 ms in all.
    std::map<double, int> times;
    for (const double speedFactor : {1.0, 0.5, 0.01}) {
        ControlLibrary::instance()->screenAnimationSpeedCoef = speedFactor;
        // Only the way to the search is timed. The way back runs at the same factor, but just its
        // outcome is checked.
        times[speedFactor] = switchTime([&] { tapText("Battle!"); });
        pressBack();
        waitForScreen(ScreenKind::BattleChoice);
        EXPECT_EQ(statesOf(mainPieces()), mainLaidOut) << "at the speed factor " << speedFactor;
    }
    // The factor sits in a shared library object, so it is put back before the slide below and
    // whatever runs after it.
    ControlLibrary::instance()->screenAnimationSpeedCoef = 1;
    // Comparing differences cancels whatever takes the same time at both speeds, such as handling
    // the tap. Expected are 866 - 539.5 = 326.5 ms here and about 551.4 ms below, give or take 25
    // ms. The map is keyed by double, so the lookups must use the very literals of the loop; any
    // other key would insert a zero.
    EXPECT_NEAR(times[1] - times[0.5], arrival(1) - arrival(0.5), 25);
    EXPECT_NEAR(times[1] - times[0.01], arrival(1) - arrival(0.01), 25);

    // Opened by the plain slide from another tab, the search looks as it did after its own transition.
    tapTexture("imgs/ico_btn_04a_cards.png");
    waitForScreen(ScreenKind::Cards);
    // Called directly from the cards tab, since the battle button belongs to the main screen and
    // would start the choreographed transition.
    navigation().goToBattleSearch();
    waitForScreen(ScreenKind::BattleSearch);
    EXPECT_EQ(statesOf(searchPieces()), searchAfter);
}

TEST_F(Transitions, AnArenaWithoutAPictureStillGoesToTheSearchAndBack)
{
    start();
    holdSearches();
    // The picture has to go before the search opens, because the search screen is expected to come
    // up without one.
    Player::instance()->rate.arena()->uiAnim = nullptr;
    tapText("Battle!");
    waitForScreen(ScreenKind::BattleSearch);
    EXPECT_FALSE(navigation().screen(ScreenKind::BattleSearch).as<BattleSearchScreen>()->ui()->areanaImg());
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_TRUE(isShown(view().getMainButtonsPanel()));
}

TEST_F(Transitions, AFoundBattleOpensWithItsBannersAndLeavesNoneOfThem)
{
    start();
    // Searches are not held in this test, so the server's answer leads on into a battle.
    tapText("Battle!");
    waitUntil([] { return currentScreen()->kind() == ScreenKind::Battle; }, "the battle");
    const auto screen = BattleScreen::instance();
    const auto hud = screen->battleUI();
    // The battle's opening is timed in sixtieths of a second, so 750 ms is about step 45. Both
    // banners have been in place since step 42 and leave only at step 86.
    wait(750);
    EXPECT_TRUE(findText(text("battle.attacker")));
    EXPECT_TRUE(findText(account().name));
    saveScreenshot("battle-transition");
    waitUntilIdle();
    EXPECT_FALSE(findText(text("battle.attacker")));
    EXPECT_FALSE(findText(text("battle.fight")));

    const NamedPieces pieces{{"arena", screen->commonLayer()}, {"hand", hud->cardsPanel()},
                             {"mana", hud->manaPanel()},       {"chat", hud->chatButton()},
                             {"next", hud->nextCardPanel()},   {"timer", hud->timerPanel()},
                             {"score", hud->scorePanel()},     {"opponent", hud->opponentPanel()}};
    const auto after = statesOf(pieces);
    // Counted once the transition is over and again after the resize, to show that laying the
    // screen out anew neither adds nor removes a child.
    const int children = screen->numChildren() + hud->numChildren();
    // A resize to the unchanged size makes the screen lay itself out again. If the transition had
    // left a piece off its place, this would move it and the states would differ.
    screen->onResize(view().baseWidth(), view().baseHeight());
    EXPECT_EQ(statesOf(pieces), after);
    // Equal states alone would also hold for a piece that was hidden both times, so opacity and
    // visibility are checked separately.
    for (const auto& piece : after) {
        EXPECT_EQ(piece.alpha, 1) << piece;
        EXPECT_TRUE(piece.visible) << piece;
    }
    EXPECT_EQ(screen->numChildren() + hud->numChildren(), children);
}

TEST_F(Transitions, ANamelessPlayersBannerCallsHimByHisDefaultName)
{
    // The name is emptied before the game starts, so the client never gets to see another one.
    start([](server::Account& account) { account.name.clear(); });
    tapText("Battle!");
    waitUntil([] { return currentScreen()->kind() == ScreenKind::Battle; }, "the battle");
    wait(750);
    EXPECT_TRUE(findText(text("battle.defender")));
    // The default name is followed by a space and the account's uid.
    EXPECT_TRUE(findText(text("defaultName") + " " + std::to_string(account().uid)));
    EXPECT_FALSE(findText("#Не редиска"));
    saveScreenshot("battle-transition-nameless");
}

TEST_F(Transitions, TheBattleOpensPieceByPieceOnItsOwnSchedule)
{
    start();
    // The table below counts unscaled steps, so the factor must be 1 before the tap starts
    // anything.
    ControlLibrary::instance()->screenAnimationSpeedCoef = 1;
    tapText("Battle!");
    constexpr Curve QUAD = Curve::QuadOut;
    const game::Pose placed{.dx = 0, .dy = 0, .scale = 1, .alpha = 1};
    // A row holds the piece, its first step, the number of steps, the pose at the start, the pose
    // at the end and the curve. The opponent's banner, for example, starts 185 off its place at
    // step 30, stands at step 42, leaves at step 86 and is gone at step 111. An empty first pose
    // marks a motion that takes the piece up where the previous one left it.
    std::vector<Motion> table{
        {"flash", 0, 30, {.alpha = 0.7}, {.alpha = 0}, QUAD},
        {"arena name", 0, 9, {.scale = 1, .alpha = 0}, {.scale = 0.93, .alpha = 1}, QUAD},
        {"arena name", 9, 25, {}, {.scale = 0.8}, QUAD},
        {"arena name", 34, 12, {}, {.scale = 0.75, .alpha = 0}, QUAD},
        {"opponent banner", 30, 12, {.dy = -185, .alpha = 0}, {.dy = 0, .alpha = 1}, QUAD},
        {"player banner", 30, 12, {.dy = 185, .alpha = 0}, {.dy = 0, .alpha = 1}, QUAD},
        {"opponent banner", 86, 25, {}, {.dx = 1100, .alpha = 0}, Curve::BackIn},
        {"player banner", 86, 25, {}, {.dx = -1100, .alpha = 0}, Curve::BackIn},
        {"hand", 50, 16, {.dy = 200, .alpha = 0}, {.dy = 0, .alpha = 1}, Curve::BackOut},
        {"mana", 50, 9, {.dy = 60, .alpha = 0}, {.dy = 0, .alpha = 1}, QUAD},
        {"chat", 53, 8, {.dx = 80, .dy = 80, .scale = 0.6, .alpha = 0}, placed, QUAD},
        {"next", 55, 8, {.dx = 25, .dy = 97, .scale = 0.6, .alpha = 0}, placed, QUAD},
        {"timer", 58, 8, {.dy = -115, .alpha = 0}, {.dy = 0, .alpha = 1}, QUAD},
        {"score", 58, 8, {.dx = 145, .alpha = 0}, {.dx = 0, .alpha = 1}, QUAD},
        {"opponent", 58, 8, {.dy = -200, .alpha = 0}, {.dy = 0, .alpha = 1}, QUAD},
        {"fight", 67, 15, {.scale = 0.8, .alpha = 0}, {.scale = 1, .alpha = 1}, QUAD},
        {"fight", 97, 1, {}, {.scale = 1.43}, QUAD},
        {"fight", 98, 15, {}, {.scale = 1, .alpha = 0}, QUAD},
    };
    // One step of the table is a sixtieth of a second.
    MotionCheck check(1.0 / 60);
    // The wait must end as the switch begins: the pieces looked up below exist only while it runs,
    // and the samples count from its start.
    check.clock().waitForStart(ScreenKind::Battle);

    const auto screen = BattleScreen::instance();
    const auto hud = screen->battleUI();
    // The transition's own pieces lie on top of the screen and of its HUD while it runs.
    const auto topOf = [](const gpu::Sprite& parent, int fromTop) {
        // Children are stored from bottom to top, so 0 is the topmost. With ten children, 3 from
        // the top is index 6.
        return parent.getChildAt(parent.numChildren() - 1 - fromTop);
    };
    // The banners, the name and the caption are found purely by their order on top of the HUD, so
    // another child put above them would shift all four. The list is built now and kept, because
    // its pieces are read once more after the transition has dropped them.
    const NamedPieces pieces{
        {"arena", screen->commonLayer()},  {"flash", topOf(*screen, 0)},   {"opponent banner", topOf(*hud, 3)},
        {"player banner", topOf(*hud, 2)}, {"arena name", topOf(*hud, 1)}, {"fight", topOf(*hud, 0)},
        {"hand", hud->cardsPanel()},       {"mana", hud->manaPanel()},     {"chat", hud->chatButton()},
        {"next", hud->nextCardPanel()},    {"timer", hud->timerPanel()},   {"score", hud->scorePanel()},
        {"opponent", hud->opponentPanel()}};
    // The samples fall on the joints of the table and between them. Step 97.5, for instance, lies
    // in the middle of the caption's growth, which lasts a single step. By step 112 the banners
    // are gone, while the caption still fades until 98 + 15 = 113.
    check.sample({0, 4.5, 9, 20, 31, 36, 40, 45, 51, 54, 56, 57, 60, 62, 70, 80, 90, 95, 97.5, 100, 105, 112}, pieces);
    waitUntilIdle();

    // Where the pieces rest: the HUD's own where the HUD lays them out; the banners centred across the HUD and swept
    // aside at the end; the name, the caption and the flash never move.
    auto laidOut = statesOf(pieces);
    for (auto& piece : laidOut) {
        // The suffix matches both banners, and no other name in the list ends that way.
        if (piece.name.ends_with("banner"))
            piece.x = hud->baseWidth() / 2.0 - 400;
    }
    // The arena grows about its middle from the corner where it stands, (0, 0).
    const double width = screen->commonLayer()->width();
    const double height = screen->commonLayer()->height();
    const double scale = screen->commonLayer()->scale();
    // The arena is the first entry of the list, hence index 0. The row below is worked out for a
    // corner at the origin, so any other place has to stop the test.
    ASSERT_EQ(Point(laidOut[0].x, laidOut[0].y), Point(0, 0));
    // To keep its middle still, an arena enlarged by 0.27 must start with its corner half of that
    // growth up and to the left: at a width of 1000, that is -135. The scale is multiplied by the
    // arena's own, which need not be 1. The row is added this late because it needs the size at
    // rest.
    table.push_back({"arena",
                     0,
                     30,
                     {.dx = -0.27 * width / 2, .dy = -0.27 * height / 2, .scale = 1.27 * scale},
                     {.dx = 0, .dy = 0, .scale = scale},
                     QUAD});
    check.expectAgainst(table, laidOut);
}

TEST_F(Transitions, ACardsInfoComesAndGoesAsItLooksWithoutTheTransition)
{
    openCards();
    // The references for both screens are taken without the card's own transition: the info is
    // opened from the main screen and left towards it.
    const auto cardsLaidOut = statesOf(cardsPieces());
    navigation().gotoBattleChoice();
    waitForScreen(ScreenKind::BattleChoice);
    navigation().gotoCardInfo(card(6));
    waitForScreen(ScreenKind::CardInfo);
    const auto cardInfoLaidOut = statesOf(cardInfoPieces());
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    tapTexture("imgs/ico_btn_04a_cards.png");
    waitForScreen(ScreenKind::Cards);
    // This round trip must not have changed the cards by itself; otherwise the last comparison
    // could not be put down to the transition.
    ASSERT_EQ(statesOf(cardsPieces()), cardsLaidOut);

    select(list()->battleDeckCardsPanel(), 6);
    tapText("Info");
    // The switch lasts 49 steps of 20 ms, so 350 ms is about step 17, when cards are leaving and
    // the info is arriving.
    wait(350);
    saveScreenshot("card-info-transition");
    waitForScreen(ScreenKind::CardInfo);
    EXPECT_EQ(statesOf(cardInfoPieces()), cardInfoLaidOut);
    EXPECT_FALSE(isShown(view().getMainButtonsPanel()));

    // On the way back the menu grows back into its place.
    pressBack();
    wait(300);
    // Being still in the switch proves that the menu is already visible during the way back and
    // not merely after it.
    EXPECT_TRUE(view().isSwitching());
    EXPECT_TRUE(isShown(view().getMainButtonsPanel()));
    waitForScreen(ScreenKind::Cards);
    EXPECT_EQ(statesOf(cardsPieces()), cardsLaidOut);
    EXPECT_TRUE(isShown(view().getMainButtonsPanel()));
}

TEST_F(Transitions, ACardsInfoArrivesPieceByPieceOnItsOwnSchedule)
{
    openCards();
    ControlLibrary::instance()->screenAnimationSpeedCoef = 1;
    const MainCardsPanel& panel = *list();
    const BattleDeckCardsPanel& deck = *panel.battleDeckCardsPanel();
    // The tiles and the menu groups are added to this list below, under names that the table's
    // rows refer to.
    NamedPieces pieces = cardsTitles();
    for (const auto& [name, group] : {std::pair{"market", MainButtonsPanel::MARKET},
                                      {"pvp", MainButtonsPanel::PVP},
                                      {"cards", MainButtonsPanel::CARDS},
                                      {"clans", MainButtonsPanel::CLANS},
                                      {"battle", MainButtonsPanel::BATTLE}})
        pieces.emplace_back(name, view().getMainButtonsPanel()->getButtonContainer(group));

    // The titles, the menu and the collection start to leave at this step, two steps after the
    // deck's last tile has set off at step 7.
    constexpr double T = 9;
    const game::Pose whole{.dx = 0, .dy = 0, .scale = 1, .alpha = 1};
    // Rows that name no curve use the default one. The back button comes in two motions: by step 9
    // + 33 = 42 it has overshot its place at scale 1.07, and 7 steps later, at step 49, it has
    // settled, which is also when the switch ends.
    std::vector<Motion> table{
        {"deck title", T, 18, {}, {.dx = -535, .alpha = 0}},
        {"deck buttons", T, 18, {}, {.dx = 165, .dy = 97, .scale = 0.5, .alpha = 0}},
        {"average", T, 18, {}, {.scale = 0.65, .alpha = 0}},
        {"collection title", T, 18, {}, {.dx = 340, .alpha = 0}},
        {"count", T, 18, {}, {.dx = 340, .alpha = 0}},
        {"description", T, 18, {}, {.scaleY = 0, .alpha = 0}},
        {"not found", T, 18, {}, {.scaleY = 0, .alpha = 0}},
        {"deck", T + 7, 8, {}, {.scaleY = 0, .alpha = 0}},
        {"card description", T + 4, 14, {.dx = 290, .dy = 900, .scale = 0.3, .alpha = 0}, whole},
        {"stats", T + 7, 14, {.dx = 220, .dy = 560, .scale = 0.3, .alpha = 0}, whole},
        {"bottom", T + 7, 14, {.dx = 215, .dy = 60, .scale = 0.3, .alpha = 0}, whole},
        {"back",
         T + 19,
         14,
         {.dx = 37, .dy = 46, .scale = 0.6, .alpha = 0},
         {.dx = -34, .dy = -12, .scale = 1.07, .alpha = 1}},
        {"back", T + 33, 7, {}, {.dx = 0, .dy = 0, .scale = 1}},
        {"upgrade show", T + 19, 6, {.dy = 100, .alpha = 0}, {.dy = 0, .alpha = 1}},
        {"card", T + 19, 14, {.dy = 100, .alpha = 0}, {.dy = 0, .alpha = 1}},
        {"card effect", T + 19, 14, {.dy = 100, .alpha = 0}, {.dy = 0, .alpha = 1}},
    };
    // The first tuple is written with doubles and fixes the type; the integers of the others are
    // converted to it.
    for (const auto& [name, start, pop, shrink] : {std::tuple{"market", 0.0, 6.0, 37.0},
                                                   {"pvp", 0, 6, 37},
                                                   {"cards", 2, 6, 37},
                                                   {"clans", 2, 6, 37},
                                                   {"battle", 4, 8, 45}}) {
        // A group first swells for 3 steps, moving up and to the left, and then shrinks for 6 the
        // other way. The battle group comes last: it starts at 9 + 4 = 13 and is gone at 22.
        table.push_back({name, T + start, 3, {}, {.dx = -pop, .dy = -pop, .scale = 1.07}});
        table.push_back({name, T + start + 3, 6, {}, {.dx = shrink, .dy = shrink, .scale = 0.6, .alpha = 0}});
    }
    // A tile that pops by k grows about a point near the middle of its top.
    const auto popTile = [&](const Ref<CardItem>& tile, const std::string& name, double start, double steps, double k) {
        // Registers the tile and its pop together, so that the list of pieces and the table cannot
        // drift apart, and hands back the width that the caller needs for the flight.
        pieces.emplace_back(name, tile);
        const double width = tile->width();
        const double height = tile->height();
        // A tile 100 wide that pops by 1.06 gains 6 in width, so its left edge moves by -3 and its
        // middle stays put. The further division by k makes the vertical shift slightly less than
        // half the growth.
        table.push_back(
            {name, start, steps, {}, {.dx = -width * (k - 1) / 2, .dy = -height * (k - 1) / (2 * k), .scale = k}});
        return width;
    };
    // Each row of the deck leaves from its right end, one tile every two steps, the second row a step behind.
    ASSERT_EQ(deck.cards().size(), 8U);
    // Slots 3, 2, 1 and 0 start at steps 0, 2, 4 and 6, and slots 7, 6, 5 and 4 at steps 1, 3, 5
    // and 7.
    for (int slot = 0; slot < 8; ++slot) {
        const std::string name = fmt::format("deck slot {}", slot);
        const double start = slot < 4 ? 2 * (3 - slot) : 15 - 2 * slot;
        const double width = popTile(deck.cards()[slot], name, start, 3, 1.06);
        // The farther left a tile stands, the farther it flies: 105 for slots 3 and 7, up to 420
        // for slots 0 and 4.
        const double reach = 105 * (slot < 4 ? 4 - slot : 8 - slot);
        // The flight begins as the 3 steps of the pop end. Slot 4 is the last to finish, at 7 + 3
        // + 18 = 28, one step after the collection's tiles.
        table.push_back({name,
                         start + 3,
                         18,
                         {},
                         {.dx = 0.35 * width + reach, .dy = slot < 4 ? 40 : -80, .scale = 0.65, .alpha = 0}});
    }
    // The rest of the collection drifts off all at once, by column.
    for (const CardSection* section : {static_cast<const CardSection*>(panel.collectionCardsPanel().get()),
                                       static_cast<const CardSection*>(panel.lockedCardsPanel().get())}) {
        // With an empty section the loop would add no rows and its motion would go unchecked
        // without a word.
        ASSERT_FALSE(section->cards().empty());
        for (std::size_t index = 0; index < section->cards().size(); ++index) {
            // Rows are matched to pieces by name, so each tile needs its own. The size of the list
            // serves as a number, because popTile lengthens the list every time round.
            const std::string name = fmt::format("tile {}", pieces.size());
            const double width = popTile(section->cards()[index], name, T, 6, 1.11);
            // Four tiles make a row, so index 5 stands in column 1 and flies half its width plus
            // 160 * 2 = 320, while column 3 adds nothing to the half width.
            const double column = static_cast<double>(index % 4);
            table.push_back(
                {name, T + 6, 12, {}, {.dx = width / 2 + 160 * (3 - column), .dy = 100, .scale = 0.5, .alpha = 0}});
        }
    }
    // Taken before the switch, since afterwards the cards are where their flight has carried them.
    const auto cardsLaidOut = statesOf(pieces);

    MotionCheck check(1.0 / 50);
    navigation().gotoCardInfo(card(6));
    check.clock().waitForStart(ScreenKind::CardInfo);
    const auto& info = *navigation().screen(ScreenKind::CardInfo).as<CardInfoScreen>()->ui();
    // The info's description is renamed here, because "description" already stands for the
    // collection's in the same table.
    const NamedPieces arriving{{"card description", info.cardDescription()},
                               {"stats", info.statsPanel()},
                               {"bottom", info.bottomPanel()},
                               {"back", info.backButton()},
                               {"upgrade show", info.levelUpContainerUI()},
                               {"card", info.cardItem()},
                               {"card effect", info.cardArmature()->display()}};
    // Both screens are sampled in one run, as their motions overlap from step 13 on.
    NamedPieces all = pieces;
    all.insert(all.end(), arriving.begin(), arriving.end());
    // The cards leave within 28 steps; the switch ends after 49.
    check.sample({0, 1.5, 3, 4, 7, 9, 10, 11.5, 13, 14, 16, 18, 20, 22, 24, 27, 28, 30, 33, 36, 40, 42, 45, 48}, all);
    waitForScreen(ScreenKind::CardInfo);
    // The cards' resting states come from before the switch and the info's from after it, the only
    // times when each stands still. They are joined in the same order as the sampled pieces.
    auto laidOut = cardsLaidOut;
    for (const auto& piece : statesOf(arriving))
        laidOut.push_back(piece);
    check.expectAgainst(table, laidOut);
}

TEST_F(Transitions, ADeckWithGapsStillLeavesAndComesBack)
{
    // Only slots 0 and 2 hold a card and the other six are zero, so the deck's departure has to
    // cope with gaps between, and after, its tiles.
    openCards([](server::Account& account) { account.decks[0] = {5, 0, 6, 0, 0, 0, 0, 0}; });
    const auto cardsLaidOut = statesOf(cardsPieces());
    navigation().gotoCardInfo(card(6));
    waitForScreen(ScreenKind::CardInfo);
    pressBack();
    waitForScreen(ScreenKind::Cards);
    EXPECT_EQ(statesOf(cardsPieces()), cardsLaidOut);
}

} // namespace
} // namespace mq::game

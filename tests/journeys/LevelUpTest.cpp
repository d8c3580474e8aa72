// The level-up screen, with the transition that brings it in.

#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ControlLibrary.h"
#include "game/screens/playerLvlUp/PlayerLevelUpScreen.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/view/CurrencyPanel.h"
#include "game/view/GameView.h"
#include "game/view/MainButtonsPanel.h"
#include "tests/journeys/CardsJourney.h"
#include "tests/journeys/MotionTable.h"
#include "tests/journeys/PieceStates.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;

// Drives the game to the level-up screen, either through real card upgrades or by writing the
// player's level directly, and checks both where the pieces come to rest and how they travel
// there. The helpers look the screen up afresh through ui(), so they need the screen to exist.
// waitForLevelUp() has to come before laidOut(), because laidOut() expects pieces that have
// finished moving. Stats tests also call setTowers() before the screen opens, so that the texts
// follow from known numbers.
struct LevelUp : CardsJourney {
    /// The towers at their first level, and what each further level multiplies them by.
    static void setTowers()
    {
        // With 1.5 the second level of a tower with 1000 health has 1500, shown as "1000" and
        // "+500". Going down, the same factor divides: 1000 / 1.5 is cut to 666.
        BalanceAdaptedLibrary::instance()->unitStrengthPerLevel = 1.5;
        for (const auto& [unitId, health, damage] : {std::tuple{1, 1000, 100}, {2, 400, 60}}) {
            UnitAdaptedLibrary::instance()->getItem(unitId)->health = health;
            auto ability = UnitAdaptedLibrary::instance()->getAbility(unitId, battle::AttackAbilityLibItem::ID);
            ability.as<battle::AttackAbilityLibItem>()->damage = damage;
        }
    }

    void openInfo(int cardId)
    {
        navigation().gotoCardInfo(card(cardId));
        waitForScreen(ScreenKind::CardInfo);
    }

    static Ref<PlayerLevelUpScreenUI> ui()
    {
        return navigation().screen(ScreenKind::PlayerLevelUp).as<PlayerLevelUpScreen>()->ui();
    }

    /// Everything that the transition moves.
    static NamedPieces pieces()
    {
        // The names "title", "card" and "stats" repeat for each tower, so a caller that looks
        // pieces up by name must first make them distinct, as the schedule test does with an
        // index.
        NamedPieces named{{"badge", ui()->upPlayerLvlIcon()}, {"close", ui()->closeButton()}};
        for (const auto& item : ui()->upPlayerLvlPanel()->items()) {
            named.emplace_back("title", item->title());
            named.emplace_back("card", item->card());
            named.emplace_back("stats", item->stats());
        }
        return named;
    }

    /// Until the switch has ended and the wings have landed.
    void waitForLevelUp()
    {
        waitForScreen(ScreenKind::PlayerLevelUp);
        // The badge hangs under another parent while the wings carry it. Its return to the
        // screen's own ui marks the landing, which the kind of the screen alone does not tell.
        waitUntil([] { return ui()->upPlayerLvlIcon()->parent() == ui().get(); }, "the badge to land");
    }

    /// Where the screen puts its pieces by itself, in their natural look.
    static std::vector<PieceState> laidOut()
    {
        // Taken before the forced layout, so that the comparison below can tell whether the
        // transition left a piece even slightly off its place.
        const auto before = statesOf(pieces());
        // The size is the one the view already has, so a piece that moves here was not where the
        // layout wants it.
        ui()->resize(GameView::instance()->baseWidth(), GameView::instance()->baseHeight(), true);
        auto states = statesOf(pieces());
        for (auto& piece : states)
            EXPECT_TRUE(piece.scaleX == 1 && piece.scaleY == 1 && piece.alpha == 1 && piece.visible) << piece;
        EXPECT_EQ(states, before);
        return states;
    }

    static std::vector<std::string> rowTexts(std::size_t item)
    {
        return shownTexts(ui()->upPlayerLvlPanel()->items().at(item)->stats());
    }
};

TEST_F(LevelUp, AnUpgradeThatRaisesTheLevelShowsWhatTheTowersGainedAndCloseLeadsPastTheCard)
{
    // Level 1 with no experience, and enough copies and gold of card 5 for two upgrades. The first
    // one leads back to the cards; the second one raises the player's level.
    openCards([](server::Account& account) {
        account.level = 1;
        account.xp = 0;
        account.cards[5].count = 16;
        account.gold = 120;
    });
    setTowers();
    openInfo(5);
    tap(navigation().screen(ScreenKind::CardInfo).as<CardInfoScreen>()->ui()->upgrateBtn());
    wait(2200);
    tap(Point{100, 100});
    waitForScreen(ScreenKind::Cards);
    openInfo(5);
    tap(navigation().screen(ScreenKind::CardInfo).as<CardInfoScreen>()->ui()->upgrateBtn());
    wait(700);
    tap(Point{100, 100});

    // First the wings carry the badge in; once they have landed, the towers are on their way.
    waitUntil([] { return currentScreen()->kind() == ScreenKind::PlayerLevelUp; });
    // The screen is already current while its pieces still move, so the two pictures show the
    // transition 450 ms and 1850 ms in. Calling waitForLevelUp() first would miss both.
    wait(450);
    saveScreenshot("level-up-wings");
    wait(1400);
    saveScreenshot("level-up-transition");
    waitForLevelUp();
    wait(300);
    saveScreenshot("level-up");

    // Asserted rather than expected, since the texts below make sense only if the second upgrade
    // did raise the level.
    ASSERT_EQ(Player::instance()->level.level.intValue(), 2);
    EXPECT_THAT(shownTexts(ui()->upPlayerLvlIcon()), ElementsAre("2", "Level up!"));
    // A superset, because the order of the rows and the other texts of the panel are not the
    // point. The gains are half of each first-level value: 400 gives +200 and 60 gives +30.
    EXPECT_THAT(shownTexts(ui()->upPlayerLvlPanel()),
                IsSupersetOf({"Main tower", "Side tower", "Health", "Damage", "1000", "+500", "100", "+50", "400",
                              "+200", "60", "+30"}));
    EXPECT_FALSE(isShown(GameView::instance()->getCurrencyPanel()));
    EXPECT_FALSE(isShown(GameView::instance()->getSettingsButton()));
    EXPECT_FALSE(isShown(GameView::instance()->getMainButtonsPanel()));
    // The result is dropped on purpose: the expectations inside laidOut() are the check.
    laidOut();

    tapText("Close");
    waitForScreen(ScreenKind::Cards);
    EXPECT_TRUE(isShown(navigation().screen(ScreenKind::Cards).as<CardsScreen>()));
}

TEST_F(LevelUp, TheBackKeyReturnsToTheCardAndTheFirstLevelShowsTheGainFromNothing)
{
    openCards([](server::Account& account) { account.level = 1; });
    setTowers();
    openInfo(5);
    // Opened by navigation without a change of level, from the card's screen, which is therefore
    // where the back key has to lead.
    navigation().gotoPlayerLevelUp();
    waitForLevelUp();
    // Level 0 is the first level's stats, shrunk once and cut to whole numbers.
    EXPECT_THAT(rowTexts(0), IsSupersetOf({"666", "+334", "66", "+34"}));
    // 400 / 1.5 is 266.67, cut to 266, which leaves +134 to reach 400; 60 / 1.5 is exactly 40,
    // which leaves +20.
    EXPECT_THAT(rowTexts(1), IsSupersetOf({"266", "+134", "40", "+20"}));

    pressBack();
    waitForScreen(ScreenKind::CardInfo);
}

TEST_F(LevelUp, EachNewLevelFliesInAgainFromTheSameStartAndLeavesTheOldScreenAsItWas)
{
    start([](server::Account& account) { account.level = 4; });
    // Kept from before the level-up, to see that the screen is hidden during the showing and
    // visible again after it.
    const auto main = currentScreen().as<BaseScreen>();
    // Writing the bound level is enough to bring the screen up; no upgrade or server call is
    // involved.
    Player::instance()->level.level.setValue(5);
    waitForLevelUp();
    EXPECT_THAT(shownTexts(ui()->upPlayerLvlIcon()), ElementsAre("5", "Level up!"));
    const auto first = laidOut();

    tapText("Close");
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_TRUE(main->visible());
    EXPECT_TRUE(isShown(GameView::instance()->getCurrencyPanel()));

    // The second showing replays the first one's motions: the towers and the button start out of sight again.
    Player::instance()->level.level.setValue(6);
    waitUntil([] { return currentScreen()->kind() == ScreenKind::PlayerLevelUp; });
    // Early enough that the towers and the button have not started. Alphas of 1 here would mean
    // that the pieces kept their final look from the first showing.
    wait(100);
    for (const auto& item : ui()->upPlayerLvlPanel()->items())
        EXPECT_THAT((std::vector{item->card()->alpha(), item->stats()->alpha(), item->title()->alpha()}), Each(0));
    EXPECT_EQ(ui()->closeButton()->alpha(), 0);
    EXPECT_FALSE(main->visible());
    waitForLevelUp();
    EXPECT_EQ(laidOut(), first);
    EXPECT_THAT(shownTexts(ui()->upPlayerLvlIcon()), ElementsAre("6", "Level up!"));

    // In a window of another shape the motions are built anew, and end where the new layout puts the pieces.
    tapText("Close");
    waitForScreen(ScreenKind::BattleChoice);
    resizeWindow(800, 1024);
    Player::instance()->level.level.setValue(7);
    waitForLevelUp();
    // laidOut() has already checked that the pieces sit where the new layout puts them. The
    // difference from the first layout shows that the new shape really moved them.
    EXPECT_NE(laidOut(), first);
}

TEST_F(LevelUp, TheTowersAndTheButtonFlyInOnTheirOwnSchedule)
{
    start([](server::Account& account) { account.level = 4; });
    ControlLibrary::instance()->screenAnimationSpeedCoef = 1;
    MotionCheck check(0.017);
    Player::instance()->level.level.setValue(5);
    check.clock().waitForStart(ScreenKind::PlayerLevelUp);

    // The badge is the wings' business, not the timeline's.
    NamedPieces pieces = LevelUp::pieces();
    // The remaining seven pieces are the close button and three for each of the two towers.
    std::erase_if(pieces, [](const auto& piece) { return piece.first == "badge"; });
    // A row holds the piece, its start, its length, and the states at both ends as offsets from
    // the resting place. The button overshoots to 1.07 by step 124 (100 + 24), then settles by 131
    // (124 + 7).
    std::vector<Motion> table{
        {"close",
         100,
         24,
         {.dx = 64, .dy = 86, .scale = 0.6, .alpha = 0},
         {.dx = -11, .dy = -10, .scale = 1.07, .alpha = 1}},
        {"close", 124, 7, {}, {.dx = 0, .dy = 0, .scale = 1}},
    };
    // The second tower follows the first two steps behind; each one's name comes five steps after its card.
    for (std::size_t index = 0; index < ui()->upPlayerLvlPanel()->items().size(); ++index) {
        // The first tower starts at 100 and the second at 102, so their titles start at 105 and
        // 107.
        const double start = 100 + 2 * static_cast<double>(index);
        const std::string item = fmt::format(" {}", index);
        for (auto& [name, piece] : pieces) {
            // The parent tells which tower a piece belongs to, giving "card 0" and "card 1". The
            // close button has another parent and keeps its plain name.
            if (piece->parent() == ui()->upPlayerLvlPanel()->items()[index].get())
                name += item;
        }
        table.push_back({"card" + item,
                         start,
                         25,
                         {.dx = -140, .dy = 118, .scale = 0.6, .alpha = 0},
                         {.dx = 0, .dy = 0, .scale = 1, .alpha = 1}});
        table.push_back({"stats" + item, start, 25, {.dx = 540, .alpha = 0}, {.dx = 0, .alpha = 1}});
        table.push_back({"title" + item,
                         start + 5,
                         25,
                         {.dx = 130, .dy = -45, .scale = 0.6, .alpha = 0},
                         {.dx = 0, .dy = 0, .scale = 1, .alpha = 1}});
    }
    // Two rows for the button and three for each of two towers; another number means that the
    // panel did not hold two towers.
    ASSERT_EQ(table.size(), 8U);
    // The samples cover the stillness before step 100 and crowd around the starts and ends. They
    // must be taken before waitForLevelUp(), which would let the motions run out.
    check.sample({0, 50, 99, 100, 101, 102.5, 104, 106, 108, 112, 118, 124, 125, 126, 127.5, 129, 131}, pieces);
    waitForLevelUp();
    // The states passed here are read after the landing, so they are the resting places that the
    // table's offsets refer to.
    check.expectAgainst(table, statesOf(pieces));
}

} // namespace
} // namespace mq::game

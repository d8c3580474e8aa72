/*
 * Shows whole battles on the battle screen and checks what is drawn and which views exist. Tests
 * put units down or play cards through the logic, run the clock and then compare pixels, views or
 * the render info. Many repeat their checks for both viewers, because the field is turned for the
 * second player. Others cover rollbacks, which replace the game state under the views, and the end
 * of a battle, after which views and textures must be gone.
 */
#include "app/AppSYS.h"
#include "frameworks/gpu/StarSYS.h"
#include "game/GUI/windows/WindowsManager.h"
#include "game/GameSYS.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ArenaLibrary.h"
#include "game/model/IBattleInput.h"
#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/ForbiddenZone.h"
#include "game/screens/battle/debug/DebugPanel.h"
#include "game/screens/battle/views/FieldView.h"
#include "game/screens/battle/views/UnitView.h"
#include "game/windows/ExitBattleWindow.h"
#include "platform/gpu/Image.h"
#include "platform/runtime/Desktop.h"
#include "tests/game/battleView/BattleViewFixture.h"

#include <set>

namespace mq::game {
namespace {

using test::ShownBattle;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BattleScreenTest : public BattleViewFixture {
protected:
    /// Whether showing the forbidden zone changes that place's colour.
    static bool isForbidden(ShownBattle& battle, const battle::Dot& place)
    {
        // Reads the same pixel with the zones hidden and then shown. The zones stay shown on
        // return, which the tests below build on when they take a screenshot or look for the
        // zone's images.
        const Point pixel = pixelAt(place);
        battle.screen->hideUnAllowedZones();
        const std::uint32_t plain = test::colorAt(trunc32(pixel.x), trunc32(pixel.y));
        battle.screen->showUnAllowedZones();
        return test::colorAt(trunc32(pixel.x), trunc32(pixel.y)) != plain;
    }

    /// Both players play their hands in turn, every third time so late that the battle rolls back.
    static void playHands(ShownBattle& battle, std::set<int>& unplayed)
    {
        // Stops as soon as the cards are through; 30 turns are the limit if one of them never gets
        // deployed.
        for (int turn = 0; turn < 30 && !unplayed.empty(); ++turn) {
            for (const std::string player : {"a", "b"}) {
                const std::vector<double>& hand = battle.game().requirePlayer(player).nextCards;
                // Searches only the first three cards. If none of them is still wanted, the result
                // is the end of that range, which is the fourth card of the hand and may be read.
                // Playing it keeps the deck moving, so that wanted cards come up.
                const auto card = std::ranges::find_if(hand.begin(), hand.begin() + 3,
                                                       [&](double id) { return unplayed.contains(trunc32(id)); });
                // Spreads the plays over five columns: turn 7 gives 6 + 2 * 3 = 12. The first
                // player plays at y 22 and the second at 16, on their own halves. Turns 2, 5, 8
                // and so on arrive 700 ms late.
                battle.play(player, trunc32(*card), {6.0 + turn % 5 * 3, player == "a" ? 22.0 : 16.0},
                            turn % 3 == 2 ? 700 : 0);
            }
            battle.runFor(1500);
            // Counts a card when the battle has deployed it for the first player, not when it was
            // played, since a play may be refused.
            for (const battle::DeployEvent& event : battle.game().clientLogger.deployEvents) {
                if (event.deployed && event.owner == "a")
                    unplayed.erase(event.cardID);
            }
        }
    }
};

TEST_F(BattleScreenTest, EachPlayerSeesTheirOwnHalfAtTheBottom)
{
    for (const std::string viewer : {"a", "b"}) {
        ShownBattle battle({.arenaId = viewer == "a" ? 1 : 2, .viewer = viewer});
        const Point own = pixelAt(*battle.logic().field.buildingsByPlayer(viewer).center);
        const Point enemy = pixelAt(*battle.logic().enemyTowersOf(viewer).center);
        // The middle of the field's width must lie in the middle of the 575 pixels for either
        // viewer. Pixel y grows downwards, so the player's own tower has the larger one.
        EXPECT_NEAR(own.x, 575 / 2.0, 2);
        EXPECT_GT(own.y, enemy.y + 500);

        // The second player's units stand point for point opposite, on a field of 24 by 38: {6.5,
        // 22} becomes {17.5, 16}.
        for (const auto& [kind, x, y] : {std::tuple(GUARD, 6.5, 22.0),
                                         {ARCHER, 6.5, 24},
                                         {FLYER, 12, 23},
                                         {GUN, 14, 25},
                                         {8, 17.5, 22},
                                         {24, 17.5, 25},
                                         {29, 9, 27}}) {
            battle.put(kind, "a", {x, y});
            battle.put(kind, "b", {24 - x, 38 - y});
        }
        // A negative delay puts the play 3000 ms ahead, so the picture taken after 3900 ms shows
        // it shortly after it took effect.
        battle.play("a", trunc32(battle.game().requirePlayer("a").nextCards[0]), {10, 22}, -3000);
        battle.runFor(3900);
        test::saveScreenshot("arena-" + viewer);
    }
}

// The decks that hold every card, eight cards a deck, alternately seen by either player; a quarter of them a test,
// so that no part runs long. Parts 0 and 2 are seen by the first player, 1 and 3 by the second.
class EveryCardDeck : public BattleScreenTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(EveryCardDeck, IsDrawnThroughRollbacksAndLeavesNoViewBehind)
{
    constexpr std::size_t DECK = 8;
    constexpr std::size_t PARTS = 4;
    const auto& cards = CardAdaptedLibrary::instance()->list();
    // A step of 32 cards leaves the decks between to the other three parts: part 1 takes the decks
    // that begin at 8, 40, 72 and so on.
    for (std::size_t first = GetParam() * DECK; first < cards.size(); first += PARTS * DECK) {
        test::BattleSetup setup{.deck = {}, .viewer = first % (2 * DECK) == 0 ? "a" : "b"};
        // The index wraps around, so the last deck is filled up from the front of the list. With
        // 20 cards, the deck that begins at 16 would hold 16 to 19 and then 0 to 3.
        for (std::size_t i = 0; i < DECK; ++i)
            setup.deck.push_back(cards[(first + i) % cards.size()]->id);
        ShownBattle battle(setup);
        std::set<int> unplayed(setup.deck.begin(), setup.deck.end());
        // A clone card is logged as the card that it copies.
        unplayed.erase(56);
        playHands(battle, unplayed);
        // Lets the last plays take effect before the views are compared with the units.
        battle.runFor(4000);

        EXPECT_THAT(unplayed, IsEmpty());
        // Proves that the late plays did cause rollbacks; without them the test would say nothing
        // about redrawing.
        EXPECT_GT(battle.server->paradoxCount, 0);
        battle.game().forEachUnitAndBuilding([&](const Ref<battle::Unit>& unit) {
            EXPECT_TRUE(battle.screen->field()->getUnitView(*unit)->animation()) << "kind " << unit->libId;
        });
    }
    // The battle of the last round was destroyed with its scope, so a view found here would have
    // outlived it.
    EXPECT_THAT(all<UnitView>(BattleScreen::instance()), IsEmpty());
}

// The end of the range is left out, so the parts are 0 to 3. The count must agree with PARTS: a
// smaller one would skip decks, a larger one would draw some twice.
INSTANTIATE_TEST_SUITE_P(Quarters, EveryCardDeck, testing::Range<std::size_t>(0, 4));

TEST_F(BattleScreenTest, ARollbackRebuildsTheViewsUnlessUpdatesAreManual)
{
    ShownBattle battle;
    battle.runFor(2000);
    const Ref<battle::Unit> tower = battle.game().buildings[0];
    const Ref<UnitView> before = battle.screen->field()->getUnitView(*tower);

    // The play is 1500 ms late and rolls the battle back. With manual updates the screen must keep
    // the very same view object, not just an equal one.
    battle.screen->setManualUpdates(true);
    battle.play("b", trunc32(battle.game().requirePlayer("b").nextCards[0]), {12, 12}, 1500);
    battle.runFor(100);
    EXPECT_EQ(battle.screen->field()->getUnitView(*tower), before);

    // The next show() catches up with the rollback: the old view is replaced and taken off the
    // field.
    battle.screen->setManualUpdates(false);
    battle.show();
    EXPECT_NE(battle.screen->field()->getUnitView(*tower), before);
    EXPECT_FALSE(before->parent());
}

TEST_F(BattleScreenTest, TheForbiddenZoneShrinksWhereAnEnemyTowerFalls)
{
    for (const std::string viewer : {"a", "b"}) {
        SCOPED_TRACE(viewer);
        ShownBattle battle({.viewer = viewer});
        // A place on the enemy's half, which is the upper one for the first player and the lower
        // one in field coordinates for the second. Its mirror image 38 - y lies on the viewer's
        // own half.
        const double y = viewer == "a" ? 16 : 22;
        EXPECT_TRUE(isForbidden(battle, {9, y}));
        EXPECT_FALSE(isForbidden(battle, {9, 38 - y}));

        // With the tower's health at 0 the run lets it fall. Only its side opens: the place at x 9
        // becomes free, while x 15 at the same height stays forbidden.
        battle.logic().enemyTowersOf(viewer).left->health = 0;
        battle.runFor(1500);
        EXPECT_FALSE(isForbidden(battle, {9, y}));
        EXPECT_TRUE(isForbidden(battle, {15, y}));
        test::saveScreenshot("arena-zone-" + viewer);

        // The last isForbidden() left the zone shown, so it is the end of the game that hides it.
        battle.game().gameEnded = true;
        battle.show();
        EXPECT_FALSE(all<ForbiddenZone>(battle.screen)[0]->visible());
    }
}

TEST_F(BattleScreenTest, TheForbiddenZoneLetsItsPicturesGoWithTheBattleAndDrawsThemAnewInTheNext)
{
    // These references keep the texture objects alive beyond the battle, so that they can still be
    // asked whether they were disposed.
    std::vector<Ref<gpu::Texture>> pictures;
    {
        ShownBattle battle;
        ASSERT_TRUE(isForbidden(battle, {9, 16}));
        for (const Ref<gpu::Image>& image : all<gpu::Image>(all<ForbiddenZone>(battle.screen).at(0)))
            pictures.push_back(image->texture());
    }
    ASSERT_EQ(pictures.size(), 2U);
    for (const Ref<gpu::Texture>& picture : pictures)
        EXPECT_TRUE(picture->root()->isDisposed());

    // Had the next battle taken over the disposed pictures, showing the zone would change no
    // colour.
    ShownBattle next;
    EXPECT_TRUE(isForbidden(next, {9, 16}));
    EXPECT_FALSE(isForbidden(next, {9, 22}));
}

TEST_F(BattleScreenTest, ADraggedCardMarksWhatItWouldHitOrAlert)
{
    ShownBattle battle;
    const Ref<battle::Unit> own = battle.put(GUARD, "a", {12, 22});
    const Ref<battle::Unit> guard = battle.put(GUARD, "b", {12.5, 21});
    const Ref<battle::Unit> mortar = battle.put(MORTAR, "b", {12, 16});
    // Hovers the card and returns the units that the screen highlights, without the towers, which
    // would otherwise turn up in the results. A spell is judged by its place, a unit card by the
    // positions of its figures.
    const auto marked = [&](int cardId, const battle::Dot& place, std::vector<battle::Dot> positions = {}) {
        battle.screen->onCardHover(cardId, battle.screen->viewPort->dotToPoint(place), std::move(positions));
        battle.show();
        battle::UnitList units = battle.screen->renderInfo->hightlightedUnits;
        std::erase_if(units, [](const auto& unit) { return unit->libId <= battle::UnitLibrary::SIDE_TOWER; });
        return units;
    };
    constexpr int DAMAGE_SPELL = 40;
    constexpr int HASTE_SPELL = 44;
    // The damage spell marks only the enemy guard and the haste spell only the own one, though
    // both stand within reach of the same place.
    EXPECT_THAT(marked(DAMAGE_SPELL, {12, 22}), ElementsAre(guard));
    EXPECT_THAT(marked(HASTE_SPELL, {12, 22}), ElementsAre(own));
    EXPECT_THAT(marked(DAMAGE_SPELL, {20, 26}), IsEmpty());

    // From {12, 24} the mortar is 8 away and would fire; from {12, 18} it is only 2 away, too
    // close for it. A flyer alerts neither of them.
    EXPECT_THAT(marked(GUARD, {}, {{12, 24}}), ElementsAre(guard, mortar));
    EXPECT_THAT(marked(GUARD, {}, {{12, 18}}), ElementsAre(guard)) << "inside the mortar's minimum range";
    EXPECT_THAT(marked(FLYER, {}, {{12, 24}}), IsEmpty());
    // A unit card without positions marks nothing, even with a place, and neither does the id -1,
    // which stands for no card.
    EXPECT_THAT(marked(GUARD, {12, 24}), IsEmpty());
    EXPECT_THAT(marked(-1, {}, {{12, 24}}), IsEmpty());
}

TEST_F(BattleScreenTest, AReplayLowersTheArenaAndAnUnknownArenaFallsBack)
{
    // The battle ends with the call, so the two measurements never share a screen.
    const auto centerOf = [](const test::BattleSetup& setup) {
        ShownBattle battle(setup);
        return pixelAt({12, 19});
    };
    const Point inReplay = centerOf({.isReplay = true});
    const Point live = centerOf({.arenaId = 77});
    // Pixel y grows downwards, so the replay draws the same spot 65 pixels lower.
    EXPECT_NEAR(inReplay.y - live.y, 65, 0.1);
    EXPECT_EQ(AnimUtil::getArena(77)->id, 10);
    EXPECT_EQ(AnimUtil::getArena(NaN)->id, 10);
}

TEST_F(BattleScreenTest, TheBackKeyOnlyAsksToLeaveAPracticeOrBossBattle)
{
    ShownBattle battle;
    for (const auto& [type, asks] : {std::pair(BattleType::MATCHMAKING, false),
                                     {BattleType::FIENDLY, false},
                                     {BattleType::TUTORIAL, false},
                                     {BattleType::PRACTICE, true},
                                     {BattleType::PVE_NEXT, true},
                                     {BattleType::PVE_RANDOM, true}}) {
        SCOPED_TRACE(nameOf(type));
        battle.screen->type = type;
        // The answer is false for all types; what differs is whether the window that asks has been
        // opened.
        EXPECT_FALSE(battle.screen->tryBack()) << "a battle is never left by the back key itself";
        const auto& opened = WindowsManager::getOpenedWindows();
        EXPECT_EQ(
            std::ranges::any_of(opened, [](const auto& window) { return window.template is<ExitBattleWindow>(); }),
            asks);
        // A window left open would count as an answer for the next type.
        WindowsManager::closeAllWindows(true);
    }
}

TEST_F(BattleScreenTest, OnlyThePresentInputShowsTheLostConnectionIcon)
{
    struct TroubledInput : IBattleInput {
        void pushInput(const Ref<battle::BaseCommand>&, const Handler<>&) override {}
        bool hasTrouble() const override { return true; }
    };
    ShownBattle battle;
    const auto earlier = create<TroubledInput>();
    // The second setInput() replaces this input. Its signal must then have no effect, although it
    // too reports trouble, or a connection given up earlier could block the present battle.
    battle.screen->setInput(earlier);
    battle.screen->setInput(create<TroubledInput>());
    earlier->onHasTroubleChanged.send();
    EXPECT_TRUE(display::StarSYS::stage->touchable());
    battle.screen->getInput()->onHasTroubleChanged.send();
    EXPECT_FALSE(display::StarSYS::stage->touchable());
}

TEST_F(BattleScreenTest, AnAdministratorSelectsUnitsAndSwapsSides)
{
    RenderInfo::releaseProfile = false;
    ShownBattle battle;
    const RenderInfo& info = *battle.screen->renderInfo;
    const Ref<battle::Unit> guard = battle.put(GUARD, "a", {12, 24});
    // Select mode alone is not enough: without administrator rights the pointer selects nothing
    // and the key does not change sides.
    battle.screen->setSelectModeOn(true);
    test::moveMouse(pixelAt({12, 25}));
    test::pressKey(runtime::keyOf('C'));
    EXPECT_FALSE(info.selectedObject);
    EXPECT_EQ(GameSYS::playerId, "a");

    AppSYS::adminMode = true;
    // The guard stands at {12, 24}. A pointer 1.6 away misses it, while the tap 1.4 away hits, so
    // the limit lies between the two.
    test::moveMouse(pixelAt({12, 25.6}));
    EXPECT_FALSE(info.selectedObject);
    // A tap fixes the unit, which then stays chosen, and copies its description to the clipboard.
    test::tap(pixelAt({12, 25.4}));
    EXPECT_EQ(info.fixedObject, guard);
    EXPECT_THAT(runtime::clipboardText(), HasSubstr("Pit Guard"));
    const std::string panel = all<gpu::TextField>(all<DebugPanel>(battle.screen)[0])[0]->text();
    EXPECT_THAT(panel, HasSubstr("logi  :  12.0  25.4\nunits: 1\n"));
    EXPECT_THAT(panel, HasSubstr("paradoxes: 0"));
    battle.runFor(700);
    test::saveScreenshot("arena-debug");

    // The same key now makes the screen show the battle as the other player, with the field
    // turned.
    test::pressKey(runtime::keyOf('C'));
    EXPECT_EQ(GameSYS::playerId, "b");
    EXPECT_TRUE(info.viewPort->isFlipped());
    // Leaving select mode must also drop the fixed unit.
    battle.screen->setSelectModeOn(false);
    EXPECT_FALSE(info.fixedObject);
}

} // namespace
} // namespace mq::game

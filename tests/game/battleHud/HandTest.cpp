/*
 * Plays cards from the hand with a simulated mouse and checks both what is sent and what the hand
 * shows. A gesture puts a command into the fixture's input, where it waits until echo() hands it
 * to the battle; the hand settles the card only when the battle has answered. Tests that check a
 * refusal or a confirmation therefore depend on when they call echo() and how long they run
 * afterwards.
 */
#include "app/AppSYS.h"
#include "game/screens/battle/ForbiddenZone.h"
#include "game/screens/battle/animations/BaseUnitAnimation.h"
#include "game/screens/battle/hud/hand/NextCardPanel.h"
#include "game/screens/battle/hud/hand/UnitDoll.h"
#include "game/screens/battle/views/RadiusImage.h"
#include "game/uiComponents/button/CustomButton.h"
#include "tests/game/battleHud/HudFixture.h"
#include "util/IBaseCorePAPI.h"

namespace mq::game {
namespace {

using test::find;
using test::findText;
using test::findTexture;

class Hand : public HudFixture {
protected:
    static Point slot(int index) { return hand()->cardItems()[index]->localToGlobal({100, 125}); }
    static bool showsCard(int id) { return !!findTexture("cards/" + std::to_string(id) + ".png", hand()); }
    static bool showsZones() { return all<ForbiddenZone>(BattleScreen::instance()).at(0)->visible(); }

    // Leaves the button pressed, so the caller must release it, lose the pointer or go on with
    // moveTo().
    void hold(int index, const battle::Dot& place)
    {
        test::moveMouse(slot(index));
        test::pressMouse(slot(index));
        moveTo(pixelAt(place));
    }

    void moveTo(Point pixel)
    {
        test::moveMouse(pixel);
        runFor(256);
    }

    // Only sends the play; without echo() afterwards the battle never hears of it.
    void dragCard(int index, const battle::Dot& place)
    {
        hold(index, place);
        test::releaseMouse(pixelAt(place));
        runFor(32);
    }
};

TEST_F(Hand, ADraggedCardIsPlayedAtTheSnappedPointAndReplacedOnceTheBattleConfirms)
{
    start();
    EXPECT_TRUE(findTexture("cards/10.png", hud()->nextCardPanel()));
    // The pointer is off the grid on purpose: the command checked below must carry 8 and 24, not
    // 8.2 and 24.3.
    hold(1, {8.2, 24.3});
    EXPECT_FALSE(showsCard(ARCHER));
    EXPECT_TRUE(showsZones());
    EXPECT_TRUE(findText("Bolt Sisters\nLevel 2"));
    EXPECT_EQ(test::findAll<BaseUnitAnimation>(find<UnitDoll>()).size(), 2u);

    // Going back over the slot returns the card to the hand and removes the preview, yet the
    // button is still down, so the same drag can leave the hand again.
    moveTo(slot(1));
    EXPECT_TRUE(showsCard(ARCHER));
    EXPECT_FALSE(find<UnitDoll>());

    moveTo(pixelAt({8.2, 24.3}));
    test::releaseMouse(pixelAt({8.2, 24.3}));
    runFor(SETTLE);
    ASSERT_EQ(input->sent.size(), 1u);
    const auto play = input->sent[0].as<battle::UseCommand>();
    EXPECT_EQ(std::tuple(play->x, play->y, play->cardId), std::tuple(8, 24, ARCHER));
    // The card stays the current one after its command is sent. It is let go, and the flyer takes
    // its slot, only after the echo.
    EXPECT_EQ(hand()->currendCard(), ARCHER);

    echo();
    runFor(SETTLE);
    EXPECT_EQ(hand()->currendCard(), -1);
    EXPECT_FALSE(showsZones());
    EXPECT_TRUE(showsCard(FLYER));
    EXPECT_EQ(hand()->cardItems()[1]->currentCard(), FLYER);
}

TEST_F(Hand, ATappedCardIsPlayedByEachTapOnTheArenaButNotByOneOnAButton)
{
    start();
    tap(slot(0));
    tap(slot(0));
    EXPECT_FALSE(showsZones());
    tap(pixelAt({10, 25}));
    EXPECT_TRUE(input->sent.empty()) << "the second tap lowered the card";

    tap(slot(0));
    // These points lie 20 pixels above the middle of the button. Neither tap may send a play, and
    // the raised card must stay armed, as the two arena taps that follow send one command apiece.
    tap(centerOf(hud()->chatButton()) - Point{0, 20});
    tap(centerOf(hud()->chatButton()) - Point{0, 20});
    EXPECT_TRUE(input->sent.empty());
    tap(pixelAt({10, 25}));
    tap(pixelAt({11, 25}));
    EXPECT_EQ(input->sent.size(), 2u);

    tap(slot(3));
    EXPECT_EQ(hand()->currendCard(), SPELL);
    EXPECT_FALSE(showsZones());
}

TEST_F(Hand, AClickOnTheHandsTopEdgePlacesTheRaisedCard)
{
    start();
    tap(slot(0));
    // Takes the x of slot 1 and the top of the hand, so the point lies above another card than the
    // raised one. The play must still carry the card of slot 0.
    const Point edge = hand()->localToGlobal({hand()->globalToLocal(slot(1)).x, 0});
    tap(edge);
    ASSERT_EQ(input->sent.size(), 1u);
    EXPECT_EQ(input->sent[0].as<battle::UseCommand>()->cardId, hand()->cardItems()[0]->currentCard());
}

TEST_F(Hand, APlayShortOfManaWaitsAsAPhantomOrComesBack)
{
    start();
    // Without mana the battle refuses the play. Its answer must not end the second drag: the card
    // stays current, but is drawn in its slot again with the waiting tint, and the preview goes.
    me().mana = 0;
    dragCard(0, {10, 25});
    echo();
    // The refusal arrives in the middle of another drag of the same card.
    hold(0, {10, 26});
    runFor(600);
    moveTo(pixelAt({11, 26}));
    EXPECT_EQ(hand()->currendCard(), GUARD);
    EXPECT_TRUE(showsCard(GUARD));
    EXPECT_TRUE(findTexture("bg/card_tint_time_battle.png", hand()));
    EXPECT_FALSE(find<UnitDoll>());

    // Now a little mana is there, but not yet enough. The play waits as a half transparent doll
    // without texts, and disappears once the mana has grown and the card is placed.
    me().mana = 2;
    test::releaseMouse(pixelAt({11, 26}));
    runFor(32);
    echo();
    runFor(1000);
    ASSERT_TRUE(find<UnitDoll>());
    EXPECT_EQ(find<UnitDoll>()->alpha(), 0.5);
    EXPECT_TRUE(test::shownTexts(find<UnitDoll>()).empty());
    runFor(2000);
    EXPECT_FALSE(find<UnitDoll>());
    EXPECT_EQ(hand()->currendCard(), -1);
}

TEST_F(Hand, AnAnswerThatCameWhileAnotherCardWasArmedNeverAnswersALaterGesture)
{
    start({}, {GUARD, ARCHER, GUN, STORM});
    // The refusal of slot 3 arrives while slot 0 is armed. If it were kept for later, the next
    // drag from slot 3 would be taken as refused and its preview with the name would be missing.
    me().mana = 0;
    dragCard(3, {10, 10});
    tap(slot(0));
    echo();
    runFor(SETTLE);

    hold(3, {10, 10});
    EXPECT_TRUE(findText("Forked Storm\nLevel 2"));
}

TEST_F(Hand, ALostPointerAndARollbackPlayNothing)
{
    start();
    runFor(1000);
    hold(0, {10, 25});
    test::loseMouse();
    runFor(256);
    EXPECT_EQ(hand()->currendCard(), -1);
    EXPECT_TRUE(showsCard(GUARD));

    // The rollback replaces the game state in the middle of the drag. That ends the gesture, so
    // the release that follows finds nothing to play.
    hold(0, {10, 25});
    rollBack();
    test::releaseMouse(pixelAt({10, 25}));
    runFor(32);
    EXPECT_FALSE(find<UnitDoll>());
    EXPECT_TRUE(input->sent.empty());
}

TEST_F(Hand, ACloneCardWaitsForSomethingToCopy)
{
    start({}, {GUARD, ARCHER, GUN, ECHO});
    EXPECT_TRUE(findText("?", hand()));
    // Slot 0 is raised first, so the -1 shows that a tap on the clone card, which has nothing to
    // copy yet, also lowers the card that was armed.
    tap(slot(0));
    tap(slot(3));
    EXPECT_EQ(hand()->currendCard(), -1);

    // Once the opponent has played the gun, the clone card gets a cost and previews the gun with
    // its name and radius. The command still carries the clone card's own id.
    shown->play("b", GUN, {10, 12});
    runFor(SETTLE);
    EXPECT_EQ(hand()->cardItems()[3]->mana(), 3);
    hold(3, {10, 25});
    EXPECT_TRUE(findText("Rivet Gun\nLevel 2"));
    EXPECT_TRUE(find<RadiusImage>(find<UnitDoll>()));
    test::releaseMouse(pixelAt({10, 25}));
    runFor(32);
    EXPECT_EQ(input->sent.at(0).as<battle::UseCommand>()->cardId, ECHO);
    echo();
    runFor(SETTLE);
    EXPECT_EQ(hand()->currendCard(), -1);
}

TEST_F(Hand, ThePreviewFollowsTheRulesOnATurnedField)
{
    start({.viewer = "b"});
    hold(1, {8.2, 18.2});
    // The second player's half has the small y values, so pulling a unit back towards its owner
    // lowers y.
    const std::vector<battle::Dot> pulledBack = find<UnitDoll>()->positions();
    ASSERT_EQ(pulledBack.size(), 2u);
    EXPECT_LT(pulledBack[0].y, 18.2);

    // A y of 32 lies deep in the other player's half, where neither figures nor a name are shown.
    moveTo(pixelAt({8, 32}));
    EXPECT_FALSE(find<BaseUnitAnimation>(hud()));
    EXPECT_FALSE(findText("Bolt Sisters\nLevel 2"));
}

TEST_F(Hand, AnAdministratorWhoWatchesTheOtherSidePlaysForIt)
{
    // Names "a" as the player of this device. Watching "b" is then watching the other side, and
    // the play must go out as a bot command that names "b".
    struct Platform : IBaseCorePAPI {
        std::string code() const override { return {}; }
        std::string playerID() const override { return "a"; }
        void navigateToURL(const std::string&, const std::string&) override {}
        bool externalProcessesEnabled() const override { return true; }
        void restartApplication() override {}
    };
    AppSYS::corePAPI = create<Platform>();
    AppSYS::adminMode = true;

    for (const std::string viewer : {"a", "b"}) {
        SCOPED_TRACE(viewer);
        start({.viewer = viewer});
        // The input outlives start(), so what an earlier round sent would otherwise be counted
        // again.
        input->sent.clear();
        dragCard(0, viewer == "a" ? battle::Dot{10, 25} : battle::Dot{10, 12});
        ASSERT_EQ(input->sent.size(), 1u);
        const auto forOther = input->sent[0].as<battle::BotUseCommand>();
        EXPECT_EQ(static_cast<bool>(forOther), viewer == "b");
        if (forOther)
            EXPECT_EQ(std::tuple(forOther->customPid, forOther->cardId), std::tuple("b", GUARD));
    }
}

TEST_F(Hand, TheFirstStateDealsTheCardsAfterHalfASecond)
{
    start();
    // Resets the screen and marks the state as the first one, which starts the deal anew. After
    // 400 ms no card is seen, after 700 it is still more than 20 pixels left of its slot, and
    // after 1200 it has landed.
    shown->screen->reset();
    shown->screen->setStateFirst(true);
    runFor(400);
    EXPECT_FALSE(showsCard(GUN));
    runFor(300);
    EXPECT_LT(centerOf(findTexture("cards/33.png", hand())).x, slot(2).x - 20);
    runFor(500);
    EXPECT_NEAR(centerOf(findTexture("cards/33.png", hand())).x, slot(2).x, 1);
}

} // namespace
} // namespace mq::game

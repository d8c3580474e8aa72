/*
 * Checks the HUD of a replay, in which plays are put into the battle directly and not through a
 * hand. One test follows the two card strips while cards are played and replaced; the other taps
 * the playback controls and reads the result from the mode manager and the timer.
 */
#include "game/module/modeManagers/ReplayModeManager.h"
#include "game/screens/battle/hud/replay/CardsSprite.h"
#include "game/screens/battle/hud/replay/ReplayCardsPanel.h"
#include "game/screens/battle/hud/replay/ReplayTimerPanel.h"
#include "tests/game/battleHud/HudFixture.h"

namespace mq::game {
namespace {

using test::findText;
using test::findTexture;
using testing::ElementsAre;

class ReplayHud : public HudFixture {
protected:
    // Lists the card ids in the order of the strip's views, so the index of an id is its slot.
    static std::vector<int> cardsOf(const Ref<ReplayCardsPanel>& strip)
    {
        std::vector<int> ids;
        for (const Ref<ReplayCardView>& card : test::find<CardsSprite>(strip)->hand())
            ids.push_back(card->currentCard());
        return ids;
    }
};

TEST_F(ReplayHud, EachStripShowsItsPlayerAndChangesPlayedCardsOneAtATime)
{
    start({.isReplay = true}, {GUARD, ARCHER, GUN, ECHO});
    battle::PlayerData& second = shown->game().requirePlayer("b");
    second.name = "Wilhelmina Wormwood the Third";
    second.clanTitle = "Night Shift";
    shown->screen->reset();
    runFor(32);
    const auto strips = test::findAll<ReplayCardsPanel>();
    EXPECT_TRUE(findText("Miner", strips.at(0)) && findText("No clan", strips.at(0)));
    EXPECT_TRUE(findText("Wilhelmina Wo..", strips.at(1)) && findText("Night Shift", strips.at(1)));
    EXPECT_TRUE(findText("?", strips[1]));

    // Enough mana for both cards, which are played at the same moment. The strip changes them one
    // after the other: after 1700 ms only slot 2 is new, and a second later slot 0 has followed.
    me().mana = 8;
    shown->play("a", GUARD, {7, 23});
    shown->play("a", GUN, {12, 25});
    runFor(1100);
    test::saveScreenshot("replay-hud");
    runFor(600);
    EXPECT_THAT(cardsOf(strips[0]), ElementsAre(GUARD, ARCHER, me().nextCards[2], ECHO));
    runFor(1000);
    EXPECT_THAT(cardsOf(strips[0]), ElementsAre(FLYER, ARCHER, me().nextCards[2], ECHO));
    EXPECT_FALSE(findText("?", strips[1]));
    EXPECT_EQ(test::findAllTexture("cards/33.png", strips[1]).size(), 2u) << "the echo shows the gun";
}

TEST_F(ReplayHud, TheControlsSteerThePlaybackAndShowItsState)
{
    start({.isReplay = true});
    const ReplayModeManager& mode = *ReplayModeManager::instance();
    // The button is looked up again in each round because a tap changes its picture. The pairs
    // must keep this order: the speed goes 2, 4, 0.5 and back to 1.
    for (const auto& [icon, nextSpeed] : {std::pair("02", 2.0), {"03", 4}, {"04", 0.5}, {"01", 1}}) {
        const test::Shown button = findTexture(std::string("imgs/ico_bnt_02a_speed_") + icon + ".png");
        ASSERT_TRUE(button) << icon;
        tap(centerOf(button));
        EXPECT_EQ(mode.timeScale(), nextSpeed);
    }
    tap(centerOf(findTexture("imgs/ico_pause_01.png")));
    EXPECT_TRUE(mode.isPaused());
    EXPECT_TRUE(findTexture("imgs/ico_play_01.png"));

    // The 10 ms run out within the next 200, so the clock has started on the overtime and reads
    // 59.
    shown->game().timeLeft = 10;
    runFor(200);
    EXPECT_THAT(test::shownTexts(test::find<ReplayTimerPanel>()), ElementsAre("59", "Overtime"));
}

} // namespace
} // namespace mq::game

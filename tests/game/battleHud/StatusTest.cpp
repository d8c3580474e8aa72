/*
 * Checks the parts of the HUD that report on the battle: names, clock, mana bar, boss warnings and
 * chat. The tests change the battle's state or send commands as the opponent, let time run and
 * read the texts and pictures on screen. Several start a second battle or reset the screen midway,
 * since announcements, ice and messages must neither leak into a new battle nor be repeated after
 * a reload or a rollback.
 */
#include "game/audio/Audio.h"
#include "game/logicServer/state/PlayerAbilityStates.h"
#include "game/screens/battle/hud/ScorePanel.h"
#include "game/screens/battle/hud/UserInfoPanel.h"
#include "game/screens/battle/hud/boss/PlayerAbilityMessagePanel.h"
#include "game/screens/battle/hud/chat/BattleChatItem.h"
#include "game/screens/battle/hud/chat/ChatAnimItem.h"
#include "game/screens/battle/hud/mana/ManaPanel.h"
#include "game/screens/battle/hud/time/OverTimePanel.h"
#include "game/screens/battle/hud/time/TimerPanel.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/GameView.h"
#include "platform/runtime/Runtime.h"
#include "tests/game/battleHud/HudFixture.h"

namespace mq::game {
namespace {

using test::find;
using test::findText;
using test::findTexture;
using test::shownTexts;
using testing::ElementsAre;

class Hud : public HudFixture {
protected:
    // The clock goes on during the run, so the text belongs to a time 400 ms lower: 60'900 is read
    // at about 60'500 and gives "1:00", 10'900 at about 10'500 gives "10".
    void showTime(double timeLeft, int runOn = 400)
    {
        shown->game().timeLeft = timeLeft;
        runFor(runOn);
    }

    // Goes straight to the battle as the opponent's command and needs no echo(). The run
    // afterwards gives the bubble time to appear.
    void say(const Value& message, bool isSmile)
    {
        shown->send("b", *battle::CheatCommand::wrap(battle::SmileCommand(message, isSmile)));
        runFor(700);
    }

    // Adds the ability to the running game, so it must come after start(), which builds a new
    // battle. The returned reference lets the caller set the values before time goes on.
    template <class State> Ref<State> giveBoss(const std::string& text)
    {
        const Ref<State> ability = create<State>();
        ability->text = text;
        shown->game().requirePlayer("b").abilities.push_back(ability);
        return ability;
    }

    // Equal bounds leave no room for chance: after the first time the ability comes every 6000 ms.
    void giveKillAll(const std::string& text, double firstIn)
    {
        const auto ability = giveBoss<battle::KillAllState>(text);
        ability->startingCooldown = firstIn;
        ability->cooldownMin = ability->cooldownMax = 6000;
    }

    // The ability answers the death of a guard, so one is put down and struck with far more damage
    // than it can survive. A multiplier of 0 stops the mana for 2000 ms, of which at most 1200 are
    // over on return.
    void freezeMana()
    {
        const auto ability = giveBoss<battle::ManaRetaliationState>("Frozen");
        ability->targetLibIds = {GUARD};
        ability->duration = 2000;
        ability->multiplier = 0;
        shown->logic().attackUnit(1e6, *shown->put(GUARD, "b", {10, 10}), nullptr);
        runFor(1200);
    }

    static bool showsIce() { return !test::findAll<gpu::Image>(all<ManaIce>(hud()).at(0)).empty(); }
};

TEST_F(Hud, TheKindOfBattleDecidesTheButtonsAndWhatIsToldOfTheOpponent)
{
    start();
    for (const auto& [type, chat, quit] : {std::tuple(BattleType::FIENDLY, true, false),
                                           {BattleType::PVE_RANDOM, false, true},
                                           {BattleType::PRACTICE, false, true},
                                           {BattleType::TUTORIAL, false, false}}) {
        SCOPED_TRACE(nameOf(type));
        shown->screen->type = type;
        shown->screen->reset();
        runFor(32);
        EXPECT_EQ(hud()->chatButton()->visible(), chat);
        EXPECT_EQ(!!findTexture("imgs/ico_btn_01c_close_01.png", hud()), quit);
        // A nameless opponent goes by the default name, never by the battle's id for him.
        EXPECT_EQ(shownTexts(hud()->opponentPanel()),
                  (chat ? std::vector<std::string>{"Miner", "No clan", "0"} : std::vector<std::string>{"Miner"}));
    }

    // A long name must end to the left of the timer.
    shown->game().requirePlayer("b").name = "Wilhelmina Wormwood";
    shown->screen->reset();
    runFor(32);
    EXPECT_LT(test::shownBounds(findText("Wilhelmina Wormwood")).right(), test::shownBounds(hud()->timerPanel()).x);
}

TEST_F(Hud, ALongNameGetsLessRoomOnANarrowScreen)
{
    const auto panel = create<UserInfoPanel>();
    // Both conditions are needed for the smaller room: more than 15 letters and a screen no wider
    // than 480. One pixel more or one letter less gives the larger one.
    const auto widthOf = [&](std::size_t letters, int screenWidth) {
        GameView::instance()->resize(screenWidth, 2 * screenWidth);
        panel->loadName(std::string(letters, 'W'));
        return panel->nameTF()->width();
    };
    // A label is a few pixels wider than its text, which is fitted to 450 or to 500.
    for (const auto& [letters, screenWidth, least, most] :
         {std::tuple(16, 480, 400, 460), {16, 481, 470, 505}, {15, 480, 470, 505}}) {
        SCOPED_TRACE(testing::Message() << letters << " letters on " << screenWidth);
        const double width = widthOf(letters, screenWidth);
        EXPECT_GE(width, least);
        EXPECT_LE(width, most);
    }
}

TEST_F(Hud, TheClockCountsDownIntoTheOvertime)
{
    start();
    showTime(60'900);
    EXPECT_THAT(shownTexts(hud()->timerPanel()), ElementsAre("1:00"));
    EXPECT_THAT(shownTexts(hud()->scorePanel()), ElementsAre("0", "0"));
    for (const auto& [timeLeft, text] :
         {std::pair(12'900, "Battle ends in"), {11'900, "Battle ends in"}, {10'900, "10"}, {900, "0"}}) {
        showTime(timeLeft);
        EXPECT_THAT(shownTexts(hud()->overTimePanel), ElementsAre(text));
    }

    // About 500 ms were left, so this run goes some 700 ms into the overtime: the banner is up and
    // the clock has started again below a minute.
    runFor(1200);
    EXPECT_THAT(shownTexts(hud()->overTimePanel), ElementsAre("OVERTIME", "THE NEXT TOWER DECIDES"));
    EXPECT_THAT(shownTexts(hud()->timerPanel()), ElementsAre("59", "Overtime"));
    EXPECT_THAT(GameSYS::musicAudio()->id(), testing::AnyOf(74, 75, 76));
    test::saveScreenshot("battle-overtime");
    runFor(3000);
    shown->screen->reset();
    runFor(400);
    EXPECT_TRUE(shownTexts(hud()->overTimePanel).empty()) << "a reloaded HUD does not repeat the banner";
}

TEST_F(Hud, DoubleManaIsAnnouncedOnce)
{
    start();
    // Sets the clock 100 ms before two minutes, so the run crosses the moment at which the mana
    // doubles. The reset later comes after that moment and must not bring the message back.
    shown->screen->renderInfo->state->timeManager.gameTime = 119'900;
    runFor(400);
    EXPECT_TRUE(findText("Mana flows twice as fast!"));
    runFor(2800);
    EXPECT_FALSE(findText("Mana flows twice as fast!"));
    shown->screen->reset();
    runFor(400);
    EXPECT_FALSE(findText("Mana flows twice as fast!"));
}

TEST_F(Hud, TheManaBarFollowsTheManaAndWavesWhileItIsFull)
{
    start();
    ManaPanel& panel = *hud()->manaPanel();
    const auto glows = [&] { return test::findAllTexture("bg/pb_mana_glow_blue_play_02.png", &panel).size(); };
    // Feeds the panel by hand and runs the runtime instead of the fixture's runFor(), so that the
    // bar shows the value of the test and not the mana of the battle.
    const auto show = [&](double mana, int milliseconds) {
        panel.setPbValue(mana);
        runtime::runFor(milliseconds);
    };

    show(7.6, 2500);
    EXPECT_THAT(shownTexts(&panel), ElementsAre("7"));
    // One short step after the drop the number and the full bar already show the new value, 3.6 /
    // 10 = 0.36. The first grey bar stands at 0.62, between that and the former 0.76.
    show(3.6, 16);
    EXPECT_THAT(shownTexts(&panel), ElementsAre("3"));
    EXPECT_DOUBLE_EQ(findTexture("bg/pb_mana_01_full.png")->scaleX(), 0.36);
    const auto greys = test::findAllTexture("bg/pb_mana_grey_play_02.png");
    EXPECT_NEAR(greys.at(0)->scaleX(), 0.62, 1e-9);
    EXPECT_EQ(glows(), 0u);

    // A full bar does not wave at once: 400 ms are too short, while after 3400 ms the waves are
    // there. They end when the mana falls.
    show(10, 400);
    EXPECT_EQ(glows(), 0u);
    show(10, 3000);
    EXPECT_GE(glows(), 6u);
    show(6, 1000);
    EXPECT_EQ(glows(), 0u);
}

TEST_F(Hud, ARetaliationFreezesTheBarAgainAfterABattleThatEndedFrozen)
{
    start();
    freezeMana();
    EXPECT_TRUE(showsIce());
    EXPECT_TRUE(findText("FROZEN"));

    // Starts anew while the ice is still shown. The new battle must begin without it, and the same
    // ability must be able to bring it back.
    start();
    EXPECT_FALSE(showsIce());
    freezeMana();
    EXPECT_TRUE(showsIce());
    test::saveScreenshot("battle-frozen");
    // With the 1200 ms inside freezeMana() this makes 2200, more than the 2000 that the freeze
    // lasts.
    runFor(1000);
    EXPECT_FALSE(showsIce());
}

TEST_F(Hud, EveryAbilityOfEveryBossIsAnnouncedOnceACooldown)
{
    start();
    // Belongs to the battle that the next start() replaces; its text must not turn up among the
    // warnings below.
    giveKillAll("Old", 50'000);
    runFor(100);

    start();
    // These strike at about 3.5 and 6 seconds, and the first again at 9.5. The loop covers only
    // 7.5 seconds and still expects the second "FIRST", so a warning comes ahead of its strike.
    giveKillAll("First", 3500);
    giveKillAll("Second", 6000);
    std::vector<std::string> warnings;
    for (int halfSecond = 0; halfSecond < 15; ++halfSecond) {
        runFor(500);
        const auto texts = shownTexts(all<PlayerAbilityMessagePanel>(hud()).at(0));
        const std::string text = texts.empty() ? "" : texts[0];
        // Only changes are noted, blanks included. A blank between two equal warnings keeps them
        // apart, and the blanks are dropped after the loop.
        if (warnings.empty() || warnings.back() != text)
            warnings.push_back(text);
    }
    std::erase(warnings, "");
    EXPECT_THAT(warnings, ElementsAre("FIRST", "SECOND", "FIRST"));
}

TEST_F(Hud, AMessageShowsOnlyOnceItHasComeBackAndIsNotRepeatedByARollback)
{
    start();
    runFor(1000);
    tap(centerOf(hud()->chatButton()));
    EXPECT_FALSE(hand()->visible());
    test::saveScreenshot("battle-chat");
    // Choosing a message closes the chat and sends it, but the bubble waits for the echo, even for
    // the player's own words.
    tap(centerOf(findText("Nice move!")));
    EXPECT_TRUE(hand()->visible());
    runFor(1000);
    EXPECT_FALSE(find<ChatAnimItem>());

    echo();
    runFor(700);
    EXPECT_TRUE(findText("Nice move!"));
    say(2, true);
    EXPECT_EQ(test::findAll<ChatAnimItem>().size(), 2u) << "each side has a cooldown of its own";
    test::saveScreenshot("battle-bubbles");
    // The opponent's last message was only 700 ms ago, so his cooldown drops this one.
    say("Too soon", false);
    EXPECT_FALSE(findText("Too soon"));
    runFor(2500);
    // By now the bubbles have gone. The rollback rebuilds the state, and the messages in it must
    // not be shown a second time.
    rollBack();
    EXPECT_FALSE(find<ChatAnimItem>());
}

TEST_F(Hud, ANewBattleStartsWithTheHandAndShowsItsOwnMessages)
{
    start();
    runFor(1000);
    say(1, true);
    tap(centerOf(hud()->chatButton()));
    // A rollback within a battle leaves the chat open, in contrast to the new battle below, which
    // begins with the hand.
    rollBack();
    EXPECT_FALSE(hand()->visible());
    runFor(3000);

    start();
    EXPECT_TRUE(hand()->visible());
    EXPECT_FALSE(find<ChatEmojiItem>());
    // The same message as in the battle before; it must not count as already shown.
    say(1, true);
    EXPECT_TRUE(find<ChatAnimItem>());
}

TEST_F(Hud, WhatAnotherPlayerMakesUpDoesNoHarm)
{
    start();
    // Neither value leads to a bubble, the number no more than the text.
    say(5, true);
    say("../x", true);
    EXPECT_FALSE(find<ChatAnimItem>());

    // The braces stay as they are, the line break becomes a space, and the text is cut with two
    // dots so that the bubble ends within the HUD's width.
    say("{x}\n" + std::string(50'000, 'W'), false);
    const Ref<ChatAnimItem> bubble = find<ChatAnimItem>();
    ASSERT_TRUE(bubble);
    EXPECT_LE(bubble->getBounds(hud().get()).right(), hud()->baseWidth());
    EXPECT_THAT(shownTexts(bubble->parent()), ElementsAre(testing::MatchesRegex(R"(\{x\} W+\.\.)")));
}

} // namespace
} // namespace mq::game

/*
 * Checks what cheat, time, state and bot commands do to a running battle, and when. Most are sent
 * through apply(), so their effect can be tested right after the call, but each also lets a step
 * pass, which the expected clocks and mana include. The first group looks at the cheats themselves
 * and at commands wrapped in one; the second at how the queue treats commands around pauses and
 * replaced states.
 */
#include "tests/battle/BattleFixture.h"

namespace mq::battle {
namespace {

using Cheats = BattleFixture;

TEST_F(Cheats, SwitchesSentTwiceAreBackAsTheyWere)
{
    const std::pair<const char*, bool GameState::*> switches[] = {
        {CheatCommand::MANA, &GameState::unlimitedMana},
        {CheatCommand::NO_ZONE, &GameState::noZone},
        {CheatCommand::FIX_HANDS, &GameState::handsAreFixed},
    };
    start();
    // All switches share one battle, so each has to be off again before the next is tried.
    for (const auto& [name, flag] : switches) {
        cheat(name);
        EXPECT_TRUE(game().*flag) << name;
        cheat(name);
        EXPECT_FALSE(game().*flag) << name;
    }
}

TEST_F(Cheats, TimeCheatsWorkInOvertimeAndLeaveItOn)
{
    start();
    // Less than one step, so the next step runs the clock out and overtime begins.
    game().timeLeft = 50;
    step();
    ASSERT_TRUE(game().timeAdded);
    cheat(CheatCommand::FIVE_SEC_LEFT);
    EXPECT_EQ(game().timeLeft, 5000);
    cheat(CheatCommand::ADD_MORE_TIME);
    EXPECT_EQ(game().timeLeft, 4900 + 300000) << "the clock of the step runs before the commands";
    EXPECT_TRUE(game().timeAdded);
}

TEST_F(Cheats, AShuffleDealsEveryCardOfASmallDeckAndDrawsOnceAPositionButTheLast)
{
    Value(startState["gameState"]["players"][0]).set("cards", parseJson(R"([{"id": 20}, {"id": 21}, {"id": 22}])"));
    start();
    const double drawsBefore = game().random.requestCount;
    cheat(CheatCommand::SHUFFLE_CARDS);
    EXPECT_THAT(player("a").nextCards, testing::UnorderedElementsAre(20, 21, 22));
    EXPECT_EQ(player("b").nextCards.size(), 5u);
    // One player's cheat shuffles both decks: 3 cards take 2 draws and 8 cards take 7. Any other
    // draw in that step would break the sum.
    EXPECT_EQ(game().random.requestCount, drawsBefore + 2 + 7);
}

TEST_F(Cheats, ClearingStunsAlsoEndsDeployment)
{
    start();
    const Ref<Unit> unit = spawn(DUMMY, "a", 12, 25);
    unit->deployLeft = 1000;
    cheat(CheatCommand::STUN_UNIT, Value::array({unit->id, 5000}));
    EXPECT_GT(unit->stunLeft, 4000);
    cheat(CheatCommand::CLEAR_STUNS);
    EXPECT_LE(unit->stunLeft, 0);
    // Two steps can take at most 200 off the 1000, so only the cheat can have brought this to 0.
    EXPECT_LE(unit->deployLeft, 0);
}

TEST_F(Cheats, AWrappedCommandActsInTheWrappersStepAndOnlyWhenItIsOneThatTheQueueRuns)
{
    start();
    apply(CheatCommand::wrap(CheatCommand(CheatCommand::NO_ZONE)));
    EXPECT_TRUE(game().noZone) << "not another command buffer later";

    const Value earlier = world.state->toJSON();
    // Puts 300 ms between the saved state and now, so that a wrapped state command that did act
    // would show as a game time falling back.
    step(3);
    double gameTime = logic().gameTime();
    const Ref<BaseCommand> idle[] = {
        create<BotUseCommand>(12, 25, FIRST_CARD, "a"),
        create<TimeCommand>(1, 0, 1),
        create<StateCommand>(earlier),
        create<TraceCommand>(5),
    };
    for (const Ref<BaseCommand>& command : idle) {
        apply(CheatCommand::wrap(*command));
        // The expected time grows by one step a round; a time command that took hold would stop it
        // in a later round.
        EXPECT_EQ(logic().gameTime(), gameTime += 100) << command->action;
    }
    EXPECT_TRUE(game().units.empty());
    EXPECT_TRUE(game().clientLogger.deployEvents.empty());
    EXPECT_TRUE(game().noZone);
}

using CommandRoad = BattleFixture;

TEST_F(CommandRoad, ATimeCommandCountsItsStepsFromThoseAlreadyDoneAndItsDefaultsChangeNothing)
{
    start();
    step(3);
    const TimeManager& clocks = world.state->timeManager;
    apply(create<TimeCommand>());
    EXPECT_EQ(clocks.allowedSteps, -1);
    EXPECT_EQ(clocks.timeScale, 1);
    EXPECT_EQ(clocks.stepsPerStep, 1);
    const double done = clocks.performedSteps;

    apply(create<TimeCommand>(1, 1, 1));
    // The allowance is relative: 1 sent after `done` steps gives done + 1, and sent again one step
    // later gives done + 2. The second is obeyed although the first is used up.
    EXPECT_EQ(clocks.allowedSteps, done + 1);
    step();
    EXPECT_EQ(clocks.performedSteps, done + 1);
    apply(create<TimeCommand>(1, 1, 1));
    EXPECT_EQ(clocks.allowedSteps, done + 2);
    EXPECT_EQ(clocks.performedSteps, done + 2);
}

TEST_F(CommandRoad, AStateCommandDropsTheCommandsThatStillWaitedInTheOldQueue)
{
    start();
    const Value earlier = world.state->toJSON();
    step(2);
    // Built by hand, because apply() would stamp it to act at once. With the clock at T it gets T
    // - 100, the same stamp that apply() gives the state command one step later, so both fall due
    // together.
    const Ref<CheatCommand> waiting = create<CheatCommand>(CheatCommand::NO_ZONE);
    waiting->pid = "a";
    waiting->id = 1;
    // Due in the next advance, the one that replaces the state.
    waiting->timeStamp = world.state->timeStamp - 100;
    world.advance(100, {waiting});
    apply(create<StateCommand>(earlier));
    // Long enough for the cheat to show itself, had it been carried over into the restored state.
    step(4);
    EXPECT_FALSE(game().noZone);
    EXPECT_TRUE(game().commandQueue.empty());
}

TEST_F(CommandRoad, CommandsThatFellDueDuringAPauseAllActInTheFirstStepAfterIt)
{
    start();
    apply(create<TimeCommand>(1, 1, 1));
    step();
    const double gameTime = logic().gameTime();
    apply(create<CheatCommand>(CheatCommand::NO_ZONE));
    apply(create<CheatCommand>(CheatCommand::MANA));
    // Both cheats are already due, so only the used-up allowance holds them back.
    step(3);
    EXPECT_EQ(logic().gameTime(), gameTime);
    EXPECT_FALSE(game().noZone);

    // An allowance of -1 lifts the limit, and the waiting cheats act within this same step.
    apply(create<TimeCommand>(-1, 1, 1));
    EXPECT_TRUE(game().noZone);
    EXPECT_TRUE(game().unlimitedMana);
    EXPECT_TRUE(game().commandQueue.empty());
}

TEST_F(CommandRoad, ABotsPlayIsTheCardOfItsCustomPidWhoeverSendsIt)
{
    start();
    const double mana = player("b").mana;
    apply(create<BotUseCommand>(12, 10, FIRST_CARD, "b"), "a");
    ASSERT_EQ(game().units.size(), 1u);
    EXPECT_EQ(game().units[0]->owner, "b");
    // The card's 3 mana are paid by b, not by the sender, and the step of apply() adds 0.1: 5
    // becomes 2.1.
    EXPECT_DOUBLE_EQ(player("b").mana, mana - 3 + 0.1);
    EXPECT_EQ(game().clientLogger.deployEvents.at(0).owner, "b");
}

} // namespace
} // namespace mq::battle

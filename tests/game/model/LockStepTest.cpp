#include "game/model/LockStepManager.h"

#include "game/logicServer/LogicCore.h"
#include "game/logicServer/commands/Commands.h"
#include "game/model/ReplayData.h"
#include "game/model/ReplayManager.h"
#include "game/model/sync/MismatchSearch.h"
#include "game/model/sync/WordStateComparer.h"
#include "platform/core/Json.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/Paths.h"
#include "tests/support/Thrown.h"

#include <gmock/gmock.h>

#include <random>

namespace mq::game {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class LockStepTest : public testing::Test, public Object {
protected:
    LockStepTest() { loadRecord("melee"); }

    void loadRecord(const std::string& name)
    {
        record = parseJson(test::readFile(test::sourceFolder() / "tests/battle/records" / (name + ".json")));
        libs = battle::BattleLibs::parse(record["libs"]);
        start();
    }

    void start(bool saveEveryStep = false)
    {
        manager = create<LockStepManager>(saveEveryStep);
        manager->init(record["initialState"], libs);
    }

    /// The record's command of that number, with another stamp and id.
    Value command(int number, double stamp, int id) const
    {
        Value input = record["inputs"][number].clone();
        input.set("timeStamp", stamp);
        input.set("id", id);
        return Value::object({{"input", input}});
    }

    /// The state of a run that knew every command in time.
    Value straightRun(std::vector<Value> messages, double stamp) const
    {
        std::ranges::sort(messages, {}, [](const Value& message) {
            return std::pair(message["input"]["timeStamp"].toNumber(), message["input"]["id"].toNumber());
        });
        battle::LogicCore core;
        core.load(record["initialState"], libs);
        for (const Value& message : messages)
            core.addInput(message);
        while (core.world->state->timeStamp < stamp)
            core.advance(libs.balance->stepSize);
        return core.world->state->snapshot()->toJSON();
    }

    /// Compared as text, so to the last bit.
    void expectStraightRunAt(int stamp)
    {
        EXPECT_EQ(toJson(manager->getState(stamp)->snapshot()->toJSON()),
                  toJson(straightRun(manager->inputsArray, stamp)));
    }

    Value record;
    battle::BattleLibs libs;
    Ref<LockStepManager> manager;
    TraceStateProblemReporter reporter;
};

TEST_F(LockStepTest, ACommandRollsBackOnlyOnceItsBufferHasPassed)
{
    const double buffer = libs.balance->commandBuffer;
    manager->getState(8000);
    manager->pushInput(command(0, 8001 - buffer, 0));
    manager->getState(9000);
    EXPECT_EQ(manager->paradoxCount, 0);

    manager->pushInput(command(1, 9000 - buffer, 1));
    expectStraightRunAt(12'000);
    EXPECT_EQ(manager->paradoxCount, 1);
    EXPECT_EQ(test::thrownBy([&] { manager->pushInput(command(1, 13'000, 1)); }),
              "Two inputs have the same id = 1 indexes are 1 and 2");
}

TEST_F(LockStepTest, LateTimeAndStateCommandsActInTheStepOfTheirStamp)
{
    const auto timed = [](battle::BaseCommand&& command, double stamp, int id) {
        command.timeStamp = stamp;
        command.id = id;
        return Value::object({{"input", command.toJSON()}});
    };
    // Double speed from the step that ends at 5000: 4950 + 2 * 1050 game milliseconds at 6 s.
    const Value doubleSpeed = timed(battle::TimeCommand(-1, 1, 2), 5000, 1);
    // A state whose game time is 3000, from the step that ends at 5500: 3000 + 11 * 50 at 6 s.
    const Value replacement = timed(battle::StateCommand(straightRun({}, 3000)), 5500, 1);
    // A card inside its buffer, which alone would need no rollback, before either.
    const Value card = command(0, 4500, 0);

    const struct {
        std::vector<Value> messages;
        int pushedAt;
        double gameTimeAt6s;
    } cases[] = {
        {{doubleSpeed}, 5000, 7050}, {{doubleSpeed}, 5050, 7050}, {{card, doubleSpeed}, 5000, 7050},
        {{replacement}, 5500, 3550}, {{replacement}, 5510, 3550}, {{card, replacement}, 5500, 3550},
    };
    for (const bool saveEveryStep : {false, true})
        for (const auto& [messages, pushedAt, gameTimeAt6s] : cases) {
            SCOPED_TRACE(testing::Message() << messages.size() << " pushed at " << pushedAt << ", "
                                            << messages.back()["input"]["action"].toNumber() << ", " << saveEveryStep);
            start(saveEveryStep);
            manager->getState(pushedAt);
            for (const Value& message : messages)
                manager->pushInput(message);
            EXPECT_EQ(manager->getState(6000)->timeManager.gameTime, gameTimeAt6s);
            EXPECT_EQ(manager->paradoxCount, 1);
        }
}

TEST_F(LockStepTest, ACardInsideItsBufferRollsBackWhenAStateCommandWouldHaveDroppedIt)
{
    // A straight run hands the card to the step that ends at 4050, and the state command of the step that ends at
    // 5050 replaces the queue that holds it. Handed over together with the state, it would be due at once: 4010 plus
    // the buffer of 1000 is below 5050.
    battle::StateCommand replacement(straightRun({}, 3000));
    replacement.timeStamp = 5020;
    replacement.id = 1;
    manager->getState(5000);
    manager->pushInput(command(0, 4010, 0));
    manager->pushInput(Value::object({{"input", replacement.toJSON()}}));
    expectStraightRunAt(8000);
    EXPECT_EQ(manager->paradoxCount, 1);
}

TEST_F(LockStepTest, AStateGoneBackToIsLookedAtAgainForCommandsLateForIt)
{
    // The card comes inside its buffer and is due at 1410: handed to the step that ends at 1450, it acts there, as in
    // a straight run. The state command then goes back to the state of 1400, which has not had the card; handed
    // together with the state in the step that ends at 1450, the card would act on the new state, where a straight
    // run had it waiting in the queue that the state replaces. So the state gone back to is looked at again, and the
    // core goes back before the card.
    battle::StateCommand replacement(straightRun({}, 3000));
    replacement.timeStamp = 1420;
    replacement.id = 1;
    for (const bool saveEveryStep : {false, true}) {
        SCOPED_TRACE(saveEveryStep);
        start(saveEveryStep);
        manager->getState(1400);
        manager->pushInput(command(0, 410, 0));
        manager->getState(1450);
        EXPECT_EQ(manager->paradoxCount, 0);
        manager->pushInput(Value::object({{"input", replacement.toJSON()}}));
        expectStraightRunAt(3000);
        EXPECT_EQ(manager->paradoxCount, 2);
    }
}

TEST_F(LockStepTest, ARollbackGoesBackOnlyAsFarAsTheCommandIsLate)
{
    std::vector<double> restored;
    manager->onParadoxSignal().addHandler({this, [&] { restored.push_back(manager->currentStamp()); }});
    manager->getState(8000);
    // Due at 6000, before the two seconds of recent states: the snapshot after step 110 serves.
    manager->pushInput(command(0, 5000, 0));
    expectStraightRunAt(8050);
    // Due at 8000: the newest recent state before it is that of step 156, as one is kept every four steps.
    manager->pushInput(command(1, 7000, 1));
    expectStraightRunAt(8100);
    EXPECT_THAT(restored, ElementsAre(5500, 7800));

    // The snapshots keep their count of steps through both rollbacks: the next one after step 120.
    std::vector<double> stamps;
    manager->getAllSavedStates({this, [&](const std::vector<Value>& states) {
                                    for (const Value& state : states)
                                        stamps.push_back(state["timeStamp"].toNumber());
                                }});
    runtime::runFor(100);
    EXPECT_THAT(stamps, ElementsAre(0, 2500, 5500, 6000));
}

TEST_F(LockStepTest, AStateGoneBackToStaysAsItWasKept)
{
    std::vector<double> restored;
    manager->onParadoxSignal().addHandler({this, [&] { restored.push_back(manager->currentStamp()); }});
    // From step 162 back to the recent state of step 156: the count of steps goes on, so the next snapshot comes
    // after step 164, whose state is also kept as a recent one.
    manager->getState(8100);
    manager->pushInput(command(0, 7000, 0));
    manager->getState(8300);
    // Due at 8250: back to that shared state, and on from there.
    manager->pushInput(command(1, 7250, 1));
    expectStraightRunAt(8400);
    EXPECT_EQ(manager->getPreviousState(8200)->timeStamp, 8200);
    // Once the recent states have moved on, a command due at 8300 goes back to the snapshot of that state.
    manager->getState(10'500);
    manager->pushInput(command(2, 7300, 2));
    expectStraightRunAt(10'550);
    EXPECT_THAT(restored, ElementsAre(7800, 8200, 8200));
}

TEST_F(LockStepTest, AStateHandedOutStaysAsItWasThroughRollbacks)
{
    // The state on show is given up by each rollback, and its memory would serve the states kept after it.
    const Ref<battle::WorldState> shown = manager->getState(8000);
    const Value text = shown->toJSON();
    manager->pushInput(command(0, 7000, 0));
    manager->getState(8100);
    manager->pushInput(command(1, 7100, 1));
    manager->getState(9000);
    EXPECT_EQ(manager->paradoxCount, 2);
    EXPECT_EQ(shown->toJSON(), text);
    expectStraightRunAt(9500);
}

TEST_F(LockStepTest, NoOrderOfArrivalLosesACommand)
{
    using Arrivals = std::vector<std::pair<double, int>>;
    const std::pair<Arrivals, Arrivals> cases[] = {
        {{{5000, 2}}, {{3000, 0}, {4500, 1}}}, // two inversions before one step
        {{{3000, 1}, {5000, 0}}, {{4000, 2}}}, // a low id with a late stamp, then a stamp in between
        {{{5000, 1}}, {{5000, 0}}},            // the same stamp as the last command received
    };
    for (const auto& [early, late] : cases) {
        start(true);
        for (const auto& [stamp, id] : early)
            manager->pushInput(command(id, stamp, id));
        manager->getState(7000);
        for (const auto& [stamp, id] : late)
            manager->pushInput(command(id, stamp, id));
        expectStraightRunAt(9000);
    }
}

/// A record, and the first of the seeds that a test runs on it.
class LockStepAbuse : public LockStepTest, public testing::WithParamInterface<std::tuple<const char*, int>> {};

/// 210 seeds on each of five records, in two tests of 105 each. A battle's commands are packed into a few seconds, so
/// that they overtake each other, and each is up to five seconds late.
TEST_P(LockStepAbuse, DelayedAndReorderedCommandsEndInTheSameBits)
{
    constexpr int BATTLES = 105, COMMANDS = 10, SPREAD = 5000, MAX_DELAY = 5000, FRAME = 250;
    const auto [record, firstSeed] = GetParam();
    loadRecord(record);
    int rollbacks = 0;
    for (int seed = firstSeed; seed < firstSeed + BATTLES && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::multimap<int, Value> byArrival;
        int stamp = 0;
        for (int id = 0; id < COMMANDS; ++id) {
            // Whole steps and equal stamps are where the rules have their edges.
            stamp +=
                random() % 2 ? random() % (2 * SPREAD / COMMANDS) : 100 * (random() % 8) + (100 - stamp % 100) % 100;
            byArrival.emplace(stamp + random() % MAX_DELAY, command(id, stamp, id));
        }
        start(seed % 4 == 0);
        for (int now = 0; !byArrival.empty(); now += FRAME) {
            while (!byArrival.empty() && byArrival.begin()->first <= now)
                manager->pushInput(byArrival.extract(byArrival.begin()).mapped());
            manager->getState(now);
        }
        expectStraightRunAt(stamp + MAX_DELAY + 2 * FRAME);
        rollbacks += manager->paradoxCount;
    }
    EXPECT_GT(rollbacks, BATTLES);
}

INSTANTIATE_TEST_SUITE_P(Records, LockStepAbuse,
                         testing::Combine(testing::Values("melee", "ranged", "spells", "summons", "mixed"),
                                          testing::Values(1, 106)));

TEST_F(LockStepTest, ItsReplayRunsToTheSameState)
{
    manager->getState(6000);
    manager->pushRestoredInputs(
        {command(1, 4000, 1)["input"], command(0, 3000, 0)["input"], command(1, 4000, 1)["input"]});
    ReplayManager replay;
    replay.init(manager->getReplay());
    EXPECT_EQ(plainCopy(*replay.getState(9000)), plainCopy(*manager->getState(9000)));
    EXPECT_EQ(replay.getInitialState()->timeStamp, 0);
}

TEST_F(LockStepTest, SnapshotsComeAfterFiftyStepsAndThenEverySixty)
{
    const double step = libs.balance->stepSize;
    manager->getState(trunc32(120 * step));
    std::vector<double> stamps;
    manager->getAllSavedStates({this, [&](const std::vector<Value>& states) {
                                    for (const Value& state : states)
                                        stamps.push_back(state["timeStamp"].toNumber() / step);
                                }});
    runtime::runFor(100);
    EXPECT_THAT(stamps, ElementsAre(0, 50, 110));
    EXPECT_EQ(manager->getPreviousState(-1)->timeStamp, 0);
    EXPECT_EQ(manager->getStateWithTime(110 * step)->timeStamp, 50 * step);
}

TEST_F(LockStepTest, ARollbackDropsLaterSnapshotsAndAStateCommandHasNoBuffer)
{
    const double step = libs.balance->stepSize;
    const auto savedSteps = [&] {
        std::vector<double> steps;
        manager->getAllSavedStates({this, [&](const std::vector<Value>& states) {
                                        for (const Value& state : states)
                                            steps.push_back(state["timeStamp"].toNumber() / step);
                                    }});
        runtime::runFor(100);
        return steps;
    };
    manager->getState(trunc32(111 * step));
    // Due before the recent states, which go back 40 steps.
    manager->pushInput(command(0, 60 * step - libs.balance->commandBuffer, 0));
    manager->getState(trunc32(112 * step));
    EXPECT_EQ(manager->paradoxCount, 1);
    // Back to the snapshot after step 50; the count of steps goes on from before, so the next one comes after 109.
    EXPECT_THAT(savedSteps(), ElementsAre(0, 50, 109));

    // Stamped just before the present, it is already late: a state takes effect at its own stamp.
    battle::StateCommand replacement(manager->getState(trunc32(112 * step))->toJSON());
    replacement.timeStamp = 112 * step - 1;
    replacement.id = 1;
    manager->pushInput(Value::object({{"input", replacement.toJSON()}}));
    expectStraightRunAt(trunc32(113 * step));
    EXPECT_EQ(manager->paradoxCount, 2);
}

TEST_F(LockStepTest, ADifferenceIsReportedWithItsPath)
{
    manager->pushInput(command(0, 2200, 0));
    manager->getState(9000);
    Value server = straightRun(manager->inputsArray, 8000);
    Value player = server["gameState"]["players"][1];
    const double mana = player["mana"].toNumber();

    server.set("lastInput", 99);
    player.set("mana", mana + 0.00005);
    manager->compareStates({server, Value::object()}, reporter);
    EXPECT_FALSE(reporter.hasProblems());

    player.set("mana", mana + 0.001);
    manager->compareStates({server}, reporter);
    EXPECT_THAT(reporter.currentProblems(), ElementsAre(StartsWith("Mismatch at '.gameState.players.1.mana': ")));

    // Once a plain value of a level differs, the branches after it on that level are no longer looked into.
    Value gameState = server["gameState"];
    gameState.set("timeLeft", gameState["timeLeft"].toNumber() + 1);
    manager->compareStates({server}, reporter);
    EXPECT_THAT(reporter.currentProblems(), ElementsAre(StartsWith("Mismatch at '.gameState.timeLeft': ")));
    gameState.set("timeLeft", gameState["timeLeft"].toNumber() - 1);

    for (const double stamp : {8001.0, 1e12}) {
        server.set("timeStamp", stamp);
        manager->compareStates({server}, reporter);
        EXPECT_THAT(reporter.currentProblems(),
                    ElementsAre("Failed to find matching local state for timeSTamp " + numberToString(stamp)));
    }
}

TEST_F(LockStepTest, TheSearchFindsTheFirstStateThatDiffers)
{
    // The server saw a card at 2200 ms that never reached the client.
    std::vector<Value> log;
    for (int stamp = 1000; stamp <= 12'000; stamp += 1000)
        log.push_back(straightRun({command(0, 2200, 0)}, stamp));

    CompareResult result;
    manager->findMismatchAsync(log, create<TraceStateProblemReporter>(), {},
                               {this, [&](const CompareResult& found) { result = found; }});
    EXPECT_FALSE(result.everythingIsOk);
    EXPECT_EQ(result.invalidState1["timeStamp"].toNumber(),
              1000 * std::ceil((2201 + libs.balance->commandBuffer) / 1000));
    EXPECT_EQ(result.nextStates2.size(), 5u);
}

} // namespace
} // namespace mq::game

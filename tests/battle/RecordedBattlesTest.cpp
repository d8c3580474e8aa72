/*
 * Replays recorded battles through LogicCore and compares the world states it reaches as JSON
 * trees. A record brings the libraries and the inputs, advanceTo or advance moves the world on,
 * and findDifference names the first value that is not as expected. The same battles also go
 * through snapshots, a rollback and the text form, none of which may change the outcome.
 */
#include "game/logicServer/LogicCore.h"
#include "tests/battle/BattleFixture.h"
#include "tests/support/Paths.h"

namespace mq::battle {
namespace {

Value readRecordFile(const std::string& name)
{
    return parseJson(test::readFile(test::sourceFolder() / "tests/battle/records" / (name + ".json")));
}

// Record ids go on rising from one log to the next, so two equal battles in one process would
// differ there. Copies of a Value share their tree, which is why removing the key from a temporary
// changes the tree that is returned.
Value withoutEvents(const WorldState& state)
{
    const Value tree = state.toJSON();
    Value(tree["gameState"]).remove("clientLogger");
    return tree;
}

/// The path of a value that differs, with both values; empty when the trees are equal.
std::string findDifference(const Value& actual, const Value& expected)
{
    if (actual == expected)
        return "";
    // Goes down into the first expected key that differs: {"a": {"b": 2}} against {"a": {"b": 1}}
    // gives ".a.b is 2 instead of 1". A key that only the actual tree has is not met here and
    // leads to the last line, with both trees of that level.
    for (const auto& [key, value] : expected.members()) {
        if (actual[key] != value)
            return "." + key + findDifference(actual[key], value);
    }
    for (std::size_t i = 0; i < expected.items().size(); ++i) {
        if (actual[i] != expected[i])
            return "." + std::to_string(i) + findDifference(actual[i], expected[i]);
    }
    return " is " + toJson(actual) + " instead of " + toJson(expected);
}

class RecordedBattle : public testing::TestWithParam<const char*> {};

TEST_P(RecordedBattle, ReachesTheStatesOfIndependentModelsToTheBit)
{
    LogicCore core;
    core.loadRecord(readRecordFile(GetParam()));
    const Value states = readRecordFile(std::string("states/") + GetParam());
    // An empty file would otherwise pass without a single comparison.
    ASSERT_GT(states.size(), 0u);
    for (const auto& [stamp, expected] : states.members()) {
        core.advanceTo(stringToNumber(stamp));
        ASSERT_EQ(findDifference(withoutEvents(*core.world->state), expected), "") << "at " << stamp;
    }
}

TEST_P(RecordedBattle, EndsAlikeWhenRestoredIntoANewWorldAtEveryStep)
{
    const Value record = readRecordFile(GetParam());
    LogicCore straight;
    LogicCore restored;
    straight.loadRecord(record);
    restored.loadRecord(record);

    const double stepSize = straight.libraries.balance->stepSize;
    while (!straight.world->state->gameState->gameEnded) {
        straight.advance(stepSize);

        // Taken before the old world moves, so each round brings the restored side exactly one
        // step further, like the straight one.
        const Ref<WorldState> saved = restored.world->state->snapshot();
        // The world that is left behind runs on, which would show in the snapshot if the two shared anything.
        restored.advance(stepSize);
        restored.world = create<WorldLogic>();
        restored.world->init(saved, restored.libraries);
        restored.advance(stepSize);
    }
    EXPECT_EQ(findDifference(withoutEvents(*restored.world->state), withoutEvents(*straight.world->state)), "");
}

// Each name needs a record and a file of the same name under states. It also ends the name of the
// test, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, RecordedBattle,
                         testing::Values("admin", "boss", "buildings", "melee", "mixed", "ranged", "spells", "summons"),
                         [](const auto& run) { return run.param; });

TEST(RecordedBattles, ARollbackInTheSameWorldRepeatsTheBattle)
{
    LogicCore core;
    core.loadRecord(readRecordFile("buildings"));
    core.advanceTo(15000);
    const Ref<WorldState> saved = core.world->state->snapshot();
    core.advanceTo(16000);

    core.world->state = saved->snapshot();
    EXPECT_THAT(core.world->state->gameState->clientLogger.deployEvents, testing::IsEmpty());
    core.advanceTo(60000);
    EXPECT_EQ(findDifference(withoutEvents(*core.world->state), readRecordFile("states/buildings")["60000"]), "");
}

TEST(RecordedBattles, AStateWithItsEventsSurvivesTheTextForm)
{
    LogicCore core;
    core.loadRecord(readRecordFile("boss"));
    core.advanceTo(60000);
    const ClientLogger& log = core.world->state->gameState->clientLogger;
    const Ref<WorldState> copy = WorldState::parse(parseJson(toJson(core.world->state->toJSON())));

    EXPECT_EQ(copy->gameState->random.seed, core.world->state->gameState->random.seed);
    EXPECT_EQ(copy->gameState->clientLogger.recentDeaths, log.recentDeaths);
    EXPECT_EQ(copy->gameState->clientLogger.mostRecentDeployIndex, log.mostRecentDeployIndex);
    EXPECT_EQ(copy->gameState->clientLogger.abilityEvents.at(3).id, log.abilityEvents.at(3).id);
}

TEST(RecordedBattles, ABadRecordIsRefused)
{
    LogicCore core;
    EXPECT_THAT([&] { core.loadRecord(parseJson("[]")); }, failsWith("needs inputs"));

    const Value record = readRecordFile("melee");
    // This changes the record itself, as the copied Value shares its tree. Loading accepts a step
    // size of 0; it is refused only when time has to advance.
    Value(record["libs"]["balance"]["client"]).set("stepSize", 0);
    core.loadRecord(record);
    EXPECT_THAT([&] { core.advanceTo(1000); }, failsWith("stepSize"));

    Value(record["libs"]).set("sounds", Value::array());
    EXPECT_THAT([&] { core.loadRecord(record); }, failsWith("sounds"));
}

} // namespace
} // namespace mq::battle

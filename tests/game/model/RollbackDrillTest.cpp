#include "tools/rollback-drill/RollbackDrill.h"

#include "tests/support/Paths.h"

#include <gmock/gmock.h>

namespace mq::game {
namespace {

/// A fixed slice of what tools/rollback-drill runs by the thousand.
constexpr std::uint32_t SEEDS = 4;

class RollbackDrills : public testing::TestWithParam<std::uint32_t> {};

/// A seed a test, each battle generated from its seed; the sync test and the late arrivals apart, so that neither
/// part runs long.
TEST_P(RollbackDrills, AGeneratedBattleSurvivesForcedRollbacks)
{
    const std::uint32_t seed = GetParam();
    RollbackDrill drill(test::sourceFolder() / "tests/battle/records");
    const DrilledBattle battle = drill.generate(seed);
    EXPECT_EQ(drill.syncTest(battle, seed, seed % 2 == 0), std::nullopt);
    EXPECT_GT(drill.counts.forcedRollbacks, 100);
}

TEST_P(RollbackDrills, AGeneratedBattleSurvivesLateShuffledArrivals)
{
    const std::uint32_t seed = GetParam();
    RollbackDrill drill(test::sourceFolder() / "tests/battle/records");
    const DrilledBattle battle = drill.generate(seed);
    for (const bool everyStep : {false, true})
        EXPECT_EQ(drill.lateArrivals(battle, seed, everyStep), std::nullopt) << everyStep;
    // The drills did what they are for: a short battle is compared with its straight replay at eight seconds or so
    // in each of its two runs.
    EXPECT_GT(drill.counts.lateArrivals, 10);
    EXPECT_GT(drill.counts.lateRollbacks, 10);
    EXPECT_GT(drill.counts.comparedSeconds, 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RollbackDrills, testing::Range<std::uint32_t>(1, SEEDS + 1));

TEST(RollbackDrill, GeneratedBattlesUseEveryKindOfCommand)
{
    RollbackDrill drill(test::sourceFolder() / "tests/battle/records");
    std::set<double> kinds;
    for (std::uint32_t seed = 1; seed <= SEEDS; ++seed)
        for (const Value& command : drill.generate(seed).commands)
            kinds.insert(command["action"].toNumber());
    // Times, states, cards, cheats and emotes.
    EXPECT_THAT(kinds, testing::IsSupersetOf({1, 2, 3, 6, 8}));
}

} // namespace
} // namespace mq::game

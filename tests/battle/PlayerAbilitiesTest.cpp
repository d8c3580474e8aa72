/*
 * Checks the abilities of a player in battles that are stepped on by hand, 100 ms at a time. Each
 * test begins in the battle that SetUp has started, gives player a an ability as JSON, steps on
 * and looks at the remembered state, the units, the mana and the reports in the client log.
 * giveAbility runs an update of its own, which counts towards cooldowns and reports before the
 * first step().
 */
#include "game/logicServer/state/PlayerAbilityStates.h"
#include "tests/battle/BattleFixture.h"

namespace mq::battle {
namespace {

/// The fixture's mana regeneration in one step of 100 ms.
constexpr double REGEN_A_STEP = 0.1;

class PlayerAbilities : public BattleFixture {
protected:
    void SetUp() override { start(); }

    const std::vector<PlayerAbilityEvent>& reports() { return game().clientLogger.abilityEvents; }
};

TEST_F(PlayerAbilities, ImmortalsComeInTheStepAfterTheStartingCooldownAndCanCostNothing)
{
    giveAbility(R"({"libId": 1, "startingCooldown": 1000, "cooldownMin": 5000, "cooldownMax": 5000, "duration": 0,
                    "cards": [10], "minX": 12, "maxX": 12, "minY": 13, "maxY": 13, "ignoreMana": true})");
    step(9);
    const auto& ability = *findAbilityState<CreateImmortalsState>(player("a").abilities);
    EXPECT_EQ(ability.cooldown, 0) << "ten updates of 100 ms";
    EXPECT_TRUE(game().units.empty());

    player("a").mana = 2;
    // The cooldown reached 0 in the update before, and only this one sends the wave. The 2 mana
    // would not pay for a card of 3, so regeneration alone changes them.
    step();
    EXPECT_EQ(game().units.size(), 1u);
    EXPECT_EQ(ability.cooldown, 5000);
    EXPECT_DOUBLE_EQ(player("a").mana, 2 + REGEN_A_STEP) << "the card costs 3, but the wave ignores mana";
}

TEST_F(PlayerAbilities, RetaliationAnswersOnlyAttacksOnListedKindsAndRestartsWithEachKill)
{
    giveAbility(R"({"libId": 2, "targetLibIds": [10], "duration": 300, "multiplier": 0})");
    // Neither a kill by the cheat nor an attack on a kind outside targetLibIds may leave a report
    // or a modifier.
    spawn(DUMMY, "a", 10, 25);
    cheat(CheatCommand::KILL_UNITS);
    logic().attackUnit(500, *spawn(MIRROR, "a", 12, 25), nullptr);
    EXPECT_TRUE(reports().empty());
    EXPECT_FALSE(player("b").manaRegenModifiers.contains("manaRetaliation from a"));

    logic().attackUnit(500, *spawn(DUMMY, "a", 10, 25), nullptr);
    step(2);
    // The effect lasts 300 ms. Two steps after this kill, 400 ms have passed since the first but
    // only 200 since the second, so the modifier is still there; one more step ends it with a
    // report of false.
    logic().attackUnit(500, *spawn(DUMMY, "a", 14, 25), nullptr);
    step(2);
    ASSERT_EQ(reports().size(), 2u);
    EXPECT_TRUE(std::get<bool>(reports()[1].data));
    EXPECT_TRUE(player("b").manaRegenModifiers.contains("manaRetaliation from a")) << "the second kill restarted it";
    step();
    EXPECT_FALSE(player("b").manaRegenModifiers.contains("manaRetaliation from a"));
    EXPECT_FALSE(std::get<bool>(reports().at(2).data));
}

TEST_F(PlayerAbilities, ANewPunishmentSkipsTheStartingCooldownAndOneWithNoTroopsToCountStrikesNobody)
{
    giveAbility(R"({"libId": 3, "startingCooldown": 100000, "cooldownMin": 300, "cooldownMax": 300, "delay": 200,
                    "damagePerUnit": 60, "targetsPriority": [2, 1]})");
    const auto& ability = *findAbilityState<UnitPunishmentState>(player("a").abilities);
    EXPECT_EQ(ability.state, UnitPunishmentState::STATE_BETWEEN_ATTACKS);
    EXPECT_EQ(ability.cooldown, 300);
    EXPECT_TRUE(reports().empty()) << "the first turn of a new state strikes with a count of 0";

    // Three steps take the cooldown from 300 to 0 and the fourth picks the targets. The delay of
    // 200 takes two more, and the seventh sets the cooldown back to 300.
    step(4);
    EXPECT_EQ(ability.state, UnitPunishmentState::STATE_TARGETS_AQUIRED);
    EXPECT_EQ(ability.targetsCount, 0) << "towers are no troops";
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(std::get<double>(reports()[0].data), 0);

    step(3);
    EXPECT_EQ(ability.state, UnitPunishmentState::STATE_BETWEEN_ATTACKS);
    EXPECT_EQ(ability.cooldown, 300);
    EXPECT_EQ(reports().size(), 1u);
    EXPECT_EQ(game().buildings.size(), 6u);
}

TEST_F(PlayerAbilities, KillAllSparesTheOwnersSideUnlessItAffectsBoth)
{
    for (const bool affectsBoth : {false, true}) {
        // The second round needs a battle without the units and the ability of the first.
        start();
        spawn(DUMMY, "a", 12, 25);
        spawn(DUMMY, "b", 12, 13);
        giveAbility(R"({"libId": 4, "startingCooldown": 0, "cooldownMin": 5000, "cooldownMax": 5000, "targets": [1],
                        "affectsBoth": )" +
                    std::string(affectsBoth ? "true" : "false") + "}");
        // The starting cooldown of 0 lets the strike come in the update inside giveAbility, so no
        // step is needed.
        ASSERT_EQ(game().units.size(), affectsBoth ? 0u : 1u) << affectsBoth;
        if (!affectsBoth)
            EXPECT_EQ(game().units[0]->owner, "a");
        EXPECT_EQ(game().buildings.size(), 6u);
        EXPECT_TRUE(reports().empty());
    }
}

TEST_F(PlayerAbilities, CustomRegenerationStopsTheOpponentsManaAndReportsInEveryStep)
{
    giveAbility(R"({"libId": 5, "myMultiplier": 1, "opponentMultiplier": 0, "text": "game over"})");
    const double own = player("a").mana;
    const double opponents = player("b").mana;
    step(3);
    EXPECT_DOUBLE_EQ(player("a").mana, own + 3 * REGEN_A_STEP);
    EXPECT_EQ(player("b").mana, opponents);
    // Counted from 0: the update in giveAbility made report 0, the three steps made reports 1 to
    // 3.
    EXPECT_EQ(game().clientLogger.mostRecentAbilityEvent, 3);
    for (const PlayerAbilityEvent& report : reports())
        EXPECT_EQ(report.abilityId, AbilityFactory::P_CUSTOM_MANAREGEN);
    EXPECT_FALSE(findAbilityState<CustomManaregenState>(player("a").abilities)->activated);
}

} // namespace
} // namespace mq::battle

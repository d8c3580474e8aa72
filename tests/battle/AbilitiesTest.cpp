/*
 * Checks unit and player abilities by running the battle logic in steps of 100 ms and reading
 * health, timers, mana and logged events afterwards. Unit abilities are put on a new unit kind
 * that startWithCaster() registers before the battle starts; player abilities are given through
 * giveAbility() in a running battle. Many expected numbers depend on the order inside a step,
 * where a unit's own timers may run after the effect that set them.
 */
#include "game/logicServer/abilities/PlayerAbilities.h"
#include "game/logicServer/abilities/StrikeAbilities.h"
#include "game/logicServer/state/UnitAbilityStates.h"
#include "tests/battle/BattleFixture.h"

namespace mq::battle {
namespace {

class Abilities : public BattleFixture {
protected:
    static constexpr int CASTER = 30;

    // Calling this again within a test starts a new battle, which the loops below rely on. The
    // single step comes before the caster is spawned, so the ability has not acted yet on return.
    Ref<Unit> startWithCaster(int abilityId, const std::string& keys, double x = 12, double y = 25)
    {
        addKind(CASTER, UnitTypeLibrary::NO_TARGET, 0,
                R"([{"id": )" + std::to_string(abilityId) + R"(, "data": {)" + keys + "}}]");
        start();
        step();
        return spawn(CASTER, "a", x, y);
    }

    void giveImmortals(int cardId, const std::string& area = R"("minX": 12, "maxX": 12, "minY": 13, "maxY": 13)")
    {
        // Equal limits fix the cooldown at 5000, and the default area is a single point, so the
        // place of the wave is known in advance.
        giveAbility(R"({"libId": 1, "cooldownMin": 5000, "cooldownMax": 5000, "duration": 900, "cards": [)" +
                    std::to_string(cardId) + "], " + area + "}");
    }
};

TEST_F(Abilities, BleedOutDrainsWholePointsAndLeavesVirtualHealth)
{
    // 0.05 health a millisecond: the period grows once, to 110 ms, for ticks of 5.
    const Ref<Unit> unit = startWithCaster(AbilityFactory::BLEED_OUT, R"("lifetime": 2000)");
    // Neither a stun nor invulnerability holds the drain back. Two steps make 200 ms, room for one
    // period of 110 ms, so 5 points are gone.
    unit->stunLeft = 9000;
    unit->invulnerabilityLeft = 9000;
    step(2);
    EXPECT_EQ(unit->health, 95);
    EXPECT_EQ(unit->virtualHealth, 100);
}

TEST_F(Abilities, BleedOutDoesNothingWithoutAUsableRateOrPeriod)
{
    // The cases are a negative lifetime, a zero lifetime and a zero period. Each must leave the
    // cooldown unset and the health untouched.
    for (const auto& [lifetime, period] : {std::pair{-2000, 100}, {0, 100}, {2000, 0}}) {
        Value(libs["balance"]["client"]).set("bleedOutPeriod", period);
        const Ref<Unit> unit = startWithCaster(AbilityFactory::BLEED_OUT, R"("lifetime": )" + std::to_string(lifetime));
        step(5);
        EXPECT_EQ(unit->health, 100);
        EXPECT_FALSE(findAbilityState<BleedOutState>(unit->abilities)->isCooldownSet);
    }
}

TEST_F(Abilities, ADamageSpellStrikesEveryDelayAndAStunPostponesItsStrikes)
{
    // A delay of 1000 ms is ten steps. The stun of 250 ms, set after the first strike, moves the
    // later ones back by two steps, from 10 and 20 to 12 and 22.
    const std::pair<double, std::vector<int>> cases[] = {{0, {0, 10, 20}}, {250, {0, 12, 22}}};
    for (const auto& [stun, strikeSteps] : cases) {
        const Ref<Unit> spell = startWithCaster(AbilityFactory::DAMAGE,
                                                R"("radius": 3, "damage": 10, "delay": 1000, "count": 3, )" + HITS_ALL);
        const Ref<Unit> victim = spawn(DUMMY, "b", 13, 25);
        std::vector<int> found;
        int removedIn = -1;
        for (int i = 0; i < 30; ++i) {
            step();
            if (i == 0)
                spell->stunLeft = stun;
            // A damage stamp equal to the present game time means that the victim was hit in this
            // very step.
            if (victim->lastDamageStamp == logic().gameTime())
                found.push_back(i);
            // The spell leaves in the step of its last strike, with the victim as the one unit
            // left.
            if (removedIn < 0 && game().units.size() == 1)
                removedIn = i;
        }
        EXPECT_EQ(found, strikeSteps) << "stunned for " << stun;
        EXPECT_EQ(removedIn, strikeSteps.back());
        EXPECT_EQ(victim->health, 70);
    }
}

TEST_F(Abilities, HasteAndSlowNeverShortenWhatIsLeft)
{
    // Haste is tried on the caster's own units and slow on the enemy's; the pointer to member lets
    // one body check either timer. A duration of 2000 raises 500 but leaves 3000 alone.
    for (const auto& [abilityId, owner, effect] : {std::tuple{AbilityFactory::HASTE, "a", &Unit::hasteLeft},
                                                   std::tuple{AbilityFactory::SLOW, "b", &Unit::slowLeft}}) {
        startWithCaster(abilityId, R"("radius": 3, "delay": 1000, "count": 1, "duration": 2000, )" + HITS_ALL);
        const Ref<Unit> longer = spawn(DUMMY, owner, 13, 25);
        const Ref<Unit> shorter = spawn(DUMMY, owner, 11, 25);
        (*longer).*effect = 3000;
        (*shorter).*effect = 500;
        step();
        // Each victim's own step, after the spell's, has taken off 100 ms.
        EXPECT_EQ((*longer).*effect, 2900);
        EXPECT_EQ((*shorter).*effect, 1900);
    }
}

TEST_F(Abilities, DamageOnDeathLeavesAVictimThatTheRemovalHasPassedForTheNextStep)
{
    addKind(CASTER, UnitTypeLibrary::NO_TARGET, 0,
            R"([{"id": 13, "data": {"radius": 3, "damage": 10, )" + HITS_ALL + "}}]");
    start();
    // The order of spawning is the point here. The removal has already passed the first unit when
    // the bomb goes off, so that one stays with 5 - 10 = -5 health until the next step, while the
    // unit behind the bomb is removed at once.
    const Ref<Unit> earlier = spawn(DUMMY, "b", 11, 25);
    const Ref<Unit> bomb = spawn(CASTER, "a", 12, 25);
    const Ref<Unit> later = spawn(DUMMY, "b", 13, 25);
    earlier->health = later->health = 5;
    bomb->health = 0;
    step();
    EXPECT_THAT(game().units, testing::ElementsAre(earlier));
    EXPECT_EQ(earlier->health, -5);
    step();
    EXPECT_THAT(game().units, testing::IsEmpty());
}

TEST_F(Abilities, ManaRegenGivesItsAmountAtEachCooldownUpToTheCap)
{
    startWithCaster(AbilityFactory::MANA_REGEN, R"("cooldown": 300, "amount": 2)");
    const double mana = player("a").mana;
    step(2);
    // Ordinary regeneration gives 0.1 a step. The third step completes the 300 ms and adds the 2
    // as well, 0.3 + 2 = 2.3.
    EXPECT_NEAR(player("a").mana, mana + 0.2, 1e-12);
    step();
    EXPECT_NEAR(player("a").mana, mana + 2.3, 1e-12);
    // Nine more steps would bring 3 * 2 + 0.9 = 6.9, but mana stops at 10.
    step(9);
    EXPECT_EQ(player("a").mana, 10);
}

TEST_F(Abilities, AStunReplacesALongerOne)
{
    startWithCaster(AbilityFactory::STUN, R"("radius": 3, "duration": 500, )" + HITS_ALL);
    const Ref<Unit> victim = spawn(DUMMY, "b", 13, 25);
    // Unlike haste and slow, a stun overwrites what is left: 2000 becomes 500, less 100 for the
    // victim's own step.
    victim->stunLeft = 2000;
    step();
    EXPECT_EQ(victim->stunLeft, 400) << "the victim's own step came after the spell's";
    EXPECT_EQ(game().units.size(), 1u);
}

TEST_F(Abilities, TargetedDamageTakesTheWeakestThatAreNotDoomedAlready)
{
    startWithCaster(AbilityFactory::TARGETED_DAMAGE,
                    R"("radius": 9, "damage": 7, "agroPriority": 1, "numTargets": 2, )" + HITS_ALL);
    UnitList enemies;
    // Real health is equal for these units, so the choice rests on virtual health. The one at 0
    // counts as doomed and is passed over, and 100 and 200 are the two lowest that remain.
    for (const double virtualHealth : {300, 100, 0, 200}) {
        enemies.push_back(spawn(DUMMY, "b", 8 + virtualHealth / 50, 23));
        enemies.back()->virtualHealth = virtualHealth;
    }
    step();
    EXPECT_EQ(game().clientLogger.targetedDamageTargets, (UnitList{enemies[1], enemies[3]}));
    EXPECT_EQ(enemies[1]->health, 93);
}

TEST_F(Abilities, DistantDamageKnowsItsFlightTimeWhileItDeploys)
{
    const Ref<Unit> spell = startWithCaster(AbilityFactory::DISTANT_DAMAGE, R"("speed": 0.005)", 12, 21.9);
    spell->deployLeft = 1000;
    step();
    const auto state = findAbilityState<DistantDamageState>(spell->abilities);
    // One step leaves 900 ms of deployment, and the flight takes 2000 ms, a distance of 10 at
    // 0.005 a millisecond. Without a unit the result is 5000.
    EXPECT_NEAR(DistantDamageAbility::getTimeTillEffect(spell.get(), *state), 2900, 1e-9);
    EXPECT_EQ(DistantDamageAbility::getTimeTillEffect(nullptr, *state), 5000);
}

TEST_F(Abilities, SummonsComeAStepLateAndALevelStronger)
{
    startWithCaster(
        AbilityFactory::SUMMON,
        R"("unitId": 10, "count": 1, "cooldown": 1000, "maxSummons": 2, "noclipTime": 9000, "levelDelta": 2)");
    // The second summon falls due in step 11, after a cooldown of ten steps, but joins the units
    // in step 12.
    step(11);
    EXPECT_EQ(game().units.size(), 2u);
    EXPECT_EQ(game().units.back()->level, 3);
    EXPECT_EQ(game().units.back()->health, 133);
    step();
    EXPECT_EQ(game().units.size(), 3u);
    // Thirty steps cover three more cooldowns, yet the limit of two summons keeps the count at the
    // caster plus two.
    step(30);
    EXPECT_EQ(game().units.size(), 3u);
}

TEST_F(Abilities, SummonOnDeathUsesTheOffsetsXForBothAxes)
{
    // Zero health makes the caster die in the next step, so the summoned unit is then first in the
    // list.
    startWithCaster(AbilityFactory::SUMMON_ON_DEATH, R"("unitId": 10, "grid": [{"x": 1, "y": -2}])", 10, 20)->health =
        0;
    step();
    EXPECT_EQ(Dot(*game().units.at(0)), Dot(11, 21));
}

TEST_F(Abilities, ImmortalsComeMirroredWhateverTheMana)
{
    start();
    // One point of mana does not prevent the wave. It is used up, and the 0.1 found afterwards is
    // one step's regeneration.
    player("a").mana = 1;
    giveImmortals(DUMMY);
    const Unit& unit = *game().units.at(0);
    // The area was given as y 13, which mirroring turns into 25, while x stays at 12.
    EXPECT_EQ(Dot(unit), Dot(12, 25));
    EXPECT_EQ(unit.level, 2);
    EXPECT_EQ(unit.invulnerabilityLeft, 800);
    EXPECT_DOUBLE_EQ(player("a").mana, 0.1);
    EXPECT_EQ(std::get<double>(game().clientLogger.abilityEvents.at(0).data), DUMMY);
}

TEST_F(Abilities, AWaveWithoutRoomIsSkippedButOneOffTheFieldIsAnError)
{
    start();
    const double drawsBefore = game().random.requestCount;
    giveImmortals(FORTRESS);
    // The skipped wave still uses four random draws and starts its cooldown, but takes no mana and
    // logs no event.
    EXPECT_EQ(game().random.requestCount, drawsBefore + 4);
    EXPECT_EQ(findAbilityState<CreateImmortalsState>(player("a").abilities)->cooldown, 5000);
    EXPECT_GT(player("a").mana, 5);
    EXPECT_TRUE(game().clientLogger.abilityEvents.empty());
    EXPECT_TRUE(game().clientLogger.deployEvents.empty());
    EXPECT_EQ(lines->written.size(), 1u);

    EXPECT_THAT([&] { giveImmortals(DUMMY, R"("minX": 99, "maxX": 99, "minY": 0, "maxY": 0)"); },
                failsWith("This should never happen"));
}

TEST_F(Abilities, AKillFreezesTheOpponentsManaOnceAndForItsDuration)
{
    start();
    giveAbility(
        R"({"_id": "x", "libId": 2, "data": {"targetLibIds": [{"id": 10}], "duration": 300, "multiplier": 0}})");
    const Ref<Unit> unit = spawn(DUMMY, "a", 12, 25);
    // 150 damage kills a unit of 100 health. The second blow lands on a dead unit and must not
    // trigger the ability again.
    logic().attackUnit(150, *unit, nullptr);
    logic().attackUnit(150, *unit, nullptr);
    EXPECT_EQ(game().clientLogger.abilityEvents.size(), 1u);

    const double frozenMana = player("b").mana;
    // The freeze of 300 ms spans three steps: mana stands still in the first two and grows again
    // in the third, when the modifier is removed.
    step(2);
    EXPECT_EQ(player("b").mana, frozenMana);
    EXPECT_TRUE(player("b").manaRegenModifiers.contains("manaRetaliation from a"));
    step();
    EXPECT_GT(player("b").mana, frozenMana);
    EXPECT_FALSE(std::get<bool>(game().clientLogger.abilityEvents.at(1).data));
}

TEST_F(Abilities, PunishmentReportsItsMarkAndThenItsVictims)
{
    start();
    const UnitList victims{spawn(DUMMY, "b", 8, 13), spawn(DUMMY, "b", 16, 13)};
    giveAbility(
        R"({"libId": 3, "state": 0, "cooldownMin": 5000, "cooldownMax": 5000, "damagePerUnit": 60, "targetsPriority": [99, 11, 10, 2]})");
    step();
    const auto& events = game().clientLogger.abilityEvents;
    EXPECT_EQ(std::get<double>(events.at(0).data), 0);
    EXPECT_EQ(std::get<UnitList>(events.at(1).data), victims);
    // The damage is multiplied by the number of victims: 2 * 60 = 120 for each, and 100 - 120 =
    // -20.
    EXPECT_EQ(victims[0]->health, -20);
}

} // namespace
} // namespace mq::battle

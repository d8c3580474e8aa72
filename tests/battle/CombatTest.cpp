#include "game/logicServer/state/UnitAbilityStates.h"
#include "tests/battle/BattleFixture.h"

namespace mq::battle {
namespace {

class Combat : public BattleFixture {
protected:
    static constexpr int FIGHTER = 30;

    /// Starts with a fighter kind that has these keys on top of a plain attack.
    void startWithFighter(const std::string& keys)
    {
        addKind(
            FIGHTER, UnitTypeLibrary::WEAK, 0.5,
            R"([{"id": 1, "data": {"range": 4, "agroRadius": 5, "minRange": 0, "damage": 10, "attackDuration": 1000, "attackPoint": 0.5, )" +
                HITS_ALL + ", " + keys + "}}]");
        start();
    }

    Ref<Projectile> shoot(const Dot& from, const Dot& to)
    {
        const Ref<Projectile> shot = create<Projectile>();
        shot->setTo(from);
        shot->owner = "a";
        shot->sourceUnitLibId = FIGHTER;
        shot->attackLibId = AbilityFactory::ATTACK;
        shot->targetX = to.x;
        shot->targetY = to.y;
        shot->speed = 0.005;
        shot->damage = 10;
        logic().addProjectile(shot);
        return shot;
    }
};

TEST_F(Combat, TheFirstHitWaitsForTheDelayAndTheNextComeASwingApart)
{
    startWithFighter(R"("speedClass": 1, "firstAttackDelay": 300)");
    spawn(FIGHTER, "a", 12, 25);
    step();
    const Ref<Unit> victim = spawn(DUMMY, "b", 12, 22);
    std::vector<int> hitSteps;
    for (int i = 0; i < 20; ++i) {
        step();
        if (victim->lastDamageStamp == logic().gameTime())
            hitSteps.push_back(i);
    }
    EXPECT_THAT(hitSteps, testing::ElementsAre(8, 18));
    EXPECT_EQ(victim->slowLeft, 0);
}

TEST_F(Combat, WithoutAPriorityTheEarlierCandidateWinsOverANearerOne)
{
    startWithFighter(R"("speedClass": 1)");
    const Ref<Unit> fighter = spawn(FIGHTER, "a", 12, 25);
    const Ref<Unit> earlier = spawn(DUMMY, "b", 7.5, 25);
    spawn(DUMMY, "b", 16, 25);
    step();
    EXPECT_EQ(findAbilityState<AttackState>(fighter->abilities)->agroTarget, earlier->id);
}

TEST_F(Combat, AWalkerOfAnUnknownSpeedClassBreaksTheBattle)
{
    startWithFighter(R"("speedClass": 8)");
    spawn(FIGHTER, "a", 12, 25);
    EXPECT_THAT([&] { step(); }, failsWith("Unknown speedClass id=8"));
}

TEST_F(Combat, InvulnerabilityKeepsOffTheDamageButNotTheSlow)
{
    start();
    const Ref<Unit> unit = spawn(DUMMY, "a", 12, 25);
    unit->invulnerabilityLeft = 1;
    logic().attackUnit(40, *unit, nullptr, 500);
    logic().attackUnit(40, *unit, nullptr, 200);
    EXPECT_EQ(unit->health, 100);
    EXPECT_EQ(unit->lastDamageStamp, -1);
    EXPECT_EQ(unit->slowLeft, 500);
}

TEST_F(Combat, ACollidableShotStopsAtTheFirstTargetableEnemy)
{
    startWithFighter(R"("splashRadius": 0)");
    const Ref<Unit> hidden = spawn(DUMMY, "b", 8, 25);
    const Ref<Unit> exposed = spawn(DUMMY, "b", 12, 25);
    hidden->isUntargetable = true;
    const Ref<Projectile> shot = shoot({5, 25}, {20, 25});
    shot->collidable = true;
    step(20);
    EXPECT_EQ(hidden->health, 100);
    EXPECT_EQ(exposed->health, 90);
    EXPECT_EQ(game().clientLogger.projectileHits.at(0).x, 11.5);
    EXPECT_TRUE(game().clientLogger.hasDeath(shot->id));
}

TEST_F(Combat, AShotThatMissesStillSplashesAndOneThatLosesItsTargetVanishes)
{
    startWithFighter(R"("splashRadius": 0)");
    shoot({5, 25}, {7, 25});
    const Ref<Projectile> homing = shoot({5, 25}, {NaN, NaN});
    homing->isHoming = true;
    homing->target = 999;
    step(5);
    EXPECT_TRUE(game().projectiles.empty());
    EXPECT_EQ(game().clientLogger.projectileHits.size(), 1u);
    EXPECT_EQ(game().clientLogger.splashEvents.at(0).x, 6);
}

TEST_F(Combat, OverlappingUnitsShareThePushUnlessTheyAreOverTwoApart)
{
    addKind(31, UnitTypeLibrary::WEAK, 1.5);
    start();
    const Ref<Unit> left = spawn(DUMMY, "a", 12, 25);
    const Ref<Unit> right = spawn(DUMMY, "b", 12.6, 25);
    const Ref<Unit> giant = spawn(31, "a", 12, 13);
    spawn(31, "a", 14.1, 13);
    step();
    EXPECT_NEAR(left->x, 11.9, 1e-12);
    EXPECT_NEAR(right->x, 12.7, 1e-12);
    EXPECT_EQ(giant->x, 12);
}

TEST_F(Combat, AWeightlessHeavyUnitIsCircledWithoutBeingPushed)
{
    start();
    const Ref<Unit> heavy = spawn(DUMMY, "a", 12, 25);
    const Ref<Unit> light = spawn(DUMMY, "a", 12.6, 25);
    heavy->isHeavy = true;
    heavy->collisionWeight = 0;
    step();
    EXPECT_EQ(Dot(*heavy), Dot(12, 25));
    EXPECT_TRUE(heavy->isNudged);
    EXPECT_NEAR(light->distanceTo(*heavy), 1, 1e-12);
}

} // namespace
} // namespace mq::battle

/*
 * Checks the animations of spells from the cast to their removal from the field. cast() puts a
 * spell down and has it first drawn after 60 milliseconds of logic; the tests then follow its
 * objects in the top and ground layers. Flight paths are sampled at chosen times instead of
 * waiting for the shells to get there. Several tests reset the screen to check that effects are
 * rebuilt alike or leave nothing behind.
 */
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/screens/battle/animations/spells/MisslesAnimationShellItem.h"
#include "platform/runtime/Runtime.h"
#include "tests/game/animations/AnimationFixture.h"

namespace mq::game {
namespace {

class SpellAnimations : public AnimationFixture {
protected:
    // The order matters as well as the values: tests compare with SPHERE to tell the thrown kinds,
    // 39 to 41, from those that follow.
    enum Kind { MISSILES = 39, METEOR, SPHERE, STORM, RAY, HASTE, STUN, BOULDER, BLIZZARD = 48, KEG = 55, EGG = 60 };

    /// The spell is first shown after its first logic step, as one that is played from the hand.
    Ref<battle::Unit> cast(int kind, double deployTime = 1000)
    {
        const Ref<battle::Unit> spell = shown.put(kind, "a", target);
        // Replaces the deploy time before the first logic step, so the spell counts down from this
        // value.
        spell->deployLeft = deployTime;
        shown.screen->setManualUpdates(true);
        shown.runFor(60);
        shown.screen->setManualUpdates(false);
        shown.show();
        return spell;
    }

    // Looks the unit up by id, because the Ref that a test holds outlives the unit's stay in the
    // game.
    bool isGone(const Ref<battle::Unit>& unit) const { return !shown.game().unitById(unit->id); }
    static auto shells() { return all<MisslesAnimationShellItem>(info().topLayer); }

    test::ShownBattle shown;
    // Must stay declared after shown, since members are initialised in order and this one reads
    // the field from it.
    const battle::Dot target{shown.logic().field.sizeX / 2 + 2, shown.logic().field.sizeY / 2 - 3};
};

TEST_F(SpellAnimations, EachPlaysOutAndIsTakenOffTheField)
{
    const int before = objectsOnField();
    for (const Kind kind : {MISSILES, METEOR, SPHERE, STORM, RAY, HASTE, STUN, BOULDER, BLIZZARD, KEG, EGG}) {
        SCOPED_TRACE(kind);
        const Ref<BaseUnitAnimation> animation = animationOf(cast(kind));
        // The animation is held by a Ref, so it can still be asked after it has left its parent.
        runUntil(shown, [&] { return !animation->parent(); });
        EXPECT_TRUE(animation->isReadyToDie());
        EXPECT_THAT(shownIn(info().topLayer), testing::IsEmpty());
        // Two of them leave troops behind.
        if (kind < SPHERE)
            EXPECT_EQ(objectsOnField(), before);
    }
}

TEST_F(SpellAnimations, AreaSpellsAndThrownOnesShowSideBySide)
{
    int place = 0;
    for (const Kind kind : {MISSILES, METEOR, SPHERE, STORM, RAY, HASTE, STUN, BOULDER, BLIZZARD, KEG, EGG}) {
        // Three spells to a row: the fifth has place 4, so row 1 and column 1, and lands at {12,
        // 14}. The row is computed first because place++ changes place in the call below.
        const int row = place / 3;
        shown.put(kind, "a", {6.0 + 6 * (place++ % 3), 8.0 + 6 * row})->deployLeft = kind > SPHERE ? 900 : 0;
    }
    shown.screen->setManualUpdates(true);
    shown.runFor(60);
    shown.screen->setManualUpdates(false);
    shown.runFor(1100);
    // Those of the ray, the haste, the stun, the boulder and the blizzard.
    EXPECT_GE(shownIn(info().groundLayer).size(), 5u);
    test::saveScreenshot("animations-spells");
    shown.runFor(500);
    test::saveScreenshot("animations-spells-later");
}

TEST_F(SpellAnimations, VolleyLandsWithTheStrikeAndIsTheSameWhenRebuilt)
{
    const Ref<battle::Unit> spell = cast(MISSILES);
    // Samples each shell 300 before its own impact, while it is still in flight, so the points
    // reflect the paths and not just the landing places.
    const auto pattern = [] {
        std::vector<Point> points;
        for (const auto& shell : shells())
            points.push_back(shell->path()->pointAt(shell->path()->impact - 300));
        return points;
    };
    const std::vector<Point> first = pattern();
    ASSERT_EQ(first.size(), 10u);
    // reset() drops the drawn volley and show() builds it anew. The points are compared exactly,
    // so the spread of the shells must be reproducible.
    shown.screen->reset();
    shown.show();
    EXPECT_EQ(pattern(), first);

    runUntil(shown, [&] { return isGone(spell); });
    for (const auto& shell : shells())
        EXPECT_NEAR(shell->path()->impact, info().gameTime(), 260);
}

TEST_F(SpellAnimations, SphereFliesFromTheTowersTopAndSwellsOnTheWay)
{
    const Ref<battle::Unit> spell = cast(SPHERE);
    const Ref<MisslesAnimationShellItem> shell = shells().at(0);
    FlightPath& path = *shell->path();
    EXPECT_THAT(path.pointAt(path.launch),
                IsNear(toView(*shown.logic().field.buildingsByPlayer("a").center) - Point{0, 177}));
    // Called for its side effect: pointAt also sets the size of the shell's head, here to 1.5 at
    // 60 percent of the way.
    path.pointAt(path.launch + 0.6 * path.duration());
    EXPECT_NEAR(shell->headMC()->display()->scale(), 1.5, 1e-6);
    EXPECT_THAT(path.pointAt(path.impact), IsNear(toView(target)));

    runUntil(shown, [&] { return isGone(spell); });
    // Allows an impact from 120 before the present game time up to now.
    EXPECT_NEAR(path.impact, info().gameTime() - 60, 60);
}

TEST_F(SpellAnimations, ThrownSpellsDrawNothingWithoutTheCastersTower)
{
    // The casts run from left to right and each takes 60 milliseconds, so the spells differ in
    // age.
    const std::vector spells{cast(MISSILES), cast(METEOR), cast(SPHERE)};
    std::erase(shown.game().buildings, shown.logic().field.buildingsByPlayer("a").center);
    shown.screen->reset();
    // Renders the state directly, so no logic step comes between the tower's removal and the
    // checks.
    shown.screen->field()->renderState(*info().state);

    EXPECT_EQ(info().topLayer->numChildren(), 0);
    for (const Ref<battle::Unit>& spell : spells)
        EXPECT_TRUE(animationOf(spell)->isReadyToDie());
}

TEST_F(SpellAnimations, StunWaitsForItsDeployTimeAndOutlastsItsUnit)
{
    const Ref<battle::Unit> spell = cast(STUN);
    const auto& stun = animationOf(spell)->unitLib->requireAbility<battle::StunAbilityLibItem>();
    const Ref<gpu::DisplayObject> ground = info().groundLayer->getChildAt(0);
    EXPECT_FALSE(ground->visible());
    EXPECT_DOUBLE_EQ(ground->scale(), stun.radius / 2.8);

    runUntil(shown, [&] { return isGone(spell); });
    // Stops 200 short of the stun's duration, when the ground effect must still be fully opaque.
    // It is gone about 1200 later, so it outlasts the duration by about 1000.
    shown.runFor(trunc32(stun.duration) - 200);
    EXPECT_TRUE(ground->visible());
    EXPECT_EQ(ground->alpha(), 1);
    EXPECT_NEAR(runUntil(shown, [&] { return !ground->parent(); }), 1200, 100);
}

TEST_F(SpellAnimations, LightningRunsFromTheCloudDownTheScreenAndARollbackTakesAllOfItAway)
{
    std::vector<Ref<battle::Unit>> victims;
    // The y offsets are deliberately out of order: the chain must visit -1.5, 0 and 1.5, which are
    // victims 1, 2 and 0.
    for (const battle::Dot offset : {battle::Dot(0, 1.5), battle::Dot(-1, -1.5), battle::Dot(1.5, 0)}) {
        victims.push_back(shown.put(GUARD, "b", target.add(offset)));
        victims.back()->stunLeft = 5000;
    }
    const Ref<battle::Unit> spell = cast(STORM, 300);
    runUntil(shown, [&] { return isGone(spell); });

    // The first bolt, the cloud over it, and the two hops.
    const Shown chain = shownIn(info().topLayer);
    ASSERT_EQ(chain.size(), 4u);
    const auto tip = [](const Ref<gpu::DisplayObject>& bolt) {
        // A bolt extends 370 upwards from its origin in its own space. The first bolt has its
        // origin at the victim and its tip at the cloud, while the hops have their tips at the
        // victims they reach.
        return bolt->transformationMatrix().transformPoint({0, -370});
    };
    EXPECT_THAT(chain[0]->position(), IsNear(toView(*victims[1])));
    EXPECT_THAT(tip(chain[0]), IsNear(chain[1]->position()));
    EXPECT_THAT(tip(chain[2]), IsNear(toView(*victims[2])));
    EXPECT_THAT(tip(chain[3]), IsNear(toView(*victims[0])));

    shown.runFor(250);
    EXPECT_EQ(shownIn(info().topLayer).size(), 7u);
    shown.screen->reset();
    // Moves on just the runtime, so a bolt that was still due would turn up in the count.
    runtime::runFor(1000);
    EXPECT_EQ(objectsOnField(), 0);
}

} // namespace
} // namespace mq::game

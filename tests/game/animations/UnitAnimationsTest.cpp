/*
 * Checks the animations of troops, buildings, beams and projectiles. Some tests let the battle run
 * and look at what is shown. Others call an animation's own methods, such as update,
 * onAttackReallyStarted or prepareToDie, with chosen times, which pins down limits to a few
 * milliseconds. Units must have been drawn once before their animation can be fetched, which
 * putShown takes care of. Animations are reused, so several tests also check that a used one
 * starts afresh.
 */
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/screens/battle/animations/buildings/BeamAnimation.h"
#include "game/screens/battle/animations/buildings/EyePulseAnimation.h"
#include "game/screens/battle/animations/projectiles/CommonProjectileAnimation.h"
#include "game/screens/battle/animations/troops/StandardUnitAnimation.h"
#include "tests/game/animations/AnimationFixture.h"

namespace mq::game {
namespace {

class UnitAnimations : public AnimationFixture {
protected:
    static constexpr int KNIGHT = 22;
    static constexpr int CRAG = 26;
    static constexpr int COIL = 35;
    static constexpr int LENS = 36;
    static constexpr int WELL = 37;

    Ref<battle::Unit> putShown(int kind, const std::string& owner, const battle::Dot& place)
    {
        const Ref<battle::Unit> unit = shown.put(kind, owner, place);
        // One millisecond is enough to have the unit drawn, and without a view animationOf has
        // nothing to fetch.
        shown.runFor(1);
        return unit;
    }

    // Finds a beam by its origin, which must equal the building's view point exactly. Gives null
    // if none is visible, so the result can serve as a condition for runUntil.
    static Ref<BeamAnimation> beamOf(const Ref<battle::Unit>& building)
    {
        for (const auto& beam : all<BeamAnimation>(BattleScreen::instance()->field())) {
            if (beam->visible() && beam->position() == toView(*building))
                return beam;
        }
        return nullptr;
    }

    test::ShownBattle shown;
    // Reads the field from shown, so it must be declared after it.
    const battle::Dot middle{shown.logic().field.sizeX / 2, shown.logic().field.sizeY / 2};
};

TEST_F(UnitAnimations, TroopFinishesItsAttackAndWalksThroughShortStops)
{
    const Ref<battle::Unit> unit = putShown(GUARD, "a", middle.add({0, 4}));
    const auto troop = animationOf<StandardUnitAnimation>(unit);
    // Updates the animation directly, so the battle's clock stands still and just the given times
    // count.
    const auto labelAfter = [&](int updates, int elapsed = 10) {
        for (int i = 0; i < updates; ++i)
            troop->update(unit.get(), elapsed);
        return troop->directionalAnimation->currentLabel();
    };

    // A stop counts after more than 40 and at most 50 milliseconds. Four updates of 10 still show
    // the walk; when moving resumes, the clip has gone on from there and not restarted. After the
    // next stop, five updates bring the rest pose.
    troop->onStartedMoving();
    troop->onStopped();
    EXPECT_EQ(labelAfter(4), "move");
    troop->onStartedMoving();
    EXPECT_GE(troop->directionalAnimation->mc()->elapsedTime(), 40);
    troop->onStopped();
    EXPECT_EQ(labelAfter(5), "stay");

    // The argument is how far into the clip the attack already is. 100 and 390 make 490, still
    // within it; another 20 make 510, past its end, and the walk that began meanwhile takes over.
    troop->onAttackReallyStarted(100);
    troop->onStartedMoving();
    EXPECT_EQ(labelAfter(1, 390), "attack");
    EXPECT_EQ(labelAfter(1, 20), "move");

    // After a long stall the clip is due beyond its end, which must not leave the troop stuck in its attack.
    troop->onAttackReallyStarted(700);
    troop->onStopped();
    EXPECT_EQ(labelAfter(5), "stay");
}

TEST_F(UnitAnimations, UnitsOutOfRangeWalkOrRestDespiteTheirFirstAttackDelay)
{
    const auto troop = animationOf<StandardUnitAnimation>(putShown(GUARD, "a", middle.add({0, 5})));
    shown.runFor(300);
    EXPECT_EQ(troop->directionalAnimation->currentLabel(), "move");
    EXPECT_THAT(shownIn(info().projectileLayer), testing::IsEmpty()) << "a tower pulses without a target";
}

TEST_F(UnitAnimations, ChargedHitPlaysNoAttackClip)
{
    const auto troop = animationOf<StandardUnitAnimation>(putShown(KNIGHT, "a", middle.add({-5, 5})));
    const DirectionalAnimation& body = *troop->directionalAnimation;
    runUntil(shown, [&] { return body.currentLabel() == "run"; });

    // The first hit out of the run uses up the charge, so the label falls back to the walk. The
    // second is an ordinary attack and plays its clip.
    troop->onAttackStarted();
    troop->onAttackReallyStarted(0);
    EXPECT_EQ(body.currentLabel(), "move");
    troop->onAttackReallyStarted(0);
    EXPECT_EQ(body.currentLabel(), "attack");
}

TEST_F(UnitAnimations, CragCrumblesAgainWhenItsAnimationIsReused)
{
    Ref<FacingAnimation> first;
    for (int life = 0; life < 2; ++life) {
        const Ref<battle::Unit> crag = putShown(CRAG, "a", middle.add({0, 6}));
        const auto animation = animationOf<FacingAnimation>(crag);
        // In the first life this stores the animation and compares it with itself. In the second
        // it requires the same object again.
        EXPECT_EQ(animation, first ? first : first = animation);
        // The first life ended with the body hidden, so reuse has to make it visible again.
        EXPECT_TRUE(animation->directionalAnimation->display()->visible());

        crag->health = 0;
        runUntil(shown, [&] { return !animation->directionalAnimation->display()->visible(); });
        // The animation stays on the field for more than 200 milliseconds after its body is
        // hidden.
        EXPECT_GT(runUntil(shown, [&] { return !animation->parent(); }), 200);
    }
}

TEST_F(UnitAnimations, BeamSpansItsWayInWholeSegmentsAndTimesOut)
{
    const Ref<StarMCPool> pool =
        AssetsByUnit::getBeamPool(AssetsByUnit::getAsset("top VFX"), "lightning_beam_blue/vfx");
    // Measures a segment on a fresh clip, so the expected numbers do not depend on the size of the
    // art.
    const double length = createSimpleStarMC(pool->factory, pool->name)->display()->width();
    const auto beam = create<BeamAnimation>();
    beam->load(pool, false);

    // The number of segments is rounded and their scale makes up the difference. A way of 2.5
    // lengths takes 3 segments at 2.5 / 3 = 5/6, and the third starts after two of them, at 5/3. A
    // way of 2.25 lengths takes 2.
    beam->update(10, {}, {2.5 * length, 0});
    ASSERT_EQ(beam->numChildren(), 3);
    EXPECT_NEAR(beam->getChildAt(2)->scale(), 5.0 / 6, 1e-9);
    EXPECT_THAT(beam->getChildAt(2)->position(), IsNear(Point{length * 5 / 3, 0}));
    beam->update(10, {}, {0, 2.25 * length});
    EXPECT_EQ(beam->numChildren(), 2);
    // A way of no length keeps one segment at scale 0.
    beam->update(10, {}, {});
    ASSERT_EQ(beam->numChildren(), 1);
    EXPECT_EQ(beam->getChildAt(0)->scale(), 0);

    EXPECT_TRUE(beam->visible());
    // Three updates have used 30 milliseconds, so this one brings the total to the truncated
    // duration plus 1, just past the end.
    beam->update(trunc32(beam->getAnimDuration() * 1000) - 29, {}, {});
    EXPECT_FALSE(beam->visible());
}

TEST_F(UnitAnimations, TowerHoldsItsBeamOnTheTargetsBody)
{
    const Ref<battle::Unit> tower = shown.logic().field.buildingsByPlayer("a").left;
    const Ref<battle::Unit> intruder = putShown(GUARD, "b", tower->add({1, -4}));
    runUntil(shown, [&] { return beamOf(tower); });
    shown.runFor(50);

    // The body is taken to be 43 above the troop's feet.
    const Point body = toView(*intruder) - Point{0, 43};
    const auto isAtBody = [&](const Ref<gpu::DisplayObject>& clip) { return (clip->position() - body).length() < 1; };
    EXPECT_TRUE(std::ranges::any_of(shownIn(info().projectileLayer), isAtBody));
    // The beam must go out before the tower's attack clip would be over.
    EXPECT_LT(runUntil(shown, [&] { return !beamOf(tower); }), animationOf(tower)->getAttackAnimDuration());
}

TEST_F(UnitAnimations, CoilTurnsBackFromThePoseThatItsFoldHasReached)
{
    const Ref<battle::Unit> coil = putShown(COIL, "a", middle.add({0, 5}));
    const Ref<BaseUnitAnimation> animation = animationOf(coil);
    const Ref<display::MultiAtlasMC> body = all<display::MultiAtlasMC>(animation).front();

    animation->onAttackStarted();
    animation->doneAttack();
    animation->update(coil.get(), 50);
    animation->onAttackStarted();
    // After 50 of folding, the coil has the pose that lies 50 before the end of idle3. The new
    // attack continues from there, without a jump to the start of the clip.
    EXPECT_EQ(body->elapsedTime(), body->getAnimDuration("idle3") - 50);
}

TEST_F(UnitAnimations, LensFadesItsBeamInAndTakesItAwayAtDeath)
{
    const Ref<battle::Unit> lens = putShown(LENS, "a", middle.add({0, 4}));
    putShown(CRAG, "b", middle.add({3, 3}));
    runUntil(shown, [&] { return beamOf(lens); });
    shown.runFor(240);
    EXPECT_NEAR(beamOf(lens)->alpha(), 0.5, 0.03);

    // Death must remove both the beam and the pulses in the projectile layer within 100
    // milliseconds.
    lens->health = 0;
    shown.runFor(100);
    EXPECT_FALSE(beamOf(lens));
    EXPECT_TRUE(all<EyePulseAnimation>(info().projectileLayer).empty());
}

TEST_F(UnitAnimations, WellShowsItsEffectOnlyWhenItYieldsMana)
{
    const Ref<battle::Unit> well = putShown(WELL, "a", middle.add({0, 5}));
    const double cooldown = animationOf(well)->unitLib->requireAbility<battle::ManaRegenAbilityLibItem>().cooldown;
    // The layer stays empty until the first yield, about one cooldown after the start. The effect
    // then ends within half a cooldown, which leaves a gap before the next.
    EXPECT_NEAR(runUntil(shown, [] { return !shownIn(info().topLayer).empty(); }), cooldown, 100);
    EXPECT_LT(runUntil(shown, [] { return shownIn(info().topLayer).empty(); }), cooldown / 2);
}

TEST_F(UnitAnimations, ShotWithoutFlightTimeIsAtItsFinishAndBurstsAboveTheFeet)
{
    putShown(ARCHER, "a", middle.add({0, 5}));
    const Ref<BaseProjectileAnimation> shot = AssetsByUnit::getAnimationByProjectile(ARCHER, "blue");
    battle::Projectile projectile;
    // This shot belongs to no projectile in the battle; the id links it to the hit reported below.
    projectile.id = 900;
    shot->load(nullptr, shown.screen->renderInfo, projectile, ARCHER, "blue", false);
    // With no flight time there is no fraction of the way to compute, and the shot must be at its
    // finish offset at once.
    shot->launch({.startOffset = {20, -10}, .finishOffset = {0, -40}, .position = {}, .flightTime = 0});
    shot->update(0, {});
    EXPECT_EQ(shot->getChildAt(0)->position(), (Point{0, -40}));

    // The hit has to be reported before prepareToDie, which places the burst there, raised by the
    // finish offset of 40.
    shown.game().clientLogger.onProjectileHit(900, 3, 4, 0);
    shot->prepareToDie(0);
    EXPECT_THAT(shownIn(info().topLayer).at(0)->position(), IsNear(toView({3, 4}) + Point{0, -40}));
    EXPECT_FALSE(shot->isReadyToDie());
    // The burst keeps the shot alive at 0 and is over by 2000. clear() then makes the shot fit for
    // another use.
    shot->prepareToDie(2000);
    EXPECT_TRUE(shot->isReadyToDie());
    shot->clear();
    EXPECT_FALSE(shot->isReadyToDie());
}

TEST_F(UnitAnimations, EveryFamilyCanStandInThePlacementPreview)
{
    const int before = objectsOnField();
    for (const int id : {1, GUARD, 25, CRAG, 30, GUN, COIL, LENS, WELL, 39, 40, 41, 42, 43, 45, 46, 55}) {
        // Putting one down loads its files.
        const auto kind = shown.logic().libraries.unit->getItem(shown.put(id, "a", middle)->libId);
        const Ref<BaseUnitAnimation> animation = AssetsByUnit::getAnimationByUnit(id, "blue");
        ASSERT_TRUE(animation) << id;
        // A preview has no unit, so load and setDirection must both cope with null.
        animation->load(nullptr, -1000, kind, shown.screen->renderInfo, "blue");
        animation->setDirection(0, -1, false, nullptr);
        animation->clear();
    }
    // The units put down are not drawn, as no time passes, so a difference could come just from
    // the previews.
    EXPECT_EQ(objectsOnField(), before);
}

TEST_F(UnitAnimations, BuildingsFireOnATroopInRange)
{
    Ref<battle::Unit> coil;
    double x = 4;
    for (const int kind : {30, GUN, 34, COIL, LENS, MORTAR}) {
        // x grows before each placement, so the six buildings stand from 6.4 to 18.4, with the
        // mortar 5 further back than the rest.
        const Ref<battle::Unit> building = shown.put(kind, "a", {x += 2.4, kind == MORTAR ? 27.0 : 22.0});
        coil = kind == COIL ? building : coil;
    }
    for (const double at : {8, 14, 18}) {
        const Ref<battle::Unit> crag = shown.put(CRAG, "b", {at, 17.5});
        // Stunned crags stay where they are, 4.5 in front of the main row, while the buildings get
        // ready to fire.
        crag->stunLeft = 9000;
    }
    runUntil(shown, [&] { return beamOf(coil); });
    EXPECT_FALSE(all<CommonProjectileAnimation>(info().projectileLayer).empty());
    shown.runFor(100);
    test::saveScreenshot("animations-buildings");
}

} // namespace
} // namespace mq::game

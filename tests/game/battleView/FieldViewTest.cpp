/*
 * Plays battles on the real battle screen and checks what the field shows of them: drawing order,
 * deaths, attack clips, tints, shots, bars, deploys and splashes. A test changes the battle's
 * units or log, lets the screen catch up with show() or runFor(), then searches the display tree
 * or reads a spy. Spies reach the screen through the static pools of AssetsByUnit, so each has to
 * be pushed before the view that should take it is made. Some tests repeat for viewers a and b,
 * because b sees the field turned round.
 */
#include "game/screens/battle/views/FieldView.h"

#include "game/gfx/GFXAssets.h"
#include "game/gfx/MainGFX.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/screens/battle/animations/BaseProjectileAnimation.h"
#include "game/screens/battle/animations/FakeUnitAnimation.h"
#include "game/screens/battle/views/BuildingBar.h"
#include "game/screens/battle/views/DeployTimerView.h"
#include "game/screens/battle/views/SpawnView.h"
#include "game/screens/battle/views/SplashView.h"
#include "game/screens/battle/views/UnitBar.h"
#include "game/screens/battle/views/UnitView.h"
#include "game/uiComponents/ProgressBar.h"
#include "platform/gpu/TextField.h"
#include "tests/game/battleView/BattleViewFixture.h"

namespace mq::game {
namespace {

using test::ShownBattle;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// Writes down what its view tells it.
struct SpyAnimation : BaseUnitAnimation {
    Texts calls;
    std::optional<gpu::ColorTransform> tint;

    void onAttackStarted() override { calls.push_back("attack"); }
    void onAttackReallyStarted(int offset) override { calls.push_back("clip " + std::to_string(offset)); }
    void doneAttack() override { calls.push_back("done"); }
    void onStartedMoving() override { calls.push_back("move"); }
    void onStopped() override { calls.push_back("stop"); }
    void setColorTransform(const std::optional<gpu::ColorTransform>& transform) override { tint = transform; }
};

struct SpyShot : BaseProjectileAnimation {
    ProjectileFlight flight;

    void launch(const ProjectileFlight& launched) override { flight = launched; }
};

class FieldViewTest : public BattleViewFixture {
protected:
    /// The next unit of that kind and colour gets it from the pool.
    static Ref<SpyAnimation> spyOn(int kind, const char* color)
    {
        // Colours are as the viewer sees them: in these tests, with the default viewer, "blue"
        // catches a unit of player a and "red" one of player b.
        const auto spy = create<SpyAnimation>();
        spy->load(nullptr, 0, UnitAdaptedLibrary::instance()->getItem(kind), nullptr, color);
        AssetsByUnit::pushUnitAnimation(spy);
        return spy;
    }

    /// The texts that a unit's health bar shows, and "bar" for the bar itself.
    static Texts shownOver(const Ref<battle::Unit>& unit)
    {
        Texts shown;
        for (const Ref<HealthBar>& bar : all<HealthBar>(BattleScreen::instance())) {
            // A unit without a bar and a unit whose bar is hidden both end in an empty list.
            if (bar->id != unit->id || !bar->visible())
                continue;
            // The progress bar hides separately from the labels, so a level can show without it.
            if (all<ProgressBar>(bar)[0]->visible())
                shown.push_back("bar");
            for (const Ref<gpu::TextField>& label : all<gpu::TextField>(bar)) {
                if (label->visible())
                    shown.push_back(label->text());
            }
        }
        return shown;
    }

    // Counts the views of that class that show something: one that is visible but has no children
    // is idle and left out.
    template <class View> static int countVisible()
    {
        return static_cast<int>(std::ranges::count_if(all<View>(BattleScreen::instance()), [](const Ref<View>& view) {
            return view->visible() && view->numChildren() > 0;
        }));
    }
};

TEST_F(FieldViewTest, NearerUnitsAndFlyersAreDrawnOnTop)
{
    for (const std::string viewer : {"a", "b"}) {
        ShownBattle battle({.viewer = viewer});
        // The flyer is put first to get the lowest id of the three, which lets order() drop
        // everything that stood on the field before.
        const double flyer = battle.put(FLYER, "a", {12, 23})->id;
        const Ref<battle::Unit> southern = battle.put(GUARD, "a", {12, 24});
        const Ref<battle::Unit> northern = battle.put(GUN, "a", {12, 22});
        const double south = southern->id;
        const double north = northern->id;
        const auto order = [&] {
            battle.show();
            std::vector<double> ids;
            for (const Ref<UnitView>& view : all<UnitView>(battle.screen)) {
                if (view->id >= flyer)
                    ids.push_back(view->id);
            }
            return ids;
        };
        // Viewer a sees larger y as nearer, so the unit at 24 covers the one at 22; for b it is
        // the other way round. The flyer at 23 stands between them and still comes last.
        EXPECT_THAT(order(), viewer == "a" ? ElementsAre(north, south, flyer) : ElementsAre(south, north, flyer));
        // They pass each other.
        std::swap(southern->y, northern->y);
        // The names still mean where the units began: the GUN, called north, now stands at 24 and
        // covers the GUARD for viewer a.
        EXPECT_THAT(order(), viewer == "a" ? ElementsAre(south, north, flyer) : ElementsAre(north, south, flyer));
    }
}

TEST_F(FieldViewTest, UnitsAsNearAsEachOtherKeepTheOrderOfTheBattle)
{
    for (const std::string viewer : {"a", "b"}) {
        ShownBattle battle({.viewer = viewer});
        // Put in the order x = 8, 14, 11, with b's unit second, so that sorting a tie by x or by
        // owner would give a different order.
        const double west = battle.put(GUARD, "a", {8, 23})->id;
        const double east = battle.put(GUARD, "b", {14, 23})->id;
        const double middle = battle.put(GUN, "a", {11, 23})->id;
        battle.show();
        std::vector<double> order;
        for (const Ref<UnitView>& view : all<UnitView>(battle.screen)) {
            if (view->id >= west)
                order.push_back(view->id);
        }
        EXPECT_THAT(order, ElementsAre(west, east, middle));
    }
}

TEST_F(FieldViewTest, OnlyALoggedDeathIsPlayedOut)
{
    ShownBattle battle;
    const Ref<FieldView> field = battle.screen->field();
    const Ref<battle::Unit> killed = battle.put(GUARD, "a", {8, 26});
    const Ref<battle::Unit> vanished = battle.put(GUARD, "a", {16, 26});
    battle.runFor(100);
    // Kept from before the death, because the view that holds it is gone by the time the pool is
    // checked.
    const Ref<BaseUnitAnimation> animation = field->getUnitView(*killed)->animation();

    // One unit stays in the battle with no health, so the battle itself handles its death. The
    // other is taken straight out of the list, so it never dies there and its view goes without a
    // fade.
    killed->health = 0;
    std::erase(battle.game().units, vanished);
    battle.runFor(250);
    EXPECT_FALSE(field->getUnitView(*vanished));
    // After 250 the dead unit's view must still be there, over half faded and already without its
    // bar.
    ASSERT_TRUE(field->getUnitView(*killed));
    EXPECT_LT(animation->alpha(), 0.5);
    EXPECT_THAT(shownOver(killed), IsEmpty());

    battle.runFor(1500);
    EXPECT_FALSE(field->getUnitView(*killed));
    // The faded animation goes back to the pool, and its alpha must be 1 again or the next unit to
    // get it would start out transparent.
    EXPECT_EQ(AssetsByUnit::getAnimationByUnit(GUARD, "blue"), animation);
    EXPECT_EQ(animation->alpha(), 1);
}

TEST_F(FieldViewTest, TheAttackClipLeadsTheHit)
{
    const Ref<battle::UnitLibItem> kind = UnitAdaptedLibrary::instance()->getItem(GUARD);
    const auto item = kind->abilitiesById[battle::AbilityFactory::ATTACK].as<battle::AttackAbilityLibItem>();
    // An attack of 1000 with its point at 0.5 hits when 500 is left. The clip leads that by 220,
    // so it is due at 720 left: at 750 it has not begun, at 700 it is 20 late, and at 650 it is 70
    // late. The lateness is the offset passed to the clip.
    item->attackDuration = 1000;
    item->attackPoint = 0.5;
    kind->animationOffset = 220;
    ShownBattle battle;
    const Ref<SpyAnimation> spy = spyOn(GUARD, "blue");
    const Ref<battle::AttackState> attack = AnimUtil::attackState(battle.put(GUARD, "a", {12, 24}).get());

    struct Step {
        double left;
        bool hasMoved;
        Texts calls;
    };
    // The steps depend on their order, since the view reports changes from the frame before:
    // attackLeft falling to 0 gives "done" and rising again gives "attack". When the movement ends
    // as an attack starts, "stop" follows one step later.
    for (const Step& step : std::vector<Step>{{0, true, {"move"}},
                                              {1000, false, {"attack"}},
                                              {750, false, {"stop"}},
                                              {700, false, {"clip 20"}},
                                              {0, false, {"done"}},
                                              {1000, false, {"attack"}},
                                              {650, true, {"clip 70", "move"}}}) {
        attack->attackLeft = step.left;
        attack->hasMoved = step.hasMoved;
        battle.show();
        // Emptying the list here leaves each step with only its own calls.
        EXPECT_EQ(std::exchange(spy->calls, {}), step.calls) << step.left;
    }

    // A lead of 900 before the hit at 500 would put the clip at 1400 left, more than the whole
    // attack lasts. The start is held at 950, inside the attack, so that the clip still plays.
    kind->animationOffset = 900;
    const Ref<battle::Unit> eager = battle.put(GUARD, "a", {8, 24});
    battle.show();
    EXPECT_EQ(battle.screen->field()->getUnitView(*eager)->playAttackAt(), 950);
}

TEST_F(FieldViewTest, AHitFlashesAHighlightOverridesItAndAShieldCovers)
{
    ShownBattle battle;
    const Ref<SpyAnimation> spy = spyOn(GUARD, "red");
    const Ref<battle::Unit> enemy = battle.put(GUARD, "b", {12, 12});
    battle.runFor(200);
    enemy->lastDamageStamp = battle.logic().gameTime() - 150;
    // The tint due 150 after the hit, with the flash half gone.
    const gpu::ColorTransform halfFaded{.greenMultiplier = 0.75, .blueMultiplier = 0.75, .redOffset = 125};
    battle.show();
    EXPECT_EQ(spy->tint, halfFaded);

    // The third argument lists the units to highlight, and their tint replaces the flash instead
    // of adding to it. Since show() does not move the battle's time on, the very same half-faded
    // tint must return once no card is hovered.
    battle.screen->onCardHover(GUARD, {}, {*enemy});
    battle.show();
    EXPECT_EQ(spy->tint, (gpu::ColorTransform{.redOffset = 100, .greenOffset = 100, .blueOffset = 100}));
    battle.screen->onCardHover(-1);
    battle.show();
    EXPECT_EQ(spy->tint, halfFaded);

    enemy->invulnerabilityLeft = 300;
    // By now 350 have passed since the hit, so the flash is over, while 100 of the invulnerability
    // is left and the shield still shows. The next 300 outlast it.
    battle.runFor(200);
    EXPECT_FALSE(spy->tint);
    // The shield is the second child of the animation's parent, drawn right over the animation.
    const Ref<gpu::DisplayObject> shield = spy->parent()->getChildAt(1);
    EXPECT_TRUE(shield->visible());
    battle.runFor(300);
    EXPECT_FALSE(shield->visible());
}

TEST_F(FieldViewTest, ShotsEndOnTheTargetsBodyFromBothSides)
{
    for (const std::string viewer : {"a", "b"}) {
        ShownBattle battle({.viewer = viewer});
        const auto shot = create<SpyShot>();
        // The pool is asked by kind and colour, so both must be set before the push. The colour
        // for an owner depends on the viewer, so the battle has to exist first.
        shot->color = AnimUtil::colorByOwner("a");
        shot->unitLibId = ARCHER;
        AssetsByUnit::pushProjectileAnimation(shot);
        battle.put(ARCHER, "a", {12, 21});
        const Ref<battle::Unit> target = battle.put(29, "b", {12, 17});
        // A shot gets a parent once it is launched. The limit of 60 steps of 50 turns a shot that
        // never comes into a failed check instead of an endless loop.
        for (int step = 0; step < 60 && !shot->parent(); ++step)
            battle.runFor(50);

        ASSERT_TRUE(shot->parent());
        // Negative y is up the screen: the shot ends above the target's place by the height of its
        // animation.
        EXPECT_EQ(shot->flight.finishOffset, (Point{0, -AnimUtil::unitLib(*target).animationHeight}));
        // From y 21 to 17 the shot flies up the screen for a, a sine of -1, and down it for b.
        EXPECT_NEAR(std::sin(shot->flight.angle), viewer == "a" ? -1 : 1, 0.01);
        // The units are 21 - 17 = 4 fields apart, and distance over speed is the flight time.
        EXPECT_NEAR(shot->flight.flightTime, 4 / battle.game().projectiles[0]->speed, 1);
    }
}

TEST_F(FieldViewTest, EachShotOfAVolleyPlaysItsImpactFromItsOwnArrival)
{
    /// Its impact lasts one advance.
    struct RecordingShot : SpyShot {
        int launches = 0;
        std::vector<int> impactSteps;
        bool hasImpacted = false;

        void launch(const ProjectileFlight& launched) override
        {
            ++launches;
            // The same object flies again and again through the pool, so the last impact must be
            // cleared or the new flight would be ready to die at once.
            hasImpacted = false;
            SpyShot::launch(launched);
        }
        void prepareToDie(int elapsed) override
        {
            impactSteps.push_back(elapsed);
            hasImpacted = true;
        }
        bool isReadyToDie() const override { return hasImpacted; }
    };

    ShownBattle battle;
    const auto shot = create<RecordingShot>();
    shot->color = AnimUtil::colorByOwner("a");
    shot->unitLibId = ARCHER;
    AssetsByUnit::pushProjectileAnimation(shot);
    battle.put(ARCHER, "a", {12, 21});
    const Ref<battle::Unit> target = battle.put(29, "b", {12, 17});
    target->setStrength(target->level, 1e9);
    // Stops at the third impact, in steps of 16 so that an arrival is noticed soon after it
    // happens.
    for (int step = 0; step < 400 && shot->impactSteps.size() < 3; ++step)
        battle.runFor(16);

    ASSERT_GE(shot->impactSteps.size(), 3U);
    // One object cannot fly twice at once, so equal counts mean that each launch had exactly one
    // impact. A time counted from an earlier shot's arrival would soon exceed the limit of 100
    // below.
    EXPECT_EQ(shot->launches, std::ssize(shot->impactSteps));
    for (const int elapsed : shot->impactSteps)
        EXPECT_LE(elapsed, 100);
}

TEST_F(FieldViewTest, BarsAppearWithDamageExceptTheEnemysSideTowersAndBuildings)
{
    ShownBattle battle;
    const battle::TowerSlots own = battle.logic().field.buildingsByPlayer("a");
    const battle::TowerSlots enemy = battle.logic().field.buildingsByPlayer("b");
    const Ref<battle::Unit> ownTroop = battle.put(GUARD, "a", {12, 28});
    const Ref<battle::Unit> enemyTroop = battle.put(GUARD, "b", {12, 10});
    const Ref<battle::Unit> enemyGun = battle.put(GUN, "b", {12, 13});
    battle.runFor(1100);
    // Before any damage, a's troop and side tower show nothing, b's troop and a's central tower
    // show only a level, and b's building and side tower already have their bars. The side tower's
    // label is its health, not a level.
    EXPECT_THAT(shownOver(ownTroop), IsEmpty());
    EXPECT_THAT(shownOver(enemyTroop), ElementsAre("1"));
    EXPECT_THAT(shownOver(enemyGun), ElementsAre("bar", "1"));
    EXPECT_THAT(shownOver(own.left), IsEmpty());
    EXPECT_THAT(shownOver(own.center), ElementsAre("3"));
    EXPECT_THAT(shownOver(enemy.left), ElementsAre("bar", numberToString(enemy.left->health)));

    // The label is rounded, so 99.6 reads "100".
    own.center->health = 99.6;
    battle.logic().attackUnit(1, *ownTroop, nullptr);
    battle.runFor(600);
    EXPECT_THAT(shownOver(own.center), ElementsAre("bar", "100", "3"));
    EXPECT_THAT(shownOver(ownTroop), ElementsAre("bar", "1"));
    for (const Ref<HealthBar>& bar : all<HealthBar>(battle.screen)) {
        const Ref<ProgressBar> progress = all<ProgressBar>(bar)[0];
        // Both sides of the comparison are in window pixels: pixelAt() converts the unit's place,
        // and getBounds(nullptr) measures the bar on the stage.
        const Point unit = pixelAt(*battle.logic().getTargetById(bar->id));
        // A troop's bar is centred together with the level beside it.
        if (progress->visible())
            EXPECT_NEAR(progress->getBounds(nullptr).center().x, unit.x, bar.is<UnitBar>() ? 9 : 1) << bar->id;
    }
}

TEST_F(FieldViewTest, BarsFollowEveryChangeOfHealthAfterFramesWithoutOne)
{
    ShownBattle battle;
    const Ref<battle::Unit> tower = battle.logic().field.buildingsByPlayer("a").center;
    const Ref<battle::Unit> troop = battle.put(GUARD, "a", {12, 28});
    // Finds the bar whether or not it is visible, and throws if the unit has none, which ends the
    // test instead of letting it read a null bar.
    const auto barOf = [&](const battle::Unit& unit) {
        for (const Ref<HealthBar>& bar : all<HealthBar>(battle.screen))
            if (bar->id == unit.id)
                return bar;
        throw Error("No bar");
    };
    const auto filled = [&](const battle::Unit& unit) {
        const Ref<ProgressBar> progress = all<ProgressBar>(barOf(unit))[0];
        // Child 1 is the filled part and child 0 the full length, so dividing the scales gives the
        // share of health whatever the size of the bar.
        return progress->getChildAt(1)->scaleX() / progress->getChildAt(0)->scaleX();
    };
    const auto towerLabels = [&] {
        Texts labels;
        for (const Ref<gpu::TextField>& label : all<gpu::TextField>(barOf(*tower)))
            labels.push_back(label->text());
        return labels;
    };
    battle.runFor(300);
    const double full = troop->health;
    EXPECT_DOUBLE_EQ(filled(*troop), 1);

    // The repeated 0.25 gives frames in which health stays the same, and the 1.0 after it checks
    // that the bar still notices the next change, here a rise. For 0.25 the tower has 250.4, which
    // must read "250".
    for (const double part : {0.5, 0.25, 0.25, 1.0}) {
        troop->health = full * part;
        tower->health = 1000 * part + 0.4;
        battle.runFor(200);
        EXPECT_DOUBLE_EQ(filled(*troop), part);
        EXPECT_EQ(towerLabels()[0], numberToString(1000 * part)) << part;
    }
}

TEST_F(FieldViewTest, EventsShowForTheirTimeAndOnlyForPlacedUnits)
{
    ShownBattle battle;
    battle::ClientLogger& log = battle.game().clientLogger;
    // Log entries carry their own time, so an old event can be written now: the deploy from 5000
    // ago and the splash from 600 ago are already over when the screen first sees them.
    const double now = battle.logic().gameTime();
    log.onDeploy(12, 24, GUARD, GUARD, "a", now, true);
    log.onDeploy(12, 12, 39, 39, "a", now, true);
    // Logged as not placed, with no unit kind, so it must add no view.
    log.onDeploy(0, 0, -1, GUARD, "a", now, false);
    log.onDeploy(8, 24, GUARD, GUARD, "b", now - 5000, true);
    log.onSplash(12, 22, 2, 10, "a", now);
    log.onSplash(12, 16, 2, 10, "b", now - 600);
    battle.runFor(100);
    EXPECT_EQ(countVisible<SpawnView>(), 1);
    EXPECT_EQ(countVisible<DeployTimerView>(), 1);
    EXPECT_EQ(countVisible<SplashView>(), 1);
    // A radius of 2 is 4 fields across, at 56 pixels a field: 224, give or take 12.
    EXPECT_NEAR(all<SplashView>(battle.screen)[0]->width(), 4 * 56, 12);

    battle.runFor(CardAdaptedLibrary::instance()->require(GUARD).deployTime);
    EXPECT_EQ(countVisible<SpawnView>() + countVisible<DeployTimerView>() + countVisible<SplashView>(), 0);
}

TEST_F(FieldViewTest, AnAnimationWithMissingFilesIsRefusedAndItsFilesAreFetched)
{
    ShownBattle battle;
    int refusals = 0;
    // Each request that is turned down calls this once, so the three below must add up to 3.
    AssetsByUnit::onResourcesNotLoaded.addHandler({this, [&refusals] { ++refusals; }});
    constexpr int NOT_IN_DECK = 24;
    EXPECT_FALSE(AssetsByUnit::getAnimationByUnit(NOT_IN_DECK, "red"));
    EXPECT_FALSE(AssetsByUnit::getAnimationByProjectile(NOT_IN_DECK, "red"));
    // Removes only the blue buildings, so the check has to look at the files of the colour asked
    // for.
    GameSYS::gfx->disposeItem(*GameSYS::assets->getAssetUrl("buildings", "blue"));
    EXPECT_FALSE(AssetsByUnit::getAnimationByUnit(GUN, "blue")) << "only the other colour is there";
    EXPECT_EQ(refusals, 3);

    // The refused requests themselves started the loading; after it, the same three succeed.
    battle.runFor(500);
    EXPECT_TRUE(AssetsByUnit::getAnimationByUnit(NOT_IN_DECK, "red"));
    EXPECT_TRUE(AssetsByUnit::getAnimationByProjectile(NOT_IN_DECK, "red"));
    EXPECT_TRUE(AssetsByUnit::getAnimationByUnit(GUN, "blue"));
}

TEST_F(FieldViewTest, PoolsKeepKindsAndColoursApartAndEndWithTheBattle)
{
    ShownBattle battle;
    const Ref<SpyAnimation> spy = spyOn(GUARD, "blue");
    // Neither request may take the spy, which has to stay in the pool for the checks further down.
    EXPECT_NE(AssetsByUnit::getAnimationByUnit(GUARD, "red"), spy);
    EXPECT_NE(AssetsByUnit::getAnimationByUnit(ARCHER, "blue"), spy);

    AssetsByUnit::animationsEnabled = false;
    RenderInfo::releaseProfile = false;
    const Ref<battle::Unit> unit = battle.put(GUARD, "a", {12, 24});
    battle.show();
    EXPECT_TRUE(battle.screen->field()->getUnitView(*unit)->animation().is<FakeUnitAnimation>());
    // The reset gives the views' animations back. Had the placeholder been pooled, the next
    // request could return it instead of the spy.
    battle.screen->reset();
    AssetsByUnit::animationsEnabled = true;
    EXPECT_EQ(AssetsByUnit::getAnimationByUnit(GUARD, "blue"), spy) << "a placeholder is never pooled";

    // The request above took the spy out, so it goes back in to show that stopPooling() empties
    // the pool.
    AssetsByUnit::pushUnitAnimation(spy);
    AssetsByUnit::stopPooling();
    EXPECT_NE(AssetsByUnit::getAnimationByUnit(GUARD, "blue"), spy);
}

} // namespace
} // namespace mq::game

/*
 * Checks the effects of boss abilities by searching the field for armature clips with given names,
 * and comparing their number, place and state. One test lets real abilities run in a battle with
 * late cards. Others hand events straight to the client logger, or set the cooldown of a state by
 * hand, and then call show() to have the result drawn. Clips are counted with or without the
 * hidden ones, which tells a waiting clip from a removed one.
 */
#include "frameworks/skeletal/TBArmature.h"
#include "game/logicServer/state/PlayerAbilityStates.h"
#include "game/screens/battle/AnimUtil.h"
#include "platform/core/Json.h"
#include "platform/runtime/Runtime.h"
#include "tests/game/animations/AnimationFixture.h"

namespace mq::game {
namespace {

constexpr int PUNISHMENT = battle::AbilityFactory::P_UNIT_PUNISHMENT;

// The starting cooldowns are staggered, 500, 3000 and 7000, so the effects come one after another.
// Equal minimum and maximum cooldowns leave no spread in the repeats.
constexpr const char* ALL_ABILITIES = R"([
    {"_id": "a", "libId": 1, "data": {"startingCooldown": 500, "cooldownMin": 9000, "cooldownMax": 9000,
        "cards": [{"id": 13}], "ignoreMana": true, "duration": 4000, "minX": 5, "maxX": 19, "minY": 12, "maxY": 16}},
    {"_id": "b", "libId": 2, "data": {"targetLibIds": [{"id": 13}], "duration": 1000, "multiplier": 0}},
    {"_id": "c", "libId": 3, "data": {"state": 0, "startingCooldown": 3000, "cooldownMin": 3000, "cooldownMax": 3000,
        "delay": 1500, "damagePerUnit": 5, "targetsPriority": [{"id": 2}]}},
    {"_id": "d", "libId": 4, "data": {"startingCooldown": 7000, "cooldownMin": 4000, "cooldownMax": 4000,
        "affectsBoth": true, "targets": [{"type": 1}]}},
    {"_id": "e", "libId": 5, "data": {"myMultiplier": 1.5, "opponentMultiplier": 1}}])";

class BossEffects : public AnimationFixture {
protected:
    static Shown clips(std::string_view armature, bool onlyVisible = true)
    {
        Shown found;
        for (const auto& clip : all<display::TBFastArmatureSprite>(BattleScreen::instance()->field())) {
            if (clip->ownerArmature->name() == armature && (clip->visible() || !onlyVisible))
                found.push_back(clip);
        }
        return found;
    }

    // Drives the effects without a boss ability in the logic. The type of data selects the event:
    // the tests pass 0.0 for a charge and a unit list for a strike on those units.
    static void report(test::ShownBattle& shown, battle::PlayerAbilityEvent::Data data)
    {
        shown.game().clientLogger.onPlayerAbilityUsed("b", PUNISHMENT, 0, std::move(data));
    }

    static Point bossTowerTop()
    {
        return toView(*info().gameLogic->field.buildingsByPlayer("b").center) - Point{0, 177};
    }
};

TEST_F(BossEffects, AllPlayFromBothSidesAcrossRollbacksAndEndWithTheirBattle)
{
    for (const std::string viewer : {"a", "b"}) {
        {
            test::ShownBattle shown({.viewer = viewer, .bossAbilities = parseJson(ALL_ABILITIES)});
            const auto playCard = [&](int lateBy) {
                const std::vector<double>& hand = shown.game().requirePlayer("a").nextCards;
                // The hand must hold a card with an id below GUN, since the result of the search
                // is dereferenced directly. A positive lateBy makes the card arrive late, so that
                // steps are simulated again while an effect is showing.
                const auto troop = std::ranges::find_if(hand, [](double card) { return card < GUN; });
                shown.play("a", trunc32(*troop), {shown.logic().field.sizeX / 2, shown.logic().field.sizeY - 10},
                           lateBy);
            };
            shown.runFor(500);
            playCard(0);
            for (const char* armature : {"defence", "line2", "line", "fireball"}) {
                SCOPED_TRACE(armature);
                runUntil(shown, [&] { return !clips(armature).empty(); });
                // The string_view makes this a comparison of text; two const char* would be
                // compared as pointers.
                shown.runFor(armature == std::string_view("fireball") ? 700 : 200);
                test::saveScreenshot("boss-" + std::string(armature) + "-" + viewer);
                playCard(1300);
                shown.runFor(50);
            }
            // Hidden clips count too, and a late card has just been played: 23 and not 46 means
            // that the rollback has not added a second rain.
            EXPECT_EQ(clips("fireball", false).size(), 23u);
            const Point firstCrater = toView(battle::FieldLibrary::defaultField()->metPoints[0]);
            EXPECT_EQ(clips("fireball", false).at(0)->position(), firstCrater);
            // Ends the battle while lines are showing, so the check after the block covers effects
            // that are cut off midway.
            runUntil(shown, [] { return !clips("line2").empty(); });
        }
        // The battle is destroyed by now, so time moves on through the runtime itself.
        runtime::runFor(1500);
        EXPECT_EQ(objectsOnField(), 0);
    }
}

TEST_F(BossEffects, EnergyLinesJoinTroopsToTheTowerAlsoWhenRestarted)
{
    test::ShownBattle shown;
    const Ref<battle::Unit> troop = shown.put(GUARD, "a", {6, 25});
    // The long stun keeps the troop in place, so the ends of its line can be compared with fixed
    // points.
    troop->stunLeft = 9000;
    shown.put(GUARD, "b", {6, 12});
    shown.put(44, "a", {6, 25});

    // One line is expected although three units stand on the field, and the second charge must not
    // add another.
    for (int charge = 0; charge < 2; ++charge) {
        report(shown, 0.0);
        shown.show();
        ASSERT_EQ(clips("line2", false).size(), 1u);
    }
    for (int start = 0; start < 2; ++start) {
        // A strike restarts the lines that are still there, unless they play out while they wait.
        runUntil(shown, [] { return !clips("line2").empty() || clips("line2", false).empty(); });
        // If the lines have played out instead, at() throws and the test fails here.
        const Ref<gpu::DisplayObject> line = clips("line2").at(0);
        // Bounds taken in the line's own space give its length before scaling and rotation. The
        // clip extends upwards from its origin, so {0, -length} is its far end.
        const double length = line->getBounds(line.get()).height;
        EXPECT_THAT(line->position(), IsNear(toView(*troop) - Point{0, 43}));
        EXPECT_THAT(line->transformationMatrix().transformPoint({0, -length}), IsNear(bossTowerTop()));
        report(shown, battle::UnitList());
        shown.show();
    }
    shown.runFor(1500);
    EXPECT_THAT(clips("line2", false), testing::IsEmpty());
    EXPECT_THAT(clips("vfx_2"), testing::IsEmpty());
}

TEST_F(BossEffects, StrikesAreAllDrawnWhateverTheirSlotsAndNeedNoCharge)
{
    test::ShownBattle shown;
    const Ref<battle::Unit> tower = shown.logic().field.buildingsByPlayer("a").left;
    report(shown, battle::UnitList{tower});
    report(shown, battle::UnitList{tower});
    // Swaps the two events, so that drawing both cannot depend on their order in the list.
    std::ranges::reverse(shown.game().clientLogger.abilityEvents);
    shown.show();

    EXPECT_EQ(clips("line").size(), 2u);
    EXPECT_THAT(clips("vfx_1").at(0)->position(), IsNear(toView(*tower) - Point{0, 130}));
    EXPECT_THAT(clips("vfx_2").at(0)->position(), IsNear(bossTowerTop()));
    shown.runFor(1000);
    EXPECT_THAT(clips("line", false), testing::IsEmpty());
}

TEST_F(BossEffects, EveryKillAllCountdownRainsOnceAsItEnds)
{
    test::ShownBattle shown({.bossAbilities = parseJson(R"([{"_id": "d", "libId": 4, "data": {"startingCooldown": 7000,
        "cooldownMin": 4000, "cooldownMax": 4000, "affectsBoth": true, "targets": [{"type": 1}]}}])")});
    const Ref<battle::KillAllState> killAll =
        AnimUtil::getImbility<battle::KillAllState>(shown.game().requirePlayer("b"));
    ASSERT_TRUE(killAll);
    // The state is shown as it is, without a step that would count it down.
    const auto rainsAt = [&](double cooldown) {
        killAll->cooldown = cooldown;
        killAll->isCooldownSet = true;
        shown.show();
        runtime::runFor(1100);
        // Visible clips are not enough for a rain; one of them must also be playing.
        const bool rains = std::ranges::any_of(clips("fireball"), [](const Ref<gpu::DisplayObject>& clip) {
            return clip.as<display::TBFastArmatureSprite>()->ownerArmature->animation().isPlaying();
        });
        // Lets the rain play out, or the next call would take its clips for a new one.
        runtime::runFor(5000);
        return rains;
    };
    // The calls build on each other. A rain starts when the cooldown is below 1000 and the current
    // countdown has not rained yet: 900 rains, 500 belongs to the same countdown, 3000 opens a new
    // one, 1000 is just too early, 999 rains, and 10 comes after that rain.
    EXPECT_TRUE(rainsAt(900)) << "a countdown first seen within the last second";
    EXPECT_FALSE(rainsAt(500));
    EXPECT_FALSE(rainsAt(3000)) << "a new countdown";
    EXPECT_FALSE(rainsAt(1000));
    EXPECT_TRUE(rainsAt(999));
    EXPECT_FALSE(rainsAt(10));
    // Two rains have fallen, yet there are 23 clips, so the second reused those of the first.
    EXPECT_EQ(clips("fireball", false).size(), 23u);
}

} // namespace
} // namespace mq::game

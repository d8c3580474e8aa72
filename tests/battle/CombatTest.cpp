#include "game/logicServer/abilities/TargetingLogic.h"
#include "game/logicServer/math/ExactMathWide.h"
#include "game/logicServer/math/RandomInstance.h"
#include "game/logicServer/state/UnitAbilityStates.h"
#include "tests/battle/BattleFixture.h"

#include <bit>
#include <functional>
#include <tuple>

namespace mq::battle {
namespace {

class Combat : public BattleFixture {
protected:
    static constexpr int FIGHTER = 30;

    static constexpr int BRUTE = 31;

    /// Starts with a fighter kind that has these keys on top of a plain attack, whose keys they may replace.
    void startWithFighter(const std::string& keys)
    {
        Value attack = parseJson(
            R"({"range": 4, "agroRadius": 5, "minRange": 0, "damage": 10, "attackDuration": 1000, "attackPoint": 0.5, "speedClass": 1, )" +
            HITS_ALL + "}");
        const Value extra = parseJson("{" + keys + "}");
        for (const auto& [key, value] : extra.members())
            attack.set(key, value);
        addKind(FIGHTER, UnitTypeLibrary::WEAK, 0.5, R"([{"id": 1, "data": )" + toJson(attack) + "}]");
        start();
    }

    // The contest as the rules tell it, one candidate after the other in the lists' order.
    const Unit* contestWinner(const Unit& fighter, const AttackAbilityLibItem& attack)
    {
        const double ownRadius = logic().libByUnit(fighter).collisionRadius;
        const Unit* best = nullptr;
        double bestGap = 0;
        double reference = 0;
        const auto near = [&](double gap) { return gap <= attack.agroRadius / 2; };
        for (const UnitList* list : {&game().units, &game().buildings}) {
            for (const Ref<Unit>& unit : *list) {
                const UnitLibItem& kind = logic().libByUnit(*unit);
                const double distance = fighter.distanceTo(*unit);
                const bool inReach = attack.center2CenterRadius
                                         ? distance <= attack.agroRadius
                                         : distance - kind.collisionRadius <= attack.agroRadius + ownRadius;
                const double gap = attack.center2CenterRadius ? distance : distance - ownRadius - kind.collisionRadius;
                if (unit->isUntargetable || !inReach || unit->owner == fighter.owner ||
                    (kind.isFlying && !attack.canTargetFlying) || !(attack.minRange == 0 || gap > attack.minRange) ||
                    attack.agroTypes[kind.type] == 0 || !(unit->virtualHealth > 0))
                    continue;
                const double value = attack.agroTypes[kind.type];
                bool replaces = false;
                if (!best) {
                    replaces = true;
                    reference = value;
                } else if (near(gap) != near(bestGap)) {
                    replaces = near(gap);
                } else if (value != reference) {
                    // A preference that is not a number is never less than another.
                    replaces = !(value < reference);
                    if (replaces)
                        reference = value;
                } else if (attack.agroPriority == AgroTypeLibrary::LOW) {
                    replaces = unit->virtualHealth < best->virtualHealth;
                } else if (attack.agroPriority == AgroTypeLibrary::HIGH) {
                    replaces = unit->virtualHealth > best->virtualHealth;
                } else if (attack.agroPriority == AgroTypeLibrary::NONE) {
                    replaces = gap < bestGap;
                }
                if (replaces) {
                    best = unit.get();
                    bestGap = gap;
                }
            }
        }
        return best;
    }

    AttackState& attackOf(const Ref<Unit>& unit) { return *findAbilityState<AttackState>(unit->abilities); }

    /// The steps, counted from 0, in which the unit took damage.
    std::vector<int> stepsWithDamage(const Ref<Unit>& unit, int steps)
    {
        std::vector<int> found;
        for (int i = 0; i < steps; ++i) {
            step();
            if (unit->lastDamageStamp == logic().gameTime())
                found.push_back(i);
        }
        return found;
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
    // A slow that has run out; an attack without a slow of its own must not touch it.
    victim->slowLeft = -50;
    EXPECT_THAT(stepsWithDamage(victim, 20), testing::ElementsAre(8, 18));
    EXPECT_EQ(victim->slowLeft, -50);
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

TEST_F(Combat, TheTargetIsTheNearHalfFirstThenTheTypeThenThePriority)
{
    struct Candidate {
        int kind;
        double x;
        double virtualHealth = 100;
    };
    struct Case {
        const char* keys;
        std::vector<Candidate> candidates;
        std::size_t winner;
    };
    // The fighter stands at x 12 and sees 5 units from its edge, so the near half ends 3.5 from its centre. Two bodies
    // of radius 0.5: the distance is the centre distance less 1.
    constexpr const char* PREFERS_BRUTES = R"("agroTypes": {"weak": 1, "strong": 2})";
    const Case cases[] = {
        {PREFERS_BRUTES, {{BRUTE, 17}, {DUMMY, 14}}, 1},
        {PREFERS_BRUTES, {{DUMMY, 14}, {BRUTE, 9}}, 1},
        {R"("agroPriority": 3)", {{DUMMY, 17}, {DUMMY, 8}}, 1},
        {R"("agroPriority": 1)", {{DUMMY, 16, 100}, {DUMMY, 7, 50}}, 1},
        {R"("agroPriority": 2)", {{DUMMY, 16, 50}, {DUMMY, 7, 100}}, 1},
        {R"("agroPriority": 7)", {{DUMMY, 17}, {DUMMY, 8}}, 0},
        {R"("minRange": 2)", {{DUMMY, 15}, {DUMMY, 8.5}}, 1},
        {"", {{DUMMY, 14, 0}, {DUMMY, 17}}, 1},
        // A win by nearness leaves the type to compare with as it was: the farther brute wins over the nearer one.
        {R"("agroTypes": {"weak": 1, "strong": 2}, "agroPriority": 3)", {{DUMMY, 17}, {BRUTE, 14}, {BRUTE, 9}}, 2},
        // Behind a near best of the most preferred type, one nearer by a hair still takes its place, and one as near
        // does not.
        {R"("agroPriority": 3)", {{DUMMY, 14.5}, {DUMMY, 9.50001}}, 1},
        {R"("agroPriority": 3)", {{DUMMY, 14.5}, {DUMMY, 9.5}}, 0},
    };
    addKind(BRUTE, UnitTypeLibrary::STRONK, 0.5);
    // Alone, and among a crowd of enemies out of sight, for which the search takes another way.
    for (const int crowd : {0, 200}) {
        for (const Case& test : cases) {
            startWithFighter(test.keys);
            const Ref<Unit> fighter = spawn(FIGHTER, "a", 12, 25);
            UnitList enemies;
            for (const Candidate& candidate : test.candidates) {
                enemies.push_back(spawn(candidate.kind, "b", candidate.x, 25));
                enemies.back()->virtualHealth = candidate.virtualHealth;
            }
            for (int i = 0; i < crowd; ++i)
                spawn(DUMMY, "b", i % 24, 5 + i % 5);
            step();
            EXPECT_EQ(attackOf(fighter).agroTarget, enemies[test.winner]->id) << test.keys << " among " << crowd;
        }
    }
}

TEST_F(Combat, InACrowdEveryFighterChoosesTheTargetThatTheContestInListOrderChooses)
{
    addKind(BRUTE, UnitTypeLibrary::STRONK, 0.7);
    const char* const setups[] = {
        R"("agroPriority": 3, "agroTypes": {"weak": 1, "strong": 2, "building": 1})",
        R"("agroPriority": 3, "center2CenterRadius": true, "agroRadius": 4)",
        R"("agroPriority": 1, "agroTypes": {"weak": 2, "strong": 1, "side tower": 3, "main tower": 3})",
        R"("agroPriority": 2, "minRange": 1.5)",
        R"("agroPriority": 7, "agroRadius": 7)",
    };
    RandomInstance random;
    random.seed = 11;
    // Enough enemies for the search on a grid, and few enough for a walk through all.
    for (const auto& setup : setups) {
        for (const int enemyCount : {360, 120}) {
            startWithFighter(setup);
            // A lattice, where many stand at equal distances and some on the same spot, and a scatter, with some out of
            // reach of every search, unseen or worn down.
            UnitList fighters;
            for (int i = 0; i < enemyCount; ++i) {
                const bool onLattice = i < enemyCount * 2 / 3;
                const Ref<Unit> enemy = spawn(i % 3 == 0   ? BRUTE
                                              : i % 3 == 1 ? DUMMY
                                                           : FIGHTER,
                                              "b", onLattice ? 4 + i % 12 * 1.5 : random.getNumberBetween(2, 22),
                                              onLattice ? 14 + i / 12 % 10 : random.getNumberBetween(10, 30));
                enemy->isUntargetable = i % 11 == 4;
                enemy->virtualHealth = i % 13 == 5 ? 0 : 10 + i % 4 * 10;
                if (i % 17 == 6)
                    enemy->setTo(NaN, 20);
                if (i % 19 == 7)
                    enemy->setTo(12, Infinity);
            }
            // Beside each enemy tower, with an enemy troop as near as the tower.
            for (const Ref<Unit>& tower : {towers("b").left, towers("b").right, towers("b").center}) {
                spawn(DUMMY, "b", tower->x + 1, tower->y + 2.5);
                fighters.push_back(spawn(FIGHTER, "a", tower->x, tower->y + 2.5));
            }
            // The main tower at the edge of sight: farther than a troop could be.
            fighters.push_back(spawn(FIGHTER, "a", towers("b").center->x, towers("b").center->y - 6.95));
            for (int i = 0; i < 80; ++i)
                fighters.push_back(spawn(FIGHTER, "a", i < 40 ? 3 + i % 8 * 2.25 : random.getNumberBetween(0, 24),
                                         i < 40 ? 13.5 + i / 8 * 2 : random.getNumberBetween(8, 32)));
            int chosen = 0;
            for (const Ref<Unit>& unit : fighters) {
                const UnitLibItem& kind = logic().libByUnit(*unit);
                const Fighter fighter{*unit,          kind,    kind.requireAbility<AttackAbilityLibItem>(),
                                      attackOf(unit), logic(), 100};
                const Unit* expected = contestWinner(*unit, fighter.attack);
                chosen += expected ? 1 : 0;
                // Where the unit looked in its last step changes how the search goes, never what it finds.
                for (const double lookedAt : {unit->y, NaN}) {
                    unit->targetX = unit->x;
                    unit->targetY = lookedAt;
                    TargetingLogic targeting;
                    targeting.updateTarget(fighter);
                    if (expected) {
                        EXPECT_EQ(targeting.targetUnit, expected)
                            << setup << " at " << unit->toString() << " among " << enemyCount;
                    } else {
                        EXPECT_TRUE(!targeting.targetUnit || logic().libByUnit(*targeting.targetUnit).isBuildingOrTower)
                            << setup << " at " << unit->toString();
                    }
                }
            }
            EXPECT_GT(chosen, 50) << setup << " among " << enemyCount;
        }
    }
}

TEST_F(Combat, FightersChooseAsTheContestDoesAtTiesHairsAndExtremesOfSizeAndPlace)
{
    // Kinds of every size a library may hold, one of them flying, and fighters as wide.
    const double enemyRadii[] = {0.5, 0, 1e-300, 2.5, 1e3, 1e8, -0.5, Infinity, 0.5};
    const double fighterRadii[] = {0.5, 0, 1e-300, 999};
    const char* const setups[] = {
        R"("agroPriority": 3)",
        R"("agroPriority": 3, "agroTypes": {"weak": 1, "strong": 2, "building": 2})",
        R"("agroPriority": 3, "center2CenterRadius": true, "agroRadius": 4)",
        R"("agroPriority": 3, "minRange": 1.5, "agroRadius": 7)",
        R"("agroPriority": 3, "agroRadius": 0.001, "canTargetFlying": true)",
        R"("agroPriority": 3, "agroRadius": 999, "agroTypes": {"weak": -1, "strong": -2})",
        R"("agroPriority": 1, "agroTypes": {"weak": 2, "strong": 2})",
        R"("agroPriority": 7, "canTargetFlying": true)",
    };
    const Dot origins[] = {{12, 25}, {1e6 + 0.3, 1e6 + 0.7}, {-1e8, 3}, {1e-300, -1e-300}};
    // Directions whose lengths are equal to the bit.
    const Dot ties[] = {{3, 4}, {4, 3}, {-4, 3}, {5, 0}, {0, -5}, {-3, -4}};
    const Value baseLibs = libs.clone();
    RandomInstance random;
    random.seed = 23;
    std::size_t battles = 0;
    int compared = 0;
    int chosen = 0;
    for (const char* setup : setups) {
        for (const double fighterRadius : fighterRadii) {
            // Troops that are none, a few, a whole word of the lanes and a few more, and a crowd, before the buildings.
            for (const int count : {0, 12, 64, 68, 1100}) {
                const Dot& origin = origins[battles++ % std::size(origins)];
                Value attack = parseJson(
                    R"({"range": 4, "agroRadius": 5, "minRange": 0, "damage": 10, "attackDuration": 1000, "attackPoint": 0.5, "speedClass": 1, )" +
                    HITS_ALL + "}");
                const Value extra = parseJson(std::string("{") + setup + "}");
                for (const auto& [key, value] : extra.members())
                    attack.set(key, value);
                addKind(FIGHTER, UnitTypeLibrary::WEAK, fighterRadius,
                        R"([{"id": 1, "data": )" + toJson(attack) + "}]");
                for (std::size_t k = 0; k < std::size(enemyRadii); ++k)
                    addKind(40 + static_cast<int>(k), k % 2 == 0 ? UnitTypeLibrary::WEAK : UnitTypeLibrary::STRONK,
                            enemyRadii[k]);
                Value(libs["unit"][libs["unit"].size() - 1]).set("isFlying", true);
                constexpr int POINT = 49;
                addKind(POINT, UnitTypeLibrary::BUILDING, 0);
                start();
                const double agro = attack["agroRadius"].toNumber();
                UnitList fighters;
                for (int i = 0; i < 4; ++i)
                    fighters.push_back(spawn(FIGHTER, "a", origin.x + (i == 0 ? 0 : random.getNumberBetween(-1, 1)),
                                             origin.y + (i == 0 ? 0 : random.getNumberBetween(-1, 1))));
                for (int i = 0; i < count; ++i) {
                    const int pattern = i % 5;
                    Dot offset;
                    const double scale = (i / 5 % 4 + 1) * agro / 10;
                    if (pattern == 0 || pattern == 1) {
                        offset = ties[static_cast<std::size_t>(i / 2) % std::size(ties)].multiply(scale / 5);
                    } else if (pattern == 2) {
                        // Apart from a tie by a few bits.
                        const double length = scale * (1 + (i / 5 % 7 - 3) * 0x1p-52);
                        offset = Dot(length, 0);
                    } else if (pattern == 3) {
                        // At the border of near.
                        offset = Dot(0, agro / 2 + fighterRadius + 0.5 + (i / 5 % 3 - 1) * 0x1p-40);
                    } else {
                        offset = Dot(random.getNumberBetween(-agro - 3, agro + 3),
                                     random.getNumberBetween(-agro - 3, agro + 3));
                    }
                    // Most are troops of half a unit, so that the contest is among many.
                    const int kind = i % 3 == 0 ? 40 + static_cast<int>(i / 3 % std::size(enemyRadii)) : 40;
                    const Ref<Unit> enemy = spawn(kind, "b", origin.x + offset.x, origin.y + offset.y);
                    enemy->virtualHealth = 10 + i % 3 * 10;
                    enemy->isUntargetable = i % 29 == 3;
                    if (i % 97 == 11)
                        enemy->setTo(NaN, origin.y);
                    if (i % 101 == 13)
                        enemy->setTo(origin.x, -Infinity);
                }
                // Allies among them, and buildings as near as the troops.
                spawn(40, "a", origin.x + 1, origin.y);
                for (std::size_t i = 0; i < 8; ++i) {
                    const Ref<Unit> building = logic().libraries.unit->getUnit(i % 2 == 0 ? HUT : POINT);
                    building->owner = "b";
                    building->setTo(origin.add(ties[i % std::size(ties)].multiply((i / 2 + 1) * agro / 25)));
                    logic().addBuiding(building);
                }
                for (const Ref<Unit>& unit : fighters) {
                    const UnitLibItem& kind = logic().libByUnit(*unit);
                    AttackAbilityLibItem withNaN = kind.requireAbility<AttackAbilityLibItem>();
                    withNaN.agroTypes.values[UnitTypeLibrary::BUILDING] = NaN;
                    for (const AttackAbilityLibItem* item : {&kind.requireAbility<AttackAbilityLibItem>(),
                                                             static_cast<const AttackAbilityLibItem*>(&withNaN)}) {
                        const Fighter fighter{*unit, kind, *item, attackOf(unit), logic(), 100};
                        const Unit* expected = contestWinner(*unit, *item);
                        for (const double lookedAt : {unit->y, NaN}) {
                            unit->targetX = unit->x;
                            unit->targetY = lookedAt;
                            TargetingLogic targeting;
                            targeting.updateTarget(fighter);
                            const Unit* found = targeting.targetUnit;
                            if (found && !expected && logic().libByUnit(*found).isBuildingOrTower)
                                found = nullptr;
                            ++compared;
                            chosen += expected ? 1 : 0;
                            EXPECT_EQ(found, expected)
                                << setup << " fighter radius " << fighterRadius << " at " << unit->toString()
                                << " among " << count << " found " << (found ? found->toString() : "none")
                                << " expected " << (expected ? expected->toString() : "none");
                        }
                    }
                }
                libs = baseLibs.clone();
            }
        }
    }
    EXPECT_GT(chosen, compared * 9 / 10);
}

TEST_F(Combat, FightersChooseAndWalkAlikeHoweverManyUnitsStandFarAway)
{
    // Two lines that walk into each other, alone and with enough far units for the searches to read where every unit
    // stood after its last turn instead of the units themselves: each search must see who moved before it.
    std::vector<std::vector<double>> outcomes;
    for (const int farAway : {0, 40}) {
        startWithFighter(R"("agroPriority": 3, "agroTypes": {"weak": 1})");
        UnitList fighters;
        for (int i = 0; i < 16; ++i) {
            const bool isFirst = i % 2 == 0;
            fighters.push_back(spawn(FIGHTER, isFirst ? "a" : "b", 4 + i % 8 * 2.1, isFirst ? 24 + i / 8 : 14 - i / 8));
        }
        for (int i = 0; i < farAway; ++i)
            spawn(DUMMY, "b", 100 + 3 * (i % 10), 100 + 3 * (i / 10));
        std::vector<double> outcome;
        for (int i = 0; i < 60; ++i) {
            step();
            for (const Ref<Unit>& fighter : fighters)
                outcome.insert(outcome.end(), {fighter->x, fighter->y, attackOf(fighter).agroTarget});
        }
        outcomes.push_back(std::move(outcome));
    }
    EXPECT_EQ(outcomes[0], outcomes[1]);
}

TEST_F(Combat, ASearchForEnemiesFindsWhatAWalkThroughEveryUnitFinds)
{
    addKind(BRUTE, UnitTypeLibrary::STRONK, 1.5);
    // Enough for the searches to keep where the units stand; and for them to keep a grid where they go one at a time.
    for (const int count : {100, 400}) {
        start();
        RandomInstance random;
        random.seed = 7;
        for (int i = 0; i < count; ++i) {
            const Ref<Unit> unit = spawn(i % 3 == 0 ? BRUTE : DUMMY, i % 2 == 0 ? "a" : "b",
                                         random.getNumberBetween(-2, 26), random.getNumberBetween(-2, 40));
            unit->isUntargetable = i % 7 == 0;
        }
        spawn(DUMMY, "b", NaN, 20);
        spawn(DUMMY, "b", 10, Infinity);

        struct Found {
            const Unit* unit;
            double distance;
            bool operator==(const Found&) const = default;
        };
        for (const char* owner : {"a", "b", "nobody"}) {
            for (const double radius : {0.0, 1.0, 5.17, 60.0, Infinity, NaN}) {
                for (const bool centreToCentre : {false, true}) {
                    const Dot centre(random.getNumberBetween(0, 24), random.getNumberBetween(0, 38));
                    std::vector<Found> expected;
                    for (const Ref<Unit>& unit :
                         logic().findAllTargetsInProximity([&](const Unit& unit) { return unit.owner != owner; },
                                                           centre, radius, 0.5, centreToCentre))
                        expected.push_back({unit.get(), unit->distanceTo(centre)});
                    // A search that takes all it sees.
                    struct Collect {
                        std::vector<Found> found;
                        double reach;

                        void visit(Unit& unit, const UnitLibItem&, double distance)
                        {
                            found.push_back({&unit, distance});
                        }
                        double reachNow() const { return reach; }
                        static double nearReach() { return NaN; }
                        static bool settles(const Unit&, const UnitLibItem&, double) { return false; }
                    } collect{{}, centreToCentre ? radius : radius + 0.5}, oneAtATime = collect;
                    logic().forEachEnemyInProximity(collect, owner, centre, radius, 0.5, centreToCentre);
                    EXPECT_TRUE(collect.found == expected)
                        << owner << " within " << radius << " of " << centre.toString()
                        << (centreToCentre ? " centre to centre" : "") << " among " << count;
                    TargetRoster roster;
                    roster.allowWideLanes(false);
                    roster.forEachEnemy(logic(), owner, centre, oneAtATime.reach, centreToCentre, oneAtATime);
                    EXPECT_TRUE(oneAtATime.found == expected) << owner << " within " << radius << " of "
                                                              << centre.toString() << " one at a time among " << count;
                }
            }
        }
    }
}

TEST_F(Combat, WhatTheSearchesLearntInOneStepIsTestedAgainstEveryChangeBeforeTheNext)
{
    addKind(BRUTE, UnitTypeLibrary::STRONK, 1.5);
    // Wider than any other, so that it is found only where the searches allow for its radius.
    constexpr int GIANT = 32;
    addKind(GIANT, UnitTypeLibrary::STRONK, 3);
    struct Found {
        const Unit* unit;
        double distance;
        bool operator==(const Found&) const = default;
    };
    // A search that takes all it sees.
    struct Collect {
        std::vector<Found> found;
        double reach;

        void visit(Unit& unit, const UnitLibItem&, double distance) { found.push_back({&unit, distance}); }
        double reachNow() const { return reach; }
        static double nearReach() { return NaN; }
        static bool settles(const Unit&, const UnitLibItem&, double) { return false; }
    };
    const auto other = [](const std::string& owner) { return owner == "a" ? "b" : "a"; };
    // Each between two steps, as a command, a rollback or a tool may do it.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"a unit moves", [&] { game().units[3]->setTo(game().units[4]->x, game().units[4]->y + 1); }},
        {"a unit hides", [&] { game().units[5]->isUntargetable = true; }},
        {"a unit changes sides", [&] { game().units[6]->owner = other(game().units[6]->owner); }},
        {"a unit of another kind takes a place",
         [&] {
             const Ref<Unit> newcomer = logic().libraries.unit->getUnit(GIANT);
             newcomer->owner = game().units[7]->owner;
             newcomer->setTo(game().units[7]->x + 0.5, game().units[7]->y);
             newcomer->id = game().units[7]->id;
             game().units[7] = newcomer;
         }},
        {"a unit and a building trade lists", [&] { std::swap(game().units[8], game().buildings[0]); }},
        {"two units trade ids", [&] { std::swap(game().units[9]->id, game().units[10]->id); }},
        {"an id is no whole number", [&] { game().units[11]->id += 0.5; }},
        {"the state is put back as it was",
         [&] {
             world.state = world.state->snapshot();
             logic().validate(world.state);
         }},
        {"a player is another", [&] { world.state->players[1] = "c"; }},
        {"a unit turns into another kind", [&] { game().units[12]->libId = GIANT; }},
        {"the kinds are read anew, one of them larger",
         [&] {
             const Value changed = libs.clone();
             for (Value kind : changed["unit"].items()) {
                 if (kind["id"].toNumber() == DUMMY)
                     kind.set("collisionRadius", 2.5);
             }
             logic().libraries.unit = BattleLibs::parse(changed).unit;
         }},
    };
    RandomInstance random;
    random.seed = 5;
    // Kept as units, and as places side by side.
    for (const int count : {24, 90}) {
        start();
        for (int i = 0; i < count; ++i) {
            const Ref<Unit> unit = spawn(i % 3 == 0 ? BRUTE : DUMMY, i % 2 == 0 ? "a" : "b",
                                         random.getNumberBetween(2, 22), random.getNumberBetween(8, 30));
            unit->isUntargetable = i % 7 == 0;
        }
        // Far off, and in reach of every search by its radius only.
        const Ref<Unit> fortress = logic().libraries.unit->getUnit(FORTRESS);
        fortress->owner = "b";
        fortress->setTo(1, 38);
        logic().addBuiding(fortress);
        // With the distances worked out four at a time where the processor can, and one at a time.
        std::array<TargetRoster, 2> rosters;
        rosters[1].allowWideLanes(false);
        for (const auto& [change, apply] : changes) {
            apply();
            for (TargetRoster& roster : rosters)
                roster.beginStep();
            for (const char* owner : {"a", "b", "nobody"}) {
                // Anywhere, and where a giant is in reach by its radius only.
                const Dot nearGiant(game().units[7]->x + 8.8, game().units[7]->y);
                const Dot nearNewGiant(game().units[12]->x - 8.8, game().units[12]->y);
                for (const auto& [centre, centreToCentre] :
                     {std::pair{Dot(random.getNumberBetween(4, 20), random.getNumberBetween(10, 28)), false},
                      std::pair{Dot(random.getNumberBetween(4, 20), random.getNumberBetween(10, 28)), true},
                      std::pair{nearGiant, false}, std::pair{nearNewGiant, false}}) {
                    std::vector<Found> expected;
                    for (const Ref<Unit>& unit : logic().findAllTargetsInProximity(
                             [&](const Unit& unit) { return unit.owner != owner; }, centre, 6, 0.5, centreToCentre))
                        expected.push_back({unit.get(), unit->distanceTo(centre)});
                    for (std::size_t i = 0; i < rosters.size(); ++i) {
                        Collect collect{{}, centreToCentre ? 6 : 6.5};
                        rosters[i].forEachEnemy(logic(), owner, centre, collect.reach, centreToCentre, collect);
                        EXPECT_TRUE(collect.found == expected)
                            << change << ", searched by " << owner << " among " << count << " by roster " << i;
                    }
                }
            }
            TargetRoster& roster = rosters[0];
            const auto firstWithId = [&](double id) -> const Unit* {
                for (const UnitList* list : {&game().units, &game().buildings}) {
                    for (const Ref<Unit>& unit : *list) {
                        if (unit->id == id)
                            return unit.get();
                    }
                }
                return nullptr;
            };
            for (int id = -1; id < count + 12; ++id) {
                for (const double asked : {double(id), id + 0.5}) {
                    const Ref<Unit>* found = roster.byId(logic(), asked);
                    EXPECT_EQ(found ? found->get() : nullptr, firstWithId(asked)) << change << ", id " << asked;
                }
            }
            for (TargetRoster& each : rosters)
                each.endStep();
        }
    }
}

TEST_F(Combat, AnIdFindsTheFirstUnitWithItElseTheFirstBuildingHoweverTheIdsLie)
{
    start();
    ASSERT_FALSE(game().buildings.empty());
    for (int i = 0; i < 40; ++i)
        spawn(DUMMY, i % 2 == 0 ? "a" : "b", 4 + i % 10, 10 + i / 10);
    const auto walk = [&](double id) -> const Unit* {
        for (const UnitList* list : {&game().units, &game().buildings}) {
            for (const Ref<Unit>& unit : *list) {
                if (unit->id == id)
                    return unit.get();
            }
        }
        return nullptr;
    };
    // Ids as the game hands them out, then with twins, a building that shares a unit's id, and ids that no table of
    // whole numbers close together could hold.
    const std::vector<std::function<void()>> changes{
        [] {},
        [&] {
            game().units[5]->id = game().units[3]->id;
            game().buildings[0]->id = game().units[9]->id;
            game().units[12]->id = -3;
        },
        [&] { game().units[20]->id = 7.5; },
        [&] { game().units[21]->id = 1e9; },
        [&] { game().units[22]->id = NaN; },
    };
    const std::vector<double> ids{-3, -1, 0, -0.0, 3, 7, 7.5, 9, 12, 39, 45, 1e9, NaN, Infinity};
    for (std::size_t change = 0; change < changes.size(); ++change) {
        changes[change]();
        TargetRoster roster;
        roster.beginStep();
        for (const double id : ids) {
            const Ref<Unit>* found = roster.byId(logic(), id);
            EXPECT_EQ(found ? found->get() : nullptr, walk(id)) << "id " << id << " after change " << change;
        }
        for (const Ref<Unit>& unit : game().units) {
            const Ref<Unit>* found = roster.byId(logic(), unit->id);
            EXPECT_EQ(found ? found->get() : nullptr, walk(unit->id))
                << "id " << unit->id << " after change " << change;
        }
    }
}

TEST_F(Combat, AFighterSeesAnEnemyThatJoinedEarlierInTheSameStep)
{
    constexpr int SUMMONER = 32;
    // Of a type that the fighters do not attack; it summons a dummy at its first step.
    addKind(SUMMONER, UnitTypeLibrary::STRONK, 0.5,
            R"([{"id": 2, "data": {"unitId": 10, "count": 1, "cooldown": 100, "maxSummons": 1, "levelDelta": 0}}])");
    startWithFighter("");
    // The first fighter looks around before the summoner acts, and sees nobody; the second looks after it.
    spawn(FIGHTER, "a", 6, 25);
    spawn(SUMMONER, "b", 16, 22);
    const Ref<Unit> second = spawn(FIGHTER, "a", 16, 25);
    step();
    ASSERT_EQ(game().units.size(), 4u);
    EXPECT_EQ(game().units.back()->libId, DUMMY);
    EXPECT_EQ(attackOf(second).agroTarget, game().units.back()->id);
}

TEST_F(Combat, WithNothingInSightABuildingLooksFiveAheadInItsOwnersDirection)
{
    constexpr int GUARD = 32;
    addKind(GUARD, UnitTypeLibrary::BUILDING, 0.5,
            R"([{"id": 1, "data": {"range": 1, "agroRadius": 1, "minRange": 0, "damage": 1, "attackDuration": 100, )"
            R"("agroTypes": {"weak": 1, "building": 1}, "damageToTypeMulti": {}}}])");
    start();
    // Far from each other and from every tower; the first player's side looks toward smaller y.
    const std::tuple<const char*, Dot, double> guards[] = {
        {"a", {1, 14}, 9}, {"b", {23, 24}, 29}, {"nobody", {12, 19}, NaN}};
    UnitList placed;
    for (const auto& [owner, place, expected] : guards) {
        const Ref<Unit> guard = logic().libraries.unit->getUnit(GUARD);
        guard->owner = owner;
        guard->setTo(place);
        logic().addBuiding(guard);
        placed.push_back(guard);
    }
    step(2);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& [owner, place, expected] = guards[i];
        EXPECT_EQ(placed[i]->targetX, place.x) << owner;
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(placed[i]->targetY)) << owner << " looks at " << placed[i]->targetY;
        else
            EXPECT_EQ(placed[i]->targetY, expected) << owner;
    }
}

TEST_F(Combat, AWalkerFollowsTheWaypointsOfItsLaneToTheEnemyTowerOfItsSide)
{
    // Each waypoint is a pair of points as near to the unit as each other, and the first is taken.
    const std::pair<Dot, Dot> cases[] = {
        {{6.5, 25}, {6.2, 19.9}}, {{6.5, 19.5}, {6.2, 18.1}}, {{6.5, 17.7}, {6.2, 11.1}},
        {{6.5, 12}, {6.5, 9.5}},  {{17.5, 25}, {17.2, 19.9}},
    };
    for (const auto& [place, aim] : cases) {
        startWithFighter(R"("speedClass": 1)");
        const Ref<Unit> walker = spawn(FIGHTER, "a", place.x, place.y);
        step();
        EXPECT_EQ(Dot(walker->targetX, walker->targetY), aim) << place.toString();
    }

    // With its own side's tower down, it goes for the main tower and not for the other side tower.
    towers("b").left->health = 0;
    const Ref<Unit> walker = spawn(FIGHTER, "a", 6.5, 12);
    step(2);
    EXPECT_EQ(Dot(walker->targetX, walker->targetY), Dot(12, 6.1));
}

TEST_F(Combat, AWalkerHeadsForTheCheaperBridgeAndStandsWhenItsStepIsTooShort)
{
    Value(libs["speedClass"]).push(parseJson(R"({"id": 2, "speed": 0.00005})"));
    startWithFighter(R"("speedClass": 1, "agroRadius": 20, "range": 1)");
    const Ref<Unit> walker = spawn(FIGHTER, "a", 10, 25);
    spawn(DUMMY, "b", 10, 10);
    step();
    EXPECT_EQ(Dot(attackOf(walker).moveTargetX, attackOf(walker).moveTargetY), Dot(6.5, 19));
    EXPECT_NEAR(walker->distanceTo({10, 25}), 0.1, 1e-12);

    startWithFighter(R"("speedClass": 2)");
    const Ref<Unit> crawler = spawn(FIGHTER, "a", 10, 25);
    step();
    EXPECT_EQ(Dot(*crawler), Dot(10, 25));
    EXPECT_TRUE(attackOf(crawler).hasMoved);
    EXPECT_TRUE(std::isnan(attackOf(crawler).moveTargetX));
}

TEST_F(Combat, TheHeadingsOfTheNextWalkersComeWithTheFirstsEachToTheLastBitOfItsOwnWay)
{
    startWithFighter(R"("speedClass": 1)");
    const Ref<Unit> first = spawn(FIGHTER, "a", 4, 25);
    const Ref<Unit> fighting = spawn(FIGHTER, "a", 5, 25);
    const Ref<Unit> second = spawn(FIGHTER, "a", 6, 25);
    const Ref<Unit> third = spawn(FIGHTER, "a", 7, 24);
    const Ref<Unit> enemy = spawn(DUMMY, "b", 9.25, 21.5);
    const auto walked = [&](const Ref<Unit>& unit, Dot steeredFor) {
        attackOf(unit).hasMoved = true;
        attackOf(unit).moveTargetX = steeredFor.x;
        attackOf(unit).moveTargetY = steeredFor.y;
    };
    walked(second, {6.5, 19});
    // Last time it went straight for the enemy, which has moved since.
    walked(third, {9, 21});
    third->targetX = 9;
    third->targetY = 21;
    attackOf(third).agroTarget = enemy->id;

    const auto bitsOf = [](const Dot& heading) {
        return std::pair(std::bit_cast<std::uint64_t>(heading.x), std::bit_cast<std::uint64_t>(heading.y));
    };
    const auto expectHeading = [&](const Dot& way, const Ref<Unit>& walker) {
        const Dot heading = logic().headings().headingOf(way, logic(), *walker);
        EXPECT_EQ(bitsOf(heading), bitsOf(Dot::fromAngle(way.angle()))) << way.toString();
    };
    HeadingMemo& headings = logic().headings();
    expectHeading(Dot(12, 6.1).subtract(*first), first);
    const Dot secondWay = Dot(6.5, 19).subtract(*second);
    const Dot thirdWay = Dot(*enemy).subtract(*third);
    EXPECT_TRUE(headings.knows(secondWay));
    // Two lanes leave room for one guess only.
    EXPECT_EQ(headings.knows(thirdWay), exact::wide::isAvailable());
    EXPECT_FALSE(headings.knows(Dot(9, 21).subtract(*third)));
    expectHeading(secondWay, second);
    expectHeading(thirdWay, third);
    expectHeading(Dot(0.5, 0.25), fighting);

    // A way along -0 turns the other way from one along 0.
    expectHeading(Dot(-1, 0), first);
    expectHeading(Dot(-1, -0.0), first);
    expectHeading(Dot(-0.0, -0.0), first);
    expectHeading(Dot(0, 0), first);
}

TEST_F(Combat, AWalkerThatWentRoundAnObstacleInTheLastStepHasItsWayToThatCornerGuessedToo)
{
    startWithFighter(R"("speedClass": 1)");
    const Ref<Unit> first = spawn(FIGHTER, "a", 4, 25);
    const Ref<Unit> second = spawn(FIGHTER, "a", 6, 25);
    attackOf(second).hasMoved = true;
    attackOf(second).moveTargetX = 6.5;
    attackOf(second).moveTargetY = 19;
    const Dot goalWay = Dot(6.5, 19).subtract(*second);
    const Dot cornerWay = Dot(8, 20.5).subtract(*second);
    HeadingMemo& headings = logic().headings();
    const auto nextStep = [&] { world.state->timeManager.gameTime += logic().timePassed; };
    logic().timePassed = 100;

    headings.steppedToCorner(logic(), *second, {8, 20.5});
    EXPECT_FALSE(headings.knows(cornerWay));
    nextStep();
    (void)headings.headingOf(Dot(1, 2), logic(), *first);
    EXPECT_TRUE(headings.knows(goalWay));
    EXPECT_EQ(headings.knows(cornerWay), exact::wide::isAvailable());

    // One that it went round two steps ago is passed over: it walks straight again.
    nextStep();
    (void)headings.headingOf(Dot(1, 3), logic(), *first);
    EXPECT_TRUE(headings.knows(goalWay));
    EXPECT_FALSE(headings.knows(cornerWay));
}

TEST_F(Combat, AWayThatWasNotGuessedKeepsTheGuessesForTheTurnsToComeAndGuessesBeyondThem)
{
    if (!exact::wide::isAvailable())
        GTEST_SKIP() << "Two lanes hold no guesses to keep";
    startWithFighter(R"("speedClass": 1)");
    const Ref<Unit> first = spawn(FIGHTER, "a", 4, 25);
    // It stood in the last step, so nobody guesses its way.
    const Ref<Unit> standing = spawn(FIGHTER, "a", 4.5, 25);
    std::vector<Ref<Unit>> walkers;
    std::vector<Dot> goalWays;
    for (int i = 0; i < 5; ++i) {
        const Ref<Unit> walker = spawn(FIGHTER, "a", 5 + i, 25);
        attackOf(walker).hasMoved = true;
        attackOf(walker).moveTargetX = 6.5;
        attackOf(walker).moveTargetY = 19 - i;
        walkers.push_back(walker);
        goalWays.push_back(Dot(6.5, 19 - i).subtract(*walker));
    }
    HeadingMemo& headings = logic().headings();
    logic().timePassed = 100;
    // The last step's corner of the first walker, which it asks for after its goal's.
    const Dot cornerWay = Dot(8, 20.5).subtract(*walkers[0]);
    headings.steppedToCorner(logic(), *walkers[0], {8, 20.5});
    world.state->timeManager.gameTime += logic().timePassed;

    (void)headings.headingOf(Dot(1, 2), logic(), *first);
    EXPECT_TRUE(headings.knows(goalWays[0]));
    EXPECT_TRUE(headings.knows(cornerWay));
    EXPECT_TRUE(headings.knows(goalWays[1]));
    EXPECT_FALSE(headings.knows(goalWays[2]));

    (void)headings.headingOf(Dot(1, 3), logic(), *standing);
    EXPECT_TRUE(headings.knows(Dot(1, 3)));
    EXPECT_TRUE(headings.knows(cornerWay));
    for (std::size_t i = 0; i < goalWays.size(); ++i)
        EXPECT_TRUE(headings.knows(goalWays[i])) << i;
}

TEST_F(Combat, AWalkerWhoseGoalWasNotGuessedHasItsCornerGuessedWithIt)
{
    startWithFighter(R"("speedClass": 1)");
    const Ref<Unit> walker = spawn(FIGHTER, "a", 6, 25);
    attackOf(walker).hasMoved = true;
    HeadingMemo& headings = logic().headings();
    logic().timePassed = 100;
    headings.steppedToCorner(logic(), *walker, {8, 20.5});
    world.state->timeManager.gameTime += logic().timePassed;

    (void)headings.headingOf(Dot(1, 2), logic(), *walker);
    EXPECT_TRUE(headings.knows(Dot(8, 20.5).subtract(*walker)));
}

TEST_F(Combat, AUnitOnAnObstaclesCentreLeavesItInADrawnDirectionAndDoesNothingElse)
{
    startWithFighter(R"("speedClass": 1)");
    // The river, which only jumpers may cross.
    const Dot centre = logic().field.findObstacle({12, 19})->polygon.center;
    const Ref<Unit> unit = spawn(FIGHTER, "a", centre.x, centre.y);
    spawn(DUMMY, "b", 12, 16);
    const double draws = game().random.requestCount;
    step();
    EXPECT_EQ(game().random.requestCount, draws + 2);
    EXPECT_NEAR(unit->distanceTo(centre), 0.1, 1e-12);
    EXPECT_NEAR(unit->targetX - centre.x, 2 * (unit->x - centre.x), 1e-12);
    EXPECT_NEAR(unit->targetY - centre.y, 2 * (unit->y - centre.y), 1e-12);
    EXPECT_TRUE(unit->isInObstacle);
    EXPECT_TRUE(attackOf(unit).hasMoved);
    // Neither a target nor a steering point: the enemy in range is not looked at.
    EXPECT_EQ(attackOf(unit).agroTarget, -1);
    EXPECT_EQ(attackOf(unit).attackLeft, 0);
    EXPECT_TRUE(std::isnan(attackOf(unit).moveTargetX));
}

TEST_F(Combat, AHeavyAttackerSideStepsWhileItsFirstAttackDelayRunsDown)
{
    startWithFighter(R"("speedClass": 1, "firstAttackDelay": 500, "attackWeightMultiplier": 3)");
    const Ref<Unit> fighter = spawn(FIGHTER, "a", 12, 25);
    step();
    spawn(DUMMY, "b", 12, 22);
    step();
    ASSERT_TRUE(fighter->isHeavy);
    EXPECT_EQ(fighter->collisionWeight, 3);

    const Dot before = *fighter;
    fighter->isNudged = true;
    step();
    EXPECT_FALSE(fighter->isNudged);
    EXPECT_NEAR(fighter->distanceTo(before), 0.1, 1e-12);
    EXPECT_EQ(attackOf(fighter).attackDelay, 400);
    EXPECT_EQ(attackOf(fighter).attackLeft, 1000);
}

TEST_F(Combat, AHeavyAttackerSideStepsByTheNudgeAngleThatTheBalanceHoldsNow)
{
    startWithFighter(R"("speedClass": 1, "firstAttackDelay": 5000, "attackWeightMultiplier": 3)");
    const Ref<Unit> fighter = spawn(FIGHTER, "a", 12, 25);
    step();
    spawn(DUMMY, "b", 12, 22);
    step();
    // Straight ahead is (0, -3): the step turns from it by the angle away from the side that the cross product
    // names, here by minus the angle, to (-sin, -cos) × the speed of 0.1.
    for (const auto& [angle, sine, cosine] : {std::tuple{1.0, 0.8414709848078965, 0.5403023058681398},
                                              {0.5, 0.479425538604203, 0.8775825618903728},
                                              {1.0, 0.8414709848078965, 0.5403023058681398}}) {
        logic().libraries.balance->nudgeAngle = angle;
        fighter->setTo(12, 25);
        fighter->isNudged = true;
        step();
        EXPECT_NEAR(fighter->x, 12 - 0.1 * sine, 1e-12) << angle;
        EXPECT_NEAR(fighter->y, 25 - 0.1 * cosine, 1e-12) << angle;
    }
}

TEST_F(Combat, AStunVoidsTheSwingsHitAndWeightButNotItsTime)
{
    startWithFighter(R"("attackWeightMultiplier": 2)");
    const Ref<Unit> fighter = spawn(FIGHTER, "a", 12, 25);
    const Ref<Unit> victim = spawn(DUMMY, "b", 12, 22);
    step();
    fighter->stunLeft = 150;
    step();
    EXPECT_FALSE(fighter->isHeavy);
    EXPECT_EQ(fighter->collisionWeight, 1);
    EXPECT_EQ(attackOf(fighter).attackLeft, 1000);
    // The rest of the voided swing takes ten steps; the next one hits in its fifth.
    EXPECT_THAT(stepsWithDamage(victim, 20), testing::ElementsAre(14));
    EXPECT_EQ(fighter->collisionWeight, 2);
}

TEST_F(Combat, ConsecutiveHitsOnOneTargetAddTheirBonusUpToTheCap)
{
    startWithFighter(R"("consecutiveHitBonus": 5, "maxConsecutiveStacks": 2)");
    spawn(FIGHTER, "a", 12, 25);
    const Ref<Unit> victim = spawn(DUMMY, "b", 12, 22);
    std::vector<double> damages;
    for (int i = 0; i < 40; ++i) {
        const double health = victim->health;
        step();
        if (victim->health != health)
            damages.push_back(health - victim->health);
    }
    EXPECT_THAT(damages, testing::ElementsAre(10, 15, 20, 20));
}

TEST_F(Combat, ALongRunChargesTheNextHitWhichFallsAtOnce)
{
    startWithFighter(R"("canJump": true, "runMoveTimeNeeded": 300, "runSpeedMulti": 2, "runDamageMulti": 3)");
    spawn(FIGHTER, "a", 12, 27);
    // In sight but not in range: four steps of walking charge the hit, and the run closes the rest in two more.
    const Ref<Unit> victim = spawn(DUMMY, "b", 12, 21.45);
    std::vector<std::pair<int, double>> hits;
    for (int i = 0; i < 25; ++i) {
        const double health = victim->health;
        step();
        if (victim->health != health)
            hits.emplace_back(i, health - victim->health);
    }
    EXPECT_THAT(hits, testing::ElementsAre(testing::Pair(6, 30), testing::Pair(20, 10)));
}

TEST_F(Combat, AMainTowerSleepsUntilItIsDamagedOrLosesASideTower)
{
    const std::function<void()> wakeUps[] = {
        [&] { logic().attackUnit(1, *towers("a").center, nullptr); },
        [&] { towers("a").right->health = 0; },
    };
    for (const auto& wakeUp : wakeUps) {
        addKind(
            UnitLibrary::MAIN_TOWER, UnitTypeLibrary::MAIN_TOWER, 1.5,
            R"([{"id": 1, "data": {"range": 4, "agroRadius": 5, "minRange": 0, "damage": 10, "attackDuration": 1000, )" +
                HITS_ALL + "}}]");
        start();
        const Ref<Unit> intruder = spawn(DUMMY, "b", 12, 29);
        step(20);
        EXPECT_EQ(intruder->health, 100);
        wakeUp();
        step(20);
        EXPECT_LT(intruder->health, 100);
    }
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
    // Alone, and among a crowd of units too far apart to collide, for which the pairs are found in another way.
    for (const bool isCrowded : {false, true}) {
        start();
        const Ref<Unit> left = spawn(DUMMY, "a", 12, 25);
        const Ref<Unit> right = spawn(DUMMY, "b", 12.6, 25);
        const Ref<Unit> giant = spawn(31, "a", 12, 13);
        spawn(31, "a", 14.1, 13);
        for (double y = 0.5; isCrowded && y < 38; y += 2.1) {
            for (double x = 1; std::abs(y - 25) > 3 && std::abs(y - 13) > 3 && x < 24; x += 2.1)
                spawn(DUMMY, "b", x, y);
        }
        step();
        EXPECT_NEAR(left->x, 11.9, 1e-12);
        EXPECT_NEAR(right->x, 12.7, 1e-12);
        EXPECT_EQ(giant->x, 12);
        EXPECT_GT(game().units.size(), isCrowded ? 100u : 0u);
    }
}

TEST_F(Combat, CollisionsComeOutTheSameHoweverManyUnitsStandFarAway)
{
    addKind(31, UnitTypeLibrary::WEAK, 1.5);
    // A few bodies, a few dozen, some dozens and over a thousand find their pairs in four different ways. The far
    // ones touch nobody and stand between the near ones in the list, so that those are split between words of 64
    // bodies.
    std::vector<std::vector<double>> outcomes;
    std::vector<double> starts;
    for (const int farAway : {0, 20, 60, 1100}) {
        start();
        RandomInstance random;
        random.seed = 11;
        std::vector<Ref<Unit>> near;
        for (int i = 0; i < 24; ++i) {
            for (int j = 0; i == 12 && j < farAway; ++j)
                spawn(DUMMY, "b", 100 + 3 * (j % 40), 100 + 3 * (j / 40));
            const Ref<Unit> unit = spawn(i % 5 == 0 ? 31 : DUMMY, i % 3 == 0 ? "a" : "b",
                                         random.getNumberBetween(10, 13), random.getNumberBetween(17, 20));
            unit->isHeavy = i % 4 == 0;
            near.push_back(unit);
        }
        if (farAway == 0) {
            for (const Ref<Unit>& unit : near)
                starts.insert(starts.end(), {unit->x, unit->y});
        }
        step(3);
        std::vector<double> outcome;
        for (const Ref<Unit>& unit : near)
            outcome.insert(outcome.end(), {unit->x, unit->y, unit->isNudged ? 1.0 : 0.0});
        outcomes.push_back(outcome);
    }
    for (std::size_t i = 1; i < outcomes.size(); ++i)
        EXPECT_EQ(outcomes[i], outcomes[0]) << i;
    // Crowded as they were, they have all been pushed, and the light allies of heavy ones have circled them.
    for (std::size_t i = 0; i < 24; ++i)
        EXPECT_FALSE(outcomes[0][3 * i] == starts[2 * i] && outcomes[0][3 * i + 1] == starts[2 * i + 1]) << i;
    EXPECT_GT(std::ranges::count(outcomes[0], 1.0), 0);
}

TEST_F(Combat, CrowdsOfOneWordArePushedAsEveryPairTriedInTurnPushesThem)
{
    // Crowds of 33 to 64 bodies: at the borders of the strips in which their pairs are sought, with bodies of no
    // size, of a hair's size and of sizes far beyond the field's, flying ones, far from the field or on no place at
    // all. Their places after a few steps, to the bit, are those that trying every pair in turn gives.
    const double radii[] = {0, 1e-300, 1.5, 1e3, 1e8, 0.5};
    for (std::size_t k = 0; k < std::size(radii); ++k)
        addKind(40 + static_cast<int>(k), UnitTypeLibrary::WEAK, radii[k]);
    Value(libs["unit"][libs["unit"].size() - 1]).set("isFlying", true);
    RandomInstance random;
    random.seed = 31;
    std::uint64_t digest = 0xcbf29ce484222325;
    const auto mix = [&](double value) {
        // Not a number is one value, whatever bits it came out with.
        digest = (digest ^ (std::isnan(value) ? 1 : std::bit_cast<std::uint64_t>(value))) * 0x100000001b3;
    };
    for (int crowd = 0; crowd < 240; ++crowd) {
        start();
        const int count = 33 + crowd % 32;
        const int pattern = crowd % 6;
        // Strips half a reach of two half-unit bodies wide, and their borders.
        const double strip = 0.5 * (1 + 1e-6) * std::sqrt(1 + 1e-9);
        UnitList units;
        for (int i = 0; i < count; ++i) {
            int kind = DUMMY;
            Dot at;
            if (pattern == 0) {
                at = Dot(4 + strip * (i % 16) + (i % 3 - 1) * 1e-12, 10 + strip * (i / 16) * 1.99999);
            } else if (pattern == 1) {
                kind = i % 9 == 0 ? 40 + static_cast<int>(random.getNumberBetween(0, 6)) : DUMMY;
                at = Dot(random.getNumberBetween(10, 14), random.getNumberBetween(15, 19));
            } else if (pattern == 2) {
                const double far = crowd % 4 == 0 ? 1e8 : -1e8;
                at = Dot(far + random.getNumberBetween(0, 4), random.getNumberBetween(-4, 0));
            } else if (pattern == 3) {
                at = Dot(random.getNumberBetween(-1, 3), random.getNumberBetween(-1, 3));
                if (i % 11 == 5)
                    at.x = i % 2 == 0 ? NaN : Infinity;
                if (i % 13 == 7)
                    at.y = -Infinity;
            } else if (pattern == 4) {
                kind = i % 2 == 0 ? 40 : 41;
                at = Dot(12 + (i % 4) * 1e-300, 20 + (i % 3) * 1e-300);
            } else {
                kind = i % 3 == 0 ? 45 : (i % 7 == 0 ? 42 : DUMMY);
                at = Dot(8 + (i % 8) * 0.99999 * (1 + crowd % 3) / 2, 12 + (i / 8) * 0.99999);
            }
            units.push_back(spawn(kind, i % 2 == 0 ? "a" : "b", at.x, at.y));
            units.back()->isHeavy = i % 5 == 0;
        }
        for (int s = 0; s < 3; ++s) {
            step();
            for (const Ref<Unit>& unit : units) {
                mix(unit->x);
                mix(unit->y);
            }
        }
    }
    // Worked out where every pair of such a crowd was tried in turn.
    EXPECT_EQ(digest, 0x7cf90d8f22a55fcaULL);
}

TEST_F(Combat, PairsThatOverlapByAHairInACrowdArePushedWhereverTheyStand)
{
    // Twenty pairs three apart from each other, each apart by a hair less than the sum of its radii: along x, along
    // y, aslant or the other way, at places that fall anywhere across the cells in which a crowd seeks its pairs.
    // Among a crowd far away, the same pairs are found in another way.
    const Dot ways[] = {{1, 0}, {0, 1}, {std::sqrt(0.5), std::sqrt(0.5)}, {-std::sqrt(0.5), std::sqrt(0.5)}};
    std::vector<std::vector<std::uint64_t>> outcomes;
    for (const int farAway : {0, 1100}) {
        start();
        std::vector<std::pair<Ref<Unit>, Ref<Unit>>> pairs;
        for (int i = 0; i < 20; ++i) {
            const Dot first(4 + 3 * (i % 6) + 0.0791 * i, 5 + 3 * (i / 6) + 0.0537 * i);
            const Dot second = first.add(ways[i % 4].multiply(0.99999));
            pairs.emplace_back(spawn(DUMMY, "a", first.x, first.y), spawn(DUMMY, "b", second.x, second.y));
        }
        for (int j = 0; j < farAway; ++j)
            spawn(DUMMY, "b", 100 + 3 * (j % 40), 100 + 3 * (j / 40));
        const std::vector<Dot> starts = [&] {
            std::vector<Dot> places;
            for (const auto& [first, second] : pairs)
                places.insert(places.end(), {Dot(*first), Dot(*second)});
            return places;
        }();
        step();
        std::vector<std::uint64_t> outcome;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const auto& [first, second] = pairs[i];
            EXPECT_NE(Dot(*first), starts[2 * i]) << i << " among " << farAway;
            EXPECT_NE(Dot(*second), starts[2 * i + 1]) << i << " among " << farAway;
            for (const Ref<Unit>& unit : {first, second})
                outcome.insert(outcome.end(),
                               {std::bit_cast<std::uint64_t>(unit->x), std::bit_cast<std::uint64_t>(unit->y)});
        }
        outcomes.push_back(outcome);
    }
    EXPECT_EQ(outcomes[1], outcomes[0]);
}

TEST_F(Combat, CollisionsComeOutTheSameWhenUnitsChangeTheirOrderAcrossAndTheirNumberBetweenSteps)
{
    constexpr int FLIER = 35;
    addKind(31, UnitTypeLibrary::WEAK, 1.5);
    addKind(FLIER, UnitTypeLibrary::WEAK, 0.5);
    Value(libs["unit"][libs["unit"].size() - 1]).set("isFlying", true);
    // A crowd alone, among a score of units, some dozens and over a thousand, which find their pairs in four
    // different ways. The others stand in the crowd's strip of x, too far apart in y to touch anyone, so that in the
    // order of x they lie among its units. Between steps the crowd is mirrored, which turns its order across
    // around, then one of its units leaves, and then two that fly come.
    std::vector<std::vector<std::uint64_t>> outcomes;
    for (const int others : {0, 20, 40, 1100}) {
        start();
        RandomInstance random;
        random.seed = 5;
        std::vector<Ref<Unit>> crowd;
        for (int i = 0; i < 30; ++i) {
            for (int j = 0; i == 15 && j < others; ++j)
                spawn(DUMMY, "b", 10 + 2.1 * (j % 2), 24 + 2.1 * (j / 2));
            const int kind = i % 7 == 0 ? FLIER : (i % 5 == 0 ? 31 : DUMMY);
            const Ref<Unit> unit =
                spawn(kind, i % 3 == 0 ? "a" : "b", random.getNumberBetween(10, 13), random.getNumberBetween(15, 19));
            unit->isHeavy = i % 4 == 0;
            unit->targetX = unit->x;
            crowd.push_back(unit);
        }
        step();
        for (const Ref<Unit>& unit : crowd)
            unit->x = 23 - unit->x;
        step();
        std::erase(game().units, crowd[3]);
        crowd.erase(crowd.begin() + 3);
        step();
        crowd.push_back(spawn(FLIER, "a", 11.5, 17));
        crowd.push_back(spawn(FLIER, "b", 11.8, 17.2));
        step(2);
        std::vector<std::uint64_t> outcome;
        for (const Ref<Unit>& unit : crowd) {
            outcome.insert(outcome.end(), {std::bit_cast<std::uint64_t>(unit->x), std::bit_cast<std::uint64_t>(unit->y),
                                           std::uint64_t{unit->isNudged}});
        }
        outcomes.push_back(outcome);
    }
    for (std::size_t i = 1; i < outcomes.size(); ++i)
        EXPECT_EQ(outcomes[i], outcomes[0]) << i;
}

TEST_F(Combat, AUnitWithoutAPlaceCollidesWithEveryUnitOfItsKindHoweverFar)
{
    constexpr int FLIER = 35;
    addKind(FLIER, UnitTypeLibrary::WEAK, 0.5);
    Value(libs["unit"][libs["unit"].size() - 1]).set("isFlying", true);
    // Its distances are not numbers, so no pair of it is passed over as too far; nor is its overlap, so each is a
    // collision. However many units there are, and so however their pairs are found.
    for (const int count : {20, 40, 70, 1100}) {
        start();
        std::vector<Ref<Unit>> grounded;
        for (int i = 0; i < count; ++i)
            grounded.push_back(spawn(DUMMY, "b", 1 + 2.5 * (i % 9), 1 + 2.5 * (i / 9)));
        const Ref<Unit> flier = spawn(FLIER, "a", 12, 20);
        std::swap(game().units[static_cast<std::size_t>(count / 2)], game().units.back());
        grounded[static_cast<std::size_t>(count / 3)]->x = NaN;
        step();
        EXPECT_EQ(std::ranges::count_if(grounded, [](const Ref<Unit>& unit) { return std::isnan(unit->x); }), count)
            << count;
        EXPECT_EQ(Dot(*flier), Dot(12, 20)) << count;
    }
}

TEST_F(Combat, APairThatBarelyOverlapsIsPushedWhateverTheRadiiOfTheUnitsAfterIt)
{
    constexpr int WIDE = 32;
    constexpr int NOT_A_NUMBER = 33;
    constexpr int NEGATIVE = 34;
    addKind(WIDE, UnitTypeLibrary::WEAK, 1);
    addKind(NOT_A_NUMBER, UnitTypeLibrary::WEAK, NaN);
    addKind(NEGATIVE, UnitTypeLibrary::WEAK, -0.25);
    struct Case {
        const char* name;
        /// Three kinds in the order of the list: a pair, and one that stands far from it.
        std::array<int, 3> kinds;
        double apart;
        bool isPushed;
    };
    // The pair stands apart by a little less than the sum of its radii, or by a little more.
    const Case cases[] = {
        {"a narrow unit before a wide one", {DUMMY, WIDE, DUMMY}, 1.4999, true},
        {"a wide unit before a narrow one", {WIDE, DUMMY, DUMMY}, 1.4999, true},
        {"a narrow pair before a wide unit", {DUMMY, DUMMY, WIDE}, 0.9999, true},
        {"a narrow pair just too far apart", {DUMMY, DUMMY, WIDE}, 1.0001, false},
        {"a pair before a unit of no radius", {DUMMY, WIDE, NOT_A_NUMBER}, 1.4999, true},
        // Its overlap is not a number either, so it collides with whatever stands within 2.
        {"a pair of which one has no radius", {DUMMY, NOT_A_NUMBER, DUMMY}, 1.9, true},
        {"a pair before one of a negative radius", {DUMMY, DUMMY, NEGATIVE}, 0.9999, true},
        {"a pair of which one has a negative radius", {NEGATIVE, WIDE, DUMMY}, 0.7499, true},
    };
    for (const Case& test : cases) {
        // Alone, and among a crowd far away, where the pairs are found in other ways.
        std::vector<std::vector<std::uint64_t>> outcomes;
        for (const int farAway : {0, 40, 1100}) {
            start();
            const Ref<Unit> first = spawn(test.kinds[0], "a", 8, 25);
            const Ref<Unit> second = spawn(test.kinds[1], "b", 8 + test.apart, 25);
            spawn(test.kinds[2], "a", 20, 5);
            for (int j = 0; j < farAway; ++j)
                spawn(DUMMY, "b", 100 + 3 * (j % 40), 100 + 3 * (j / 40));
            step();
            EXPECT_EQ(first->x != 8 && second->x != 8 + test.apart, test.isPushed) << test.name << " among " << farAway;
            outcomes.push_back({std::bit_cast<std::uint64_t>(first->x), std::bit_cast<std::uint64_t>(first->y),
                                std::bit_cast<std::uint64_t>(second->x), std::bit_cast<std::uint64_t>(second->y)});
        }
        EXPECT_EQ(outcomes[1], outcomes[0]) << test.name;
        EXPECT_EQ(outcomes[2], outcomes[0]) << test.name;
    }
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

TEST_F(Combat, EachCirclingAndEachPushInOneStepTakesItsOwnTurnOrDirection)
{
    start();
    struct Circling {
        Ref<Unit> heavy;
        Ref<Unit> light;
    };
    // Weightless heavy units, so that only the light ones move: each from above its heavy ally onto the circle of
    // radius 1 (the sum of the radii) around it, turned by its overlap (the circling speed is 1), one way for an even
    // id and the other for an odd one. Between them, a circling that goes nowhere and a pair of enemies side by side
    // that push each other apart.
    const auto circling = [&](double x, double apart, bool goesSomewhere) {
        const Circling pair{spawn(DUMMY, "a", x, 25), spawn(DUMMY, "a", x, 25 + apart)};
        pair.heavy->isHeavy = true;
        pair.heavy->collisionWeight = 0;
        pair.light->targetX = goesSomewhere ? x : NaN;
        return pair;
    };
    const Circling nowhere = circling(4, 0.6, false);
    const Circling first = circling(8, 0.5, true);
    const Ref<Unit> left = spawn(DUMMY, "a", 12, 25);
    const Ref<Unit> right = spawn(DUMMY, "b", 12.6, 25);
    const Circling second = circling(16, 0.7, true);
    step();

    EXPECT_EQ(Dot(*nowhere.light), Dot(4, 25.6));
    for (const auto& [pair, overlap] : {std::pair{first, 0.5}, std::pair{second, 0.3}}) {
        const double turn = std::fmod(pair.light->id, 2) == 0 ? -overlap : overlap;
        EXPECT_NEAR(pair.light->x, pair.heavy->x - std::sin(turn), 1e-12) << overlap;
        EXPECT_NEAR(pair.light->y, pair.heavy->y + std::cos(turn), 1e-12) << overlap;
        EXPECT_TRUE(pair.heavy->isNudged);
    }
    // Apart by 0.1 each, as without the circlings (0.5 × 0.4 / 2), along the line between them.
    EXPECT_NEAR(left->x, 11.9, 1e-12);
    EXPECT_NEAR(right->x, 12.7, 1e-12);
    EXPECT_NEAR(left->y, 25, 1e-12);
    EXPECT_NEAR(right->y, 25, 1e-12);
}

} // namespace
} // namespace mq::battle

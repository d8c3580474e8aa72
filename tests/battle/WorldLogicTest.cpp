#include "tests/battle/BattleFixture.h"

#include <fmt/format.h>

namespace mq::battle {
namespace {

using World = BattleFixture;

template <class Command, class... Args> Ref<BaseCommand> stamped(double id, double timeStamp, Args... args)
{
    const Ref<Command> command = create<Command>(args...);
    command->id = id;
    command->timeStamp = timeStamp;
    command->pid = "a";
    return command;
}

std::vector<double> idsOf(const auto& records)
{
    std::vector<double> ids;
    for (const auto& record : records)
        ids.push_back(record->id);
    return ids;
}

TEST_F(World, RefusesAStartStateWithoutAKnownFieldOrTwoPlayers)
{
    Value(startState["gameState"]).set("fieldId", 9);
    EXPECT_THAT([&] { start(); }, failsWith("Unknown field id=9"));
    Value(startState["gameState"]).set("fieldId", 1);
    startState.set("players", Value::array({"a"}));
    EXPECT_THAT([&] { start(); }, failsWith("two players"));
    startState.set("players", Value::array({"a", "c"}));
    EXPECT_THAT([&] { start(); }, failsWith("Unknown player id=c"));
}

TEST_F(World, ABufferedCommandWaitsUntilItsTimeHasPassed)
{
    start();
    world.advance(100, {stamped<CheatCommand>(0, 100, CheatCommand::NO_ZONE)});
    step(2);
    EXPECT_FALSE(game().noZone) << "world time equals the due time";
    step();
    EXPECT_TRUE(game().noZone);
    EXPECT_TRUE(game().commandQueue.empty());
}

TEST_F(World, TheQueueWalkSkipsAndDropsEntriesThatAreOutOfOrder)
{
    start();
    game().commandQueue = {stamped<TraceCommand>(1, -500), stamped<TraceCommand>(2, 900),
                           stamped<TraceCommand>(3, -500), stamped<TraceCommand>(4, 900)};
    step();
    EXPECT_THAT(idsOf(game().commandQueue), testing::ElementsAre(2, 3, 4));
    step();
    EXPECT_THAT(idsOf(game().commandQueue), testing::ElementsAre(4));
}

TEST_F(World, APauseStopsGameTimeButNotWorldTime)
{
    start();
    step(4);
    apply(create<TimeCommand>(1, 0.5, 1));
    step(3);
    EXPECT_EQ(world.state->timeStamp, 800);
    EXPECT_EQ(logic().gameTime(), 450);

    apply(create<TimeCommand>(-1, 1, 2));
    EXPECT_EQ(logic().gameTime(), 650);
}

TEST_F(World, AStateCommandReplacesTheGameButKeepsWorldTime)
{
    start();
    const Value earlier = world.state->toJSON();
    step(5);
    apply(create<StateCommand>(earlier));
    EXPECT_TRUE(game().isDisjoined);
    EXPECT_EQ(world.state->timeStamp, 600);
    EXPECT_EQ(logic().gameTime(), 100);
    EXPECT_EQ(towers("b").center, game().buildings[0]);
    step();
    EXPECT_FALSE(game().isDisjoined);
}

TEST_F(World, ACommandThatNamesWhatTheBattleLacksBreaksIt)
{
    const Value ability = parseJson(R"({"libId": 5})");
    const std::tuple<Ref<BaseCommand>, const char*, const char*> cases[] = {
        {create<UseCommand>(0, 0, 99), "a", "Player a doesn't have card 99"},
        {create<UseCommand>(0, 0, FIRST_CARD), "x", "Unknown player id=x"},
        {create<BotUseCommand>(0, 0, FIRST_CARD, "y"), "a", "Unknown player id=y"},
        {create<PlayerAbilityCommand>(ability, "z"), "a", "Unknown player id=z"},
        {create<PlayerAbilityCommand>(), "a", "no abilityState"},
    };
    for (const auto& [command, sender, error] : cases) {
        start();
        EXPECT_THAT([&] { apply(command, sender); }, failsWith(error));
    }
}

TEST_F(World, EqualScoresBringAnOvertimeThatTheFirstTowerDecides)
{
    start();
    game().timeLeft = 50;
    step();
    EXPECT_TRUE(game().timeAdded);
    EXPECT_EQ(game().timeLeft, 9950);
    EXPECT_FALSE(game().gameEnded);

    cheat(CheatCommand::KILL_UNIT, Value::array({towers("b").left->id}));
    EXPECT_TRUE(game().gameEnded);
    EXPECT_EQ(logic().getScore("a"), 1);
    EXPECT_EQ(logic().getScore("b"), 0);
}

TEST_F(World, AMainTowerTakesItsSideTowersAndEndsTheBattleInTheNextAdvance)
{
    start();
    cheat(CheatCommand::KILL_UNIT, Value::array({towers("b").center->id}));
    EXPECT_THAT(idsOf(game().buildings), testing::ElementsAre(2, 4, 6));
    EXPECT_FALSE(game().gameEnded);
    step();
    EXPECT_TRUE(game().gameEnded);
    EXPECT_EQ(logic().getScore("a"), 3);
}

TEST_F(World, EachTowerSlotHoldsTheFirstTowerOfItsSideAndOwnerWhateverChangesBetweenAdvances)
{
    start();
    game().buildings.clear();
    const double left = 2;
    const double right = logic().field.sizeX - 2;
    const auto tower = [&](int kind, const char* owner, double x) {
        const Ref<Unit> building = logic().libraries.unit->getUnit(kind);
        building->owner = owner;
        building->setTo(x, 10);
        logic().addBuiding(building);
        return building;
    };
    const int side = UnitLibrary::SIDE_TOWER;
    const int main = UnitLibrary::MAIN_TOWER;
    const Ref<Unit> list[] = {tower(side, "b", left),  tower(main, "a", 12),   tower(side, "a", left),
                              tower(side, "a", right), tower(main, "b", 12),   tower(side, "b", right),
                              tower(main, "a", 12),    tower(side, "a", left), tower(HUT, "a", left)};
    const auto expectSlots = [&](const char* owner, const Ref<Unit>& leftOne, const Ref<Unit>& rightOne,
                                 const Ref<Unit>& centre, const char* after) {
        const TowerSlots& slots = towers(owner);
        EXPECT_EQ(slots.left, leftOne) << owner << "'s left, " << after;
        EXPECT_EQ(slots.right, rightOne) << owner << "'s right, " << after;
        EXPECT_EQ(slots.center, centre) << owner << "'s centre, " << after;
    };
    step();
    expectSlots("a", list[2], list[3], list[1], "at first");
    expectSlots("b", list[0], list[5], list[4], "at first");

    // Changed in place: the list keeps its ids, so only the towers are looked for again.
    list[1]->owner = "b";
    step();
    expectSlots("a", list[2], list[3], list[6], "after a change of owner");
    expectSlots("b", list[0], list[5], list[1], "after a change of owner");

    list[2]->x = right;
    list[0]->libId = HUT;
    step();
    expectSlots("a", list[7], list[2], list[6], "after a move and a change of kind");
    expectSlots("b", nullptr, list[5], list[1], "after a move and a change of kind");
}

TEST_F(World, CheatsScaleHealthAndIgnoreUnusableParameters)
{
    start();
    const Ref<Unit> unit = spawn(DUMMY, "a", 12, 25);
    unit->virtualHealth = 70;
    cheat(CheatCommand::HP_TENFOLD_UP);
    EXPECT_EQ(unit->health, 1000);
    EXPECT_EQ(unit->virtualHealth, 970);
    cheat(CheatCommand::HP_TENFOLD_DOWN);
    EXPECT_EQ(unit->health, 100);
    EXPECT_EQ(unit->virtualHealth, 70);

    cheat(CheatCommand::KILL_UNIT);
    cheat(CheatCommand::MOVE_UNIT, Value::array({unit->id, 5}));
    cheat(CheatCommand::PUSH_UNKNOWN_CMD);
    EXPECT_EQ(Dot(*unit), Dot(12, 25));

    cheat(CheatCommand::KILL_UNITS);
    EXPECT_TRUE(game().units.empty());
    EXPECT_EQ(game().buildings.size(), 6u);
}

TEST_F(World, TheObstacleAtAPointIsTheFirstThatHoldsItBordersIncluded)
{
    start();
    const DerivedFieldData& field = logic().field;
    const auto at = [&](double x, double y) -> std::ptrdiff_t {
        const Obstacle* found = field.findObstacle({x, y});
        return found ? found - field.obstacles.data() : -1;
    };
    // The arena's first three blocks line its top, from y 0 to 3 or 4; its west wall, the fourth, runs from 4 to 34;
    // the river's middle, the eighth, from 17.6 to 20.4; the bottom's blocks, the ninth to eleventh, reach y 38.
    EXPECT_EQ(at(1, 0), 0);
    EXPECT_EQ(at(2, 4), 0);
    EXPECT_EQ(at(2, 4.5), 3);
    EXPECT_EQ(at(2, 34), 3);
    EXPECT_EQ(at(2, 34.5), 8);
    EXPECT_EQ(at(12, 17.6), 7);
    EXPECT_EQ(at(12, 20.4), 7);
    EXPECT_EQ(at(12, 38), 9);
    for (const Dot& outside : {Dot(12, 20.5), Dot(12, 38.01), Dot(12, 1e9), Dot(-5, -5), Dot(12, NaN)})
        EXPECT_EQ(at(outside.x, outside.y), -1) << outside.toString();
}

TEST_F(World, TheObstacleAtAnyPointIsTheFirstOfTheListThatHoldsIt)
{
    // The arena, with a building of its own whose square stands on a tower's; a field too large for a cell a unit,
    // with buildings across the borders of its wider cells and at its far corner, and a building that takes up whole
    // cells and part of others; and a small field whose walls reach far beyond its edges, into the cells at its ends,
    // with two buildings in one cell. A copy, as the layouts are shared.
    Value layouts = parseJson(toJson(libs["field"]));
    Value smallField = parseJson(toJson(layouts[1]));
    smallField.set("id", 3);
    smallField.set("sizeX", 10);
    smallField.set("sizeY", 10);
    smallField.set("obstacles", parseJson(R"([{"x": 9.2, "y": 2, "fx": 40, "fy": 6},
        {"x": 2, "y": 9.5, "fx": 6, "fy": 60}, {"x": -30, "y": -30, "fx": 1.5, "fy": 1.5}])"));
    layouts.push(smallField);
    libs.set("field", layouts);
    const std::pair<int, std::vector<std::pair<int, Dot>>> fields[] = {
        {1, {{HUT, {6.5, 9.5}}}},
        {2, {{FORTRESS, {20, 20}}, {HUT, {15.8, 15.9}}, {HUT, {500.3, 700.7}}, {HUT, {999, 999.5}}, {HUT, {31.7, 3}}}},
        {3, {{HUT, {5, 5}}, {HUT, {5.2, 5.1}}, {HUT, {9.6, 3}}}}};
    for (const auto& [fieldId, huts] : fields) {
        Value(startState["gameState"]).set("fieldId", fieldId);
        start();
        const DerivedFieldData& field = logic().field;
        const auto firstHolding = [&](const Dot& point) -> const Obstacle* {
            for (const Obstacle& obstacle : field.obstacles) {
                if (obstacle.polygon.contains(point))
                    return &obstacle;
            }
            return nullptr;
        };
        // Each border of each obstacle, a hair either side of it and every half unit around it, against those of
        // every other, and what lies past the field's edges.
        const auto checkEveryPoint = [&](const std::string& when) {
            std::vector<double> xs{-1e300, -Infinity, Infinity, 1e300, -2, field.sizeX + 2};
            std::vector<double> ys = xs;
            const auto around = [](std::vector<double>& line, double low, double high) {
                line.insert(line.end(), {low, high, std::nextafter(low, -Infinity), std::nextafter(high, Infinity)});
                for (double at = std::floor(low) - 1; at <= high + 1; at += 0.5)
                    line.push_back(at);
            };
            for (const Obstacle& obstacle : field.obstacles) {
                around(xs, obstacle.polygon.minX, obstacle.polygon.maxX);
                around(ys, obstacle.polygon.minY, obstacle.polygon.maxY);
            }
            int held = 0;
            for (const double y : ys) {
                for (const double x : xs) {
                    const Obstacle* expected = firstHolding({x, y});
                    held += expected != nullptr;
                    ASSERT_EQ(field.findObstacle({x, y}), expected)
                        << "field " << fieldId << " " << when << " at " << x << ", " << y;
                }
            }
            EXPECT_GT(held, 300) << fieldId << " " << when;
            // After the layout's, one square a building, around it.
            const std::size_t layoutCount = field.fieldLibItem->obstacles.size();
            ASSERT_EQ(field.obstacles.size(), layoutCount + game().buildings.size()) << when;
            for (std::size_t i = 0; i < game().buildings.size(); ++i) {
                const Dot& middle = field.obstacles[layoutCount + i].polygon.center;
                EXPECT_NEAR(middle.x, game().buildings[i]->x, 1e-9) << when << " " << i;
                EXPECT_NEAR(middle.y, game().buildings[i]->y, 1e-9) << when << " " << i;
            }
        };
        // Each building in a step of its own, so that each is added to cells that earlier ones grew; then the first
        // taken away, which moves all the others' squares up the list; then the state replaced by a copy of itself,
        // which rebuilds with every square where it was; then the first put back at the end.
        std::vector<Ref<Unit>> placed;
        for (const auto& [kind, place] : huts) {
            const Ref<Unit> hut = logic().libraries.unit->getUnit(kind);
            hut->owner = "a";
            hut->setTo(place);
            logic().addBuiding(hut);
            placed.push_back(hut);
            step();
            checkEveryPoint(fmt::format("with {} buildings", placed.size()));
        }
        std::erase(game().buildings, placed[0]);
        step();
        checkEveryPoint("without the first");
        world.state = world.state->snapshot();
        step();
        checkEveryPoint("in a copy");
        logic().addBuiding(placed[0]);
        step();
        checkEveryPoint("with the first last");
    }
}

TEST_F(World, TheNavigationRectangleAtAPointIsTheFirstThatHoldsItBordersIncluded)
{
    // The arena, the large test field, and a small field whose rectangles have borders inside its cells, overlap,
    // hide one behind another and reach past its edges. A copy, as the layouts are shared.
    Value layouts = parseJson(toJson(libs["field"]));
    Value smallField = parseJson(toJson(layouts[1]));
    smallField.set("id", 3);
    smallField.set("sizeX", 10);
    smallField.set("sizeY", 10);
    smallField.set("navRects", parseJson(R"([{"id": 1, "x": 2.5, "y": 2.5, "fx": 7, "fy": 7.25, "links": [2]},
        {"id": 2, "x": 0, "y": 0, "fx": 10, "fy": 10, "links": [1]}, {"id": 3, "x": 4, "y": 4, "fx": 5, "fy": 5, "links": []},
        {"id": 4, "x": -5, "y": -50, "fx": 20, "fy": 3, "links": []}])"));
    layouts.push(smallField);
    libs.set("field", layouts);
    for (const int fieldId : {1, 2, 3}) {
        Value(startState["gameState"]).set("fieldId", fieldId);
        start();
        const DerivedFieldData& field = logic().field;
        const std::vector<NavRect>& rects = field.fieldLibItem->navRects;
        const auto at = [&](double x, double y) -> std::ptrdiff_t {
            const NavRect* found = field.navRectByDot({x, y});
            return found ? found - rects.data() : -1;
        };
        // Each border, a hair either side of it and every half unit across the field and past its edges.
        std::vector<double> lines{-Infinity, Infinity, NaN, -1e300, 1e300};
        for (double line = -1001; line <= 1001; line += line < -30 || line > 60 ? 250 : 0.5)
            lines.push_back(line);
        for (const NavRect& rect : rects) {
            for (const double border : {rect.minX, rect.maxX, rect.minY, rect.maxY})
                lines.insert(lines.end(),
                             {border, std::nextafter(border, -Infinity), std::nextafter(border, Infinity)});
        }
        int held = 0;
        for (const double y : lines) {
            for (const double x : lines) {
                std::ptrdiff_t expected = -1;
                for (std::size_t i = 0; i < rects.size() && expected < 0; ++i) {
                    if (rects[i].minX <= x && x <= rects[i].maxX && rects[i].minY <= y && y <= rects[i].maxY)
                        expected = static_cast<std::ptrdiff_t>(i);
                }
                held += expected >= 0;
                ASSERT_EQ(at(x, y), expected) << "field " << fieldId << " at " << x << ", " << y;
            }
        }
        EXPECT_GT(held, 1000) << fieldId;
    }
    // The end of a bridge at y 18 belongs to the top half, listed before the bridge; the one at y 20 to the bridge,
    // listed before the bottom half.
    Value(startState["gameState"]).set("fieldId", 1);
    start();
    const NavRect* first = logic().field.fieldLibItem->navRects.data();
    EXPECT_EQ(logic().field.navRectByDot({6.5, 18}), first);
    EXPECT_EQ(logic().field.navRectByDot({6.5, 19}), first + 1);
    EXPECT_EQ(logic().field.navRectByDot({6.5, 20}), first + 1);
    EXPECT_EQ(logic().field.navRectByDot({17.5, 20}), first + 2);
    EXPECT_EQ(logic().field.navRectByDot({12, 20}), first + 3);
    EXPECT_EQ(logic().field.navRectByDot({12, 19}), nullptr);
}

TEST_F(World, ATowerSlotHoldsTheFirstTowerOfItsOwnerKindAndHalfAsOfTheLastValidation)
{
    start();
    const auto addTower = [&](int kind, const std::string& owner, double x, double y) {
        const Ref<Unit> tower = logic().libraries.unit->getUnit(kind);
        tower->owner = owner;
        tower->setTo(x, y);
        tower->setStrength(1, 100);
        logic().addBuiding(tower);
        return tower;
    };
    // The arena's: a's main tower 2, its side towers 4 on the right and 6 on the left; b's 1, 5 and 3.
    const Ref<Unit> secondLeft = addTower(UnitLibrary::SIDE_TOWER, "a", 3, 30);
    const Ref<Unit> secondMain = addTower(UnitLibrary::MAIN_TOWER, "a", 20, 31);
    const Ref<Unit> bOnTheLeft = addTower(UnitLibrary::SIDE_TOWER, "b", 2, 8);
    step();
    const auto idsOfSlots = [&](const std::string& owner) {
        const TowerSlots& slots = towers(owner);
        return std::vector<double>{slots.left ? slots.left->id : -1, slots.right ? slots.right->id : -1,
                                   slots.center ? slots.center->id : -1};
    };
    EXPECT_THAT(idsOfSlots("a"), testing::ElementsAre(6, 4, 2));
    EXPECT_THAT(idsOfSlots("b"), testing::ElementsAre(3, 5, 1));

    // Each cheat is an advance of its own, whose validation comes before the cheat.
    cheat(CheatCommand::KILL_UNIT, Value::array({6}));
    cheat(CheatCommand::MOVE_UNIT, Value::array({4, 5, 30}));
    EXPECT_THAT(idsOfSlots("a"), testing::ElementsAre(secondLeft->id, 4, 2)) << "the move is not seen yet";
    step();
    EXPECT_THAT(idsOfSlots("a"), testing::ElementsAre(4, -1, 2)) << "the moved tower stands first in the list";
    EXPECT_THAT(idsOfSlots("b"), testing::ElementsAre(3, 5, 1));

    cheat(CheatCommand::MOVE_UNIT, Value::array({4, 18, 30}));
    cheat(CheatCommand::KILL_UNIT, Value::array({2}));
    EXPECT_THAT(idsOfSlots("a"), testing::ElementsAre(secondLeft->id, 4, 2));
    cheat(CheatCommand::KILL_UNIT, Value::array({3}));
    step();
    EXPECT_THAT(idsOfSlots("a"), testing::ElementsAre(-1, -1, secondMain->id))
        << "the fallen main tower took its side towers with it";
    EXPECT_THAT(idsOfSlots("b"), testing::ElementsAre(bOnTheLeft->id, 5, 1));
    EXPECT_FALSE(game().gameEnded);
}

TEST_F(World, AMovedBuildingBlocksItsNewPlaceFromTheNextValidation)
{
    start();
    cheat(CheatCommand::MOVE_UNIT, Value::array({towers("a").left->id, 12, 24}));
    EXPECT_FALSE(logic().field.findObstacle({12, 24}));
    step();
    EXPECT_TRUE(logic().field.findObstacle({12, 24}));
}

TEST_F(World, AWrappedEmoteArrivesUnderTheWrappersIdAndSender)
{
    start();
    world.state->lastInput = 6;
    apply(CheatCommand::wrap(SmileCommand(2, true)), "b");
    const SmileCommand& smile = game().clientLogger.smiles.at(0);
    EXPECT_EQ(smile.emoji(), 2);
    EXPECT_EQ(smile.id, 7);
    EXPECT_EQ(smile.pid, "b");
}

} // namespace
} // namespace mq::battle

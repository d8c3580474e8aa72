/*
 * Loads the unit, balance and field libraries from JSON and checks defaults, lookups, written
 * output and the errors for bad data; level scaling is checked on plain numbers. Loaded units
 * become the current UnitLibrary instance, and the field defaults are shared too, so a test that
 * overrides them has to restore them.
 */
#include "game/logicServer/lib/AbilityLibItems.h"
#include "tests/battle/BattleFixture.h"

namespace mq::battle {
namespace {

Ref<UnitLibrary> loadUnits(const std::string& text)
{
    const Ref<UnitLibrary> library = create<UnitLibrary>();
    library->loadData(parseJson(text));
    return library;
}

TEST(UnitLibrary, LoadsKindsWithTheirDefaultsAndWritesThemBack)
{
    const Ref<UnitLibrary> units = loadUnits(R"([
        {"id": 7, "health": 1},
        {"id": 7, "health": 2, "type": 5, "dsEffectSize": 0, "firePoint": {"dx": null, "dy": 3}, "glow": true,
         "abilities": [{"id": 4, "data": {"scaling": 0, "agroTypes": {"weak": "2", "avarage": "x", "strong": true}}}]},
        {"id": 70000, "health": 3, "firePoint": {"dx": 1, "dy": 2, "radius": 5}}])");
    EXPECT_EQ(UnitLibrary::instance(), units.get());
    // Both entries with id 7 stay in the list, but a lookup finds the later one, with health 2.
    EXPECT_EQ(units->list().size(), 3u);

    const UnitLibItem& kind = units->require(7);
    EXPECT_EQ(kind.health, 2);
    EXPECT_TRUE(kind.isBuildingOrTower);
    // A zero counts as not given here, so the default 1 is used; the ability's scaling below
    // follows the same rule.
    EXPECT_EQ(kind.dsEffectSize, 1);
    // A null dx discards the whole fire point, so the given dy of 3 is lost as well.
    EXPECT_EQ(kind.firePoint.dy, 0);
    EXPECT_TRUE(kind.data["glow"].truthy());
    EXPECT_EQ(kind.ability<StunAbilityLibItem>()->scaling, 1);
    // The text "2" is read as a number, "x" becomes 0 and true becomes 1.
    EXPECT_THAT(kind.ability<StunAbilityLibItem>()->agroTypes.values, testing::ElementsAre(0, 2, 0, 1, 0, 0, 0, 0));
    EXPECT_FALSE(units->getAbility(7, AbilityFactory::ATTACK));
    // The ability's id is also written into its data, where the input did not have it.
    EXPECT_EQ(units->toJSON()[1]["abilities"][0]["data"]["id"], Value(4));

    // The direction (6, 8) has length 10; cut to the radius 5 it is (3, 4), and the offset (1, 2)
    // makes it (4, 6).
    EXPECT_EQ(units->require(70000).firePoint.getPoint(6, 8), (Point{4, 6}));
}

TEST(UnitLibrary, NamesWhatIsUnknown)
{
    EXPECT_THAT([] { loadUnits(R"([{"abilities": [{"id": 12, "data": {}}]}])"); }, failsWith("Unknown ability id=12"));
    // A known id without data is reported just like an unknown one, while an unfamiliar key inside
    // the data is named in the error.
    EXPECT_THAT([] { loadUnits(R"([{"abilities": [{"id": 3}]}])"); }, failsWith("Unknown ability id=3"));
    EXPECT_THAT([] { loadUnits(R"([{"abilities": [{"id": 3, "data": {"colour": 1}}]}])"); }, failsWith("colour"));

    const Ref<UnitLibrary> units = loadUnits(R"([{"id": 7}])");
    for (const double id : {8.0, 7.5, -1.0, 1e12, NaN}) {
        EXPECT_FALSE(units->getItem(id));
        EXPECT_THAT([&] { units->getUnit(id); }, failsWith("Unknown unit id=" + numberToString(id)));
    }
    // Ids that cut or wrap to the whole number 7, or end in its bits, are still not 7.
    for (const double id : {7.5, 6.75, 7.0 + 4294967296.0, 7.0 - 4294967296.0, 7.0 + 1024, 7.0 - 1024, 7.0 + 0x1p52}) {
        EXPECT_FALSE(units->getItem(id));
        EXPECT_THAT([&] { units->require(id); }, failsWith("Unknown unit id=" + numberToString(id)));
    }
    EXPECT_EQ(units->require(7.0).id, 7);

    // 1031 is 7 + 1024, so the two ids share their low ten bits and must still be kept apart.
    // Negative zero equals 0 and finds it.
    const Ref<UnitLibrary> far = loadUnits(R"([{"id": 7}, {"id": 1031}, {"id": 0}])");
    EXPECT_EQ(far->require(1031).id, 1031);
    EXPECT_EQ(far->require(7).id, 7);
    EXPECT_EQ(far->require(-0.0).id, 0);
}

TEST(BalanceLibrary, KeepsOnlyTheClientBranch)
{
    BalanceLibrary balance;
    balance.loadData(parseJson(R"({"server": 1, "client": {"pveEnergy": {"max": 12.9, "recovery": 60}}})"));
    // The limit is cut to a whole number for use, but toJSON() gives back the 12.9 that was
    // loaded.
    EXPECT_EQ(balance.energyMax, 12);
    EXPECT_EQ(balance.oneEnergyRecoveryTime, 60);
    // A value missing from the data reads as NaN, not 0.
    EXPECT_TRUE(std::isnan(balance.stepSize));
    EXPECT_EQ(balance.toJSON(), parseJson(R"({"client": {"pveEnergy": {"max": 12.9, "recovery": 60}}})"));
}

TEST(LevelScaling, CutsTowardZero)
{
    EXPECT_EQ(GameLogic::getStatAtLevel(99.9, 1, 1.1), 99);
    EXPECT_EQ(GameLogic::getStatAtLevel(-5.7, 1, 1.1), -5);
    EXPECT_EQ(GameLogic::getStatAtLevel(100, 3, 1.1), 121);
    // Level 1 leaves the stat unscaled and each further level multiplies by 1.1: 250 * 1.1^4 =
    // 366.025, cut to 366.
    EXPECT_EQ(GameLogic::getStatAtLevel(250, 5, 1.1), 366);
    EXPECT_EQ(GameLogic::getStatAtLevel(NaN, 5, 1.1), 0);
}

TEST(FieldLibrary, CarriesTheArenaAndTheTestField)
{
    const Ref<FieldLibItem> arena = FieldLibrary::defaultField();
    EXPECT_EQ(arena->obstacles.size(), 11u);
    EXPECT_EQ(arena->waypoints.size(), 12u);
    EXPECT_EQ(arena->metPoints.size(), 23u);
    EXPECT_EQ(arena->playerZones[1].size(), 3u);
    EXPECT_THAT(arena->navRects.at(1).links, testing::ElementsAre(0, 3));
    EXPECT_EQ(arena->player0BadZoneCoordinates.at(1).at(10), Dot(12, 14.5));
    EXPECT_EQ(FieldLibrary::testField()->sizeX, 1000);
}

TEST(FieldLibrary, AReplaysLayoutsAreTheDefaultsOnlyWhileItPlays)
{
    const Value layouts = FieldLibrary::embeddedData();
    Value(layouts[0]).set("sizeX", 50);
    const Ref<FieldLibrary> replays = create<FieldLibrary>();
    replays->loadData(layouts);
    // Loading a library does not touch the defaults; only overrideDefaults() does.
    EXPECT_EQ(FieldLibrary::defaultField()->sizeX, 24);

    FieldLibrary::overrideDefaults(replays);
    EXPECT_EQ(FieldLibrary::defaultField()->sizeX, 50);
    // Without this, later tests in the same process would get the field of size 50.
    FieldLibrary::restoreDefaults();
    EXPECT_EQ(FieldLibrary::defaultField()->sizeX, 24);
}

TEST(FieldLibrary, RejectsLayoutsThatNoBattleCouldUse)
{
    // Each case spoils one key: a zone for player 2, a path without points, an obstacle of no
    // width (x equals fx), and no list at all.
    const std::pair<const char*, const char*> cases[] = {
        {"zones", R"([{"x": 0, "y": 0, "fx": 1, "fy": 1, "player": 2}])"},
        {"waypoints", R"([{"points": []}])"},
        {"obstacles", R"([{"x": 1, "y": 0, "fx": 1, "fy": 1}])"},
        {"navRects", "null"},
    };
    for (const auto& [key, value] : cases) {
        // The layouts are fetched again for each case, so that the spoiled key is the only reason
        // to reject them.
        const Value layouts = FieldLibrary::embeddedData();
        Value(layouts[0]).set(key, parseJson(value));
        EXPECT_THAT([&] { FieldLibrary().loadData(layouts); }, failsWith("Bad field layout")) << key;
    }
}

} // namespace
} // namespace mq::battle

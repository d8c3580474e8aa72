/*
 * Loads game-data libraries from small JSON tables and checks what their records turn into.
 * loaded() creates a library and feeds it one table, while variantsOf() builds that table from a
 * real record when a library needs more fields than the test cares about. Libraries also share
 * state: instance() holds the first one created, sounds depend on the loaded file records, and
 * fetched content comes through LibraryLinks::content, so these have to be in place before a
 * lookup runs.
 */
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ChestLibrary.h"
#include "game/lib/ControlLibrary.h"
#include "game/lib/FileLibrary.h"
#include "game/lib/LevelLibrary.h"
#include "game/lib/LibraryList.h"
#include "game/lib/MarketLibrary.h"
#include "game/lib/NewsLibrary.h"
#include "game/lib/PVEArenaLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "game/lib/SoundLibrary.h"
#include "game/lib/TutorialLibrary.h"
#include "game/screens/ScreenKind.h"
#include "platform/codec/Zip.h"
#include "platform/core/Json.h"
#include "tests/support/Logged.h"
#include "tests/support/game/GameData.h"

#include <gmock/gmock.h>

namespace mq::game {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

template <class Library> Ref<Library> loaded(const Value& data)
{
    auto library = create<Library>("test");
    library->load(DataProxy(data));
    return library;
}

template <class Library> Ref<Library> loaded(const char* json)
{
    return loaded<Library>(parseJson(json));
}

/// The first record of one of the game's libraries, once for each set of changed keys.
Value variantsOf(const char* library, const char* changes)
{
    const Value model = test::gameData()[library][0];
    const Value changeList = parseJson(changes);
    Value records = Value::array();
    for (const Value& change : changeList.items()) {
        // A copied Value still refers to the same object, so without clone() the changes would all
        // land in the one model record.
        Value record = model.clone();
        // A changed key is replaced whole, not merged with the model's value. A null in the
        // changes becomes a default-constructed Value, which is how the boss test blanks botPrice.
        for (const auto& [key, value] : change.members())
            record.set(key, value.isNull() ? Value() : value);
        records.push(record);
    }
    return records;
}

template <class List> std::vector<int> idsOf(const List& items)
{
    std::vector<int> ids;
    for (const auto& item : items)
        ids.push_back(item->id);
    return ids;
}

TEST(Libraries, TheFirstOneCreatedIsTheInstanceAndALoadReplacesEverything)
{
    // Built on the stack rather than with create(), it does not become the instance although it
    // comes first.
    NewsLibrary heldByValue("news");
    const auto first = loaded<NewsLibrary>(R"([{"id":1,"title":"old"}, {"id":2}, {"id":1,"title":"new"}])");
    create<NewsLibrary>("news");
    EXPECT_EQ(NewsLibrary::instance(), first);
    // Id 1 occurs twice: the lookup gives the later record, while the list keeps both in input
    // order.
    EXPECT_EQ(first->getItem(1)->title, "new");
    EXPECT_THAT(idsOf(first->list()), ElementsAre(1, 2, 1));

    first->load(DataProxy(parseJson(R"([{"id":3}])")));
    EXPECT_FALSE(first->getItem(1));
    EXPECT_THAT(idsOf(first->list()), ElementsAre(3));
}

TEST(Libraries, TheListHasTheFieldsAtOnceAndSkipsWhatTheAnswerLacks)
{
    LibraryList list;
    EXPECT_EQ(list.getFilterForMainRequest().size(), 21u);
    // The battle field has its two entries before any load, so it is left out of the request.
    EXPECT_FALSE(list.getFilterForMainRequest().has("field"));
    EXPECT_EQ(liveBattleLibs().field->list().size(), 2u);

    list.load(
        DataProxy(parseJson(R"({"level":[{"xp":50},{"xp":0},{"xp":20}], "balance":{"client":{"stepSize":70}}})")));
    // A null counts as absent: the levels from the first answer must survive this second load.
    list.load(DataProxy(parseJson(R"({"level":null})")));
    EXPECT_THAT(LevelLibrary::instance()->levels(), ElementsAre(0, 0, 20, 50));
    EXPECT_EQ(BalanceAdaptedLibrary::instance()->stepSize, 70);
    EXPECT_FALSE(AssetLibrary::instance()->isLoaded());
}

TEST(Libraries, ControlValuesAreConvertedToTheClientsUnits)
{
    const Value data = test::gameData()["control"];
    Value client = data["client"];
    // A Value is a handle to shared data, so setting a key on this temporary, or on client,
    // changes data itself, and a later loaded(data) sees it.
    Value(client["clan"]).set("cardAskInterval", 60);
    Value(client["settings"]).set("screenAnimationSpeedCoef", 2);
    client.set("tutorial", parseJson(R"({"show":true})"));
    client.set("searchingTime", Value::array({10, 20, 40, 50}));
    client.set("unlockLevels", parseJson(R"({"Market":2,"Clan":5,"Cards":7})"));

    const auto control = loaded<ControlLibrary>(data);
    EXPECT_EQ(control->cardAskInterval, 3'600'000);
    // The stored coefficient is a speed and the result its reciprocal: 2 becomes 1 / 2 = 0.5.
    EXPECT_EQ(control->screenAnimationSpeedCoef, 0.5);
    EXPECT_EQ(control->tutorialManaRegenCoef, 1.3);
    // Four entries split the 24 hours into spans of six: hour 11 falls in span 1 (20), hour 12 in
    // span 2 (40).
    for (const auto& [hour, seconds] : {std::pair{0, 10}, {11, 20}, {12, 40}, {23, 50}})
        EXPECT_EQ(control->searchTimeAt(hour), seconds);
    EXPECT_EQ(control->clanUnlockLevel(), 5);
    EXPECT_EQ(control->canUnlockMarket(), 2);
    EXPECT_EQ(control->unlockLevel(nameOf(ScreenKind::PVE)), 0);
    EXPECT_EQ(control->unlockLevel(nameOf(ScreenKind::Cards)), 0);

    client.set("searchingTime", Value::array());
    EXPECT_EQ(loaded<ControlLibrary>(data)->searchTimeAt(12), 30);
    // Transitions hold the stage until they end, so a speed that gives them no length is the normal one.
    Value settings = client["settings"];
    // 1 / 0 is infinite, 1 / -2 is negative, and 1 / 1e-320 exceeds the largest double and becomes
    // infinite, so testing for zero alone would not be enough.
    for (const Value& unusable : {Value(0), Value(-2), Value(nullptr), Value(1e-320)}) {
        settings.set("screenAnimationSpeedCoef", unusable);
        EXPECT_EQ(loaded<ControlLibrary>(data)->screenAnimationSpeedCoef, 1) << unusable.toNumber();
    }
    settings.remove("screenAnimationSpeedCoef");
    EXPECT_EQ(loaded<ControlLibrary>(data)->screenAnimationSpeedCoef, 1);
    // This field has no fallback: without it the load throws, and the message names the key.
    client.remove("helpEmail");
    EXPECT_THAT([&] { loaded<ControlLibrary>(data); }, ThrowsMessage<Error>(testing::HasSubstr("helpEmail")));
}

TEST(Libraries, AssetAddressesGoByColourPlatformAndQuality)
{
    const auto assets = loaded<AssetLibrary>(R"([{"id":1,"name":"a","data":[]}, {"id":2,"name":"a","data":[
        {"color":"green","files":[]},
        {"color":"red","files":[{"platform":"tv","files":{}}, {"platform":"ios","files":{"hd":"h"}},
                                {"platform":"and","files":{"hd":"H","sd":"S"}}]}]}])");
    const auto item = assets->getItemByName("a");
    EXPECT_EQ(item->id, 2);
    EXPECT_THAT(item->colors, ElementsAre("red"));
    EXPECT_EQ(item->getUrl("red", "and", "sd"), "S");
    EXPECT_EQ(item->getUrl("red", "ios", "hd"), "h");
    // A missing quality gives nothing; the hd address is not used in its place.
    EXPECT_EQ(item->getUrl("red", "ios", "sd"), std::nullopt);
    EXPECT_EQ(item->getUrl("blue", "and", "sd"), std::nullopt);
}

TEST(Libraries, ASoundComesFromItsFetchedArchive)
{
    struct Content : ILoadedContent {
        Ref<const codec::ZipArchive> getArchive(const std::string& url) const override
        {
            return url == "ui.zip" ? create<codec::ZipArchive>(codec::writeZip({{"tap", {1, 2}}})) : nullptr;
        }
        Ref<gpu::Texture> getTexture(const std::string&, const std::string&) const override { return nullptr; }
    };
    const auto content = create<Content>();
    LibraryLinks::content = content;
    loaded<FileLibrary>(R"([{"id":1,"name":"ui","file":"ui.zip"}, {"id":2,"name":"late","file":"late.zip"}])");
    const auto sounds = loaded<SoundLibrary>(R"([{"id":1,"file":1,"name":"tap"}, {"id":2,"file":2,"name":"tap"},
        {"id":3,"file":9,"name":"tap"}, {"id":4,"file":1,"name":"gone"}])");

    EXPECT_THAT(sounds->getItem(1)->getSoundBA(), ElementsAre(1, 2));
    // Three ways to have no sound: the archive of 2 is not fetched, 3 names a file id that does
    // not exist, and the archive of 4 has no entry called gone. Only the last one is logged.
    for (const int id : {2, 3, 4})
        EXPECT_TRUE(sounds->getItem(id)->getSoundBA().empty());
    const auto warnings = test::loggedNotes("Звук");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0]->text(), "Звук с именем gone в архиве с идентификатором 1 не найден");
}

TEST(Libraries, TutorialStepsAreFoundByOrder)
{
    const auto tutorial = loaded<TutorialLibrary>(R"([{"id":7,"order":2,"bot":{"active":false,"deck":3}},
        {"id":8,"order":2,"bot":{"active":false}}, {"id":9,"order":1,"bot":{"active":true,"cardInterval":3,"level":2,
         "zone":[{"x":1.5,"y":4}],"deck":[{"cardId":5,"level":6}]}}])");
    // Items 7 and 8 share the highest order, 2, and the first in the list is taken.
    EXPECT_EQ(tutorial->maxStepItem()->id, 7);
    // An inactive bot gives no botStruct, and its deck may even be a number (3) without failing
    // the load.
    EXPECT_FALSE(tutorial->getItemByStep(2)->botStruct);
    const auto bot = tutorial->getItemByStep(1)->botStruct;
    EXPECT_EQ(bot->cardInterval, 3000);
    EXPECT_THAT(bot->points, ElementsAre(Point{1.5, 4}));
    EXPECT_THAT(bot->cards, ElementsAre(testing::FieldsAre(5, 6, 0)));
    EXPECT_THAT([&] { tutorial->getItemByStep(3); }, ThrowsMessage<Error>("not tutorial item for step3"));
}

TEST(Libraries, ARatingFindsItsArenaAndNeverFallsOffTheLadder)
{
    const auto arenas = loaded<ArenaLibrary>(variantsOf("arena", R"([{"id":10,"type":"tutorial","unlock":[5]},
        {"id":1,"rate":100,"unlock":[]}, {"id":2,"rate":400,"unlock":[5]}, {"id":3,"rate":800,"unlock":[5]}])"));
    // An arena begins at its own rate, so 399 is still in 1 and 400 is in 2. A rating below the
    // first rate (100) gets the lowest arena, and one far above the last rate gets the highest.
    for (const auto& [rating, id] : {std::pair{0, 1}, {399, 1}, {400, 2}, {5000, 3}})
        EXPECT_EQ(arenas->getCurrentArena(rating)->id, id) << rating;
    EXPECT_THAT(idsOf(arenas->getCurrentArenasForBattle(450)), ElementsAre(1, 2));
    // Arenas 10, 2 and 3 list card 5; the tutorial arena is passed over and the first of the
    // others is taken.
    EXPECT_EQ(arenas->getCardOpenedArena(5)->id, 2);
    EXPECT_EQ(arenas->getTrainingArena()->id, 10);
    EXPECT_THROW(arenas->getPrvTextureByIndex(3), Error);
    EXPECT_FALSE(loaded<ArenaLibrary>("[]")->getCurrentArena(0));
}

TEST(Libraries, ABossLevelEndsWithItsMainBoss)
{
    const auto arena = loaded<PVEArenaLibrary>(variantsOf("pveArena", R"([{"botPrice":null,
        "randomBotPrice":{"price":[{"data":{"count":4}}]}, "levels":[{"bots":[1]}, {"bots":[21,22,23,24]}]}])"))
                           ->list()[0];
    EXPECT_EQ(arena->energyForBoss, 0);
    EXPECT_EQ(arena->energyForRandomBoss, 4);
    // Levels count from 0, so level 1 is the second record, and the last of its four bots is the
    // main boss.
    EXPECT_EQ(arena->getGeneralBossIDByLevel(1), 24);
    // Level 0 exists but has a single bot, while -1 and 2 lie outside the two levels.
    for (const int level : {-1, 0, 2})
        EXPECT_THROW(arena->getGeneralBossIDByLevel(level), Error);
}

TEST(Libraries, AChestKnowsItsContentsAndItsPriceForHaste)
{
    const auto chest = loaded<ChestLibrary>(variantsOf("chest", R"([{"time":3600,"openCurrency":100,"drop":[
        {"id":1,"data":{"value":1}}, {"id":2,"data":{"value":2}}, {"id":1,"data":{"value":3}}]}])"))
                           ->list()[0];
    // Drop id 1 is gold and 2 is gems. Gold occurs twice, and the later value replaces the first
    // instead of being added to it.
    EXPECT_EQ(chest->goldPromise->value, 3);
    EXPECT_EQ(chest->gemPromise->value, 2);
    EXPECT_FALSE(chest->cardPromise);
    // The chest's time is in seconds and the time left in milliseconds: 900,000 of 3,600,000 is a
    // quarter, so 25 of 100. One millisecond more rounds up to 26, and with no time left the price
    // is still 1.
    for (const auto& [left, price] : {std::pair{900'000, 25}, {900'001, 26}, {0, 1}})
        EXPECT_EQ(chest->forcePriceAt(left), price);
    EXPECT_THROW(loaded<ChestLibrary>(variantsOf("chest", R"([{"drop":{"id":1,"data":{}}}])")), Error);
}

TEST(Libraries, TheMarketSortsGoldPacksAndRaisesThePriceOfEachCopy)
{
    const auto market = loaded<MarketLibrary>(variantsOf(
        "market", R"([{"id":1,"order":3}, {"id":2,"order":1}, {"id":3,"order":0,"type":2}, {"id":4,"order":2}])"));
    // Item 3 has the lowest order but another type, so it is left out; orders 1, 2 and 3 give ids
    // 2, 4 and 1.
    EXPECT_THAT(idsOf(market->goldItems()), ElementsAre(2, 4, 1));

    const auto rarities = loaded<RarityLibrary>(variantsOf("rarity", R"([{"market":{"currency":10,"count":9}}])"));
    // Two copies after three already bought: the fourth costs 4 * 10 and the fifth 5 * 10.
    EXPECT_EQ(rarities->list()[0]->priceOfCopies(2, 3), 40 + 50);
}

} // namespace
} // namespace mq::game

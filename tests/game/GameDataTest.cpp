/*
 * Checks the shipped game data for broken references and for rules that its consumers rely on. The
 * fixture loads the data into the shared libraries before each test. Most checks then go through
 * those libraries, as the game does, while some read the raw records in `data`, where identifiers
 * can be compared before parsing. A failure here usually means that a data table has to be
 * corrected, or that a list of expected identifiers has to follow a deliberate change.
 */
#include "tests/support/game/GameData.h"

#include "game/lib/AchiLibrary.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/CardUnlocks.h"
#include "game/lib/ChestLibrary.h"
#include "game/lib/FileLibrary.h"
#include "game/lib/HackLibrary.h"
#include "game/lib/LibraryList.h"
#include "game/lib/MarketLibrary.h"
#include "game/lib/PVEArenaLibrary.h"
#include "game/lib/PVEBotLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "game/lib/SoundLibrary.h"
#include "game/lib/TutorialLibrary.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/logicServer/lib/AttackAbilityLibItem.h"
#include "game/logicServer/state/PlayerAbilityStates.h"

#include <gmock/gmock.h>

namespace mq::game {
namespace {

using namespace battle;
using testing::ElementsAre;

// `data` is read when the fixture is constructed, so it is ready when `SetUp` loads it. `libs` has
// to be taken after that load.
class GameData : public testing::Test {
protected:
    void SetUp() override
    {
        test::loadLibraries(data);
        libs = liveBattleLibs();
    }

    // Counts distinct cards, so a repeated card leaves the deck short.
    void expectDeck(const std::vector<int>& cardIds) const
    {
        EXPECT_EQ(std::set(cardIds.begin(), cardIds.end()).size(), libs.balance->maxCardsInDeck);
        for (const int cardId : cardIds)
            EXPECT_TRUE(libs.card->getItem(cardId)) << "card " << cardId;
    }

    const Value data = test::gameData();
    BattleLibs libs;
};

TEST_F(GameData, EveryRequestedLibraryIsThereWithDistinctIds)
{
    const LibraryList list;
    // Together with the size check below, this means that each requested library has records and
    // that the data holds no table that is not requested.
    EXPECT_EQ(data.size(), list.libraries().size());
    for (const auto& library : list.libraries()) {
        SCOPED_TRACE(library->name());
        EXPECT_GT(data[library->name()].size(), 0u);
        std::set<int> ids;
        for (const Value& record : data[library->name()].items())
            EXPECT_TRUE(ids.insert(record["id"].toInt()).second) << record["id"].toInt();
    }
}

TEST_F(GameData, NoTextKeyIsABranchOfAnother)
{
    const Value& texts = data["locale"]["client"];
    for (const auto& [key, text] : texts.members()) {
        EXPECT_TRUE(text.isString()) << key;
        // Tries each prefix that ends before a dot: for "a.b.c", neither "a" nor "a.b" may have a
        // text of its own.
        for (auto dot = key.find('.'); dot != std::string::npos; dot = key.find('.', dot + 1))
            EXPECT_FALSE(texts.has(key.substr(0, dot))) << key;
    }
}

TEST_F(GameData, UnitsReferToWhatExistsAndUseEveryAbility)
{
    std::set<int> abilityIds;
    for (const auto& unit : libs.unit->list()) {
        SCOPED_TRACE(unit->title);
        for (const int assetId : unit->assets)
            EXPECT_TRUE(AssetLibrary::instance()->getItem(assetId)) << assetId;
        // Zero stands for no sound.
        for (const int soundId : {unit->hit, unit->deploy, unit->footsteps})
            EXPECT_TRUE(soundId == 0 || SoundLibrary::instance()->getItem(soundId)) << soundId;
        for (const Value& ability : unit->data["abilities"].items()) {
            // Collected from the raw records, so the comparison at the end covers the abilities as
            // the data lists them.
            abilityIds.insert(ability["id"].toInt());
            if (ability["data"].has("unitId"))
                EXPECT_TRUE(libs.unit->getItem(ability["data"]["unitId"].toInt()));
        }
        if (const auto* attack = unit->ability<AttackAbilityLibItem>()) {
            // Buildings and towers are excused from having a speed class.
            EXPECT_TRUE(unit->isBuildingOrTower || libs.speedClass->getItem(attack->speedClass));
            // Left out, either of these makes the attack hit nobody, without an error.
            EXPECT_GE(attack->minRange, 0);
            EXPECT_GE(attack->splashRadius, 0);
            // Strict: a unit has to notice a target from farther away than it can hit it.
            EXPECT_GT(attack->agroRadius, attack->range);
        }
    }
    // The set is sorted, so the order is fixed. The list must change when a unit brings in a new
    // ability, or when the last user of one is gone; 12 is used by none.
    EXPECT_THAT(abilityIds, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15));
    for (const auto& sound : SoundLibrary::instance()->list())
        EXPECT_TRUE(FileLibrary::instance()->getItem(sound->fileId)) << sound->name;
}

TEST_F(GameData, CardsListOnlyTheStatsThatTheirUnitHas)
{
    // A stat row, and the abilities of which it needs one.
    const std::map<int, std::vector<int>> needs = {{2, {1, 5, 10, 14}},
                                                   {3, {1}},
                                                   {4, {1}},
                                                   {5, {1}},
                                                   {6, {1}},
                                                   {7, {1}},
                                                   {10, {1, 5, 14}},
                                                   {11, {9, 13}},
                                                   {12, {2, 9}},
                                                   {13, {3, 5, 6, 7}},
                                                   {15, {4, 5, 6, 7, 10, 13, 14}},
                                                   {16, {1, 5, 10, 14}},
                                                   {17, {6}},
                                                   {18, {4}},
                                                   {20, {15}},
                                                   {24, {8}},
                                                   {25, {2}},
                                                   {26, {8}}};
    // A stat passes if the unit has at least one of the abilities listed for it: stat 2 needs 1,
    // 5, 10 or 14. Stats without an entry, such as 1, are not restricted.
    for (const auto& card : libs.card->list()) {
        SCOPED_TRACE(card->title);
        // Asserted, not just expected, because the stat checks below make sense only for a unit
        // that exists.
        ASSERT_TRUE(libs.unit->getItem(card->unitId));
        EXPECT_TRUE(RarityLibrary::instance()->getItem(card->rarity));
        EXPECT_FALSE(card->grid.empty());
        const auto unitHas = [&](int abilityId) { return bool(libs.unit->getAbility(card->unitId, abilityId)); };
        for (const int stat : card->stats)
            EXPECT_TRUE(!needs.contains(stat) || std::ranges::any_of(needs.at(stat), unitHas)) << "stat " << stat;
    }
}

TEST_F(GameData, EveryCardIsUnlockedExactlyOnce)
{
    // Both ladders go into one list with repeats kept, so a card unlocked in two arenas fails the
    // comparison just as one unlocked nowhere does.
    std::vector<int> unlocked;
    for (const auto& arena : ArenaLibrary::instance()->usualLlist())
        std::ranges::copy(arena->unlockIds, std::back_inserter(unlocked));
    for (const auto& arena : PVEArenaLibrary::instance()->list())
        std::ranges::copy(arena->unlockIds, std::back_inserter(unlocked));
    std::vector<int> cardIds;
    for (const auto& card : libs.card->list())
        cardIds.push_back(card->id);
    EXPECT_THAT(unlocked, testing::UnorderedElementsAreArray(cardIds));
}

TEST_F(GameData, TheLadderRisesAndEachArenaHasItsPicturesAndChests)
{
    const auto& arenas = ArenaLibrary::instance();
    EXPECT_EQ(arenas->getTrainingArena()->id, 10);
    // The first arena has to start at 0, so that a player without any rating already belongs to
    // one.
    EXPECT_EQ(arenas->getItem(1)->rate, 0);
    for (const auto& arena : arenas->list()) {
        for (const int assetId : {arena->uiAnimId, arena->bgId, arena->bgAnimId})
            EXPECT_TRUE(AssetLibrary::instance()->getItem(assetId)) << arena->title;
    }

    int position = 0;
    for (const auto& arena : arenas->usualLlist()) {
        // Identifiers run 1, 2, 3 without gaps, in list order.
        EXPECT_EQ(arena->id, ++position);
        // An arena's own rate already counts as being in it. Two arenas with the same rate would
        // fail here, since the lookup can return only one of them.
        EXPECT_EQ(arenas->getCurrentArena(arena->rate), arena);
        std::multiset<std::string> types;
        for (const auto& chest : ChestLibrary::instance()->getChestsByArena(arena->id))
            types.insert(chest->type);
        // The multiset sorts by name and keeps repeats, so this demands exactly seven chests: two
        // default, one free, one king and three paid.
        EXPECT_THAT(types, ElementsAre("default", "default", "free", "king", "paid", "paid", "paid"));
    }
}

TEST_F(GameData, RewardsHoldWhatTheirScreensShow)
{
    EXPECT_TRUE(ChestLibrary::instance()->getItem(4));
    for (const auto& chest : ChestLibrary::instance()->list()) {
        SCOPED_TRACE(chest->id);
        EXPECT_TRUE(ArenaLibrary::instance()->getItem(chest->arenaId));
        EXPECT_TRUE(AssetLibrary::instance()->getItemByName(chest->chestAsset));
        EXPECT_TRUE(data["locale"]["client"].has("chests." + chest->chestAsset));
        EXPECT_TRUE(chest->goldPromise);
        // Holds both ways: a paid chest needs a price, and other types must not have one.
        EXPECT_EQ(bool(chest->price), chest->type == ChestLibrary::TYPE_PAID);
        // The guaranteed minimums have to fit into the chest: shares of at least 5 and 3 cards
        // need a count of 8 or more.
        int guaranteed = 0;
        for (const auto& share : chest->cardPromise->items)
            guaranteed += share.minCount;
        EXPECT_LE(guaranteed, chest->cardPromise->count);
    }
    for (const auto& pack : MarketLibrary::instance()->goldItems())
        EXPECT_TRUE(pack->drop->getGoldPromise() && pack->currency) << pack->title;
    for (const auto& rarity : RarityLibrary::instance()->list()) {
        for (const auto& level : rarity->levels) {
            const auto price = level.price.as<PriceArrayItem>();
            // An upgrade costs both cards and currency, so a level that lacks either part fails.
            EXPECT_TRUE(price->getPrice<PriceCardItem>() && price->getPrice<PriceCurrencyItem>());
            EXPECT_TRUE(level.promise.as<PromiseArrayItem>()->getXPPromise());
        }
    }
    for (const auto& achievement : AchiLibrary::instance()->list()) {
        // Fails for one of the two if two achievements share an action, because the lookup returns
        // a single one.
        EXPECT_EQ(AchiLibrary::instance()->getItemByAction(achievement->action), achievement);
        for (const auto& level : achievement->levels)
            EXPECT_TRUE(level.promise->getCrystalPromise() && level.promise->getXPPromise());
    }
    for (int debugMenuGrant = 9; debugMenuGrant <= 13; ++debugMenuGrant)
        EXPECT_TRUE(HackLibrary::instance()->getItem(debugMenuGrant));
}

TEST_F(GameData, TutorialBotsHaveFullDecks)
{
    for (const auto& item : TutorialLibrary::instance()->list()) {
        SCOPED_TRACE(item->step);
        EXPECT_TRUE(item->id != 7 && item->id != 8);
        // Step 2 is the only one without a bot; the others must have one.
        ASSERT_EQ(bool(item->botStruct), item->step != 2);
        if (!item->botStruct)
            continue;
        std::vector<int> deck;
        // The card's identifier is not stored as a plain `int`, hence the conversion.
        for (const auto& card : item->botStruct->cards)
            deck.push_back(trunc32(card.id));
        expectDeck(deck);
    }
}

TEST_F(GameData, BossesHaveFullDecksAndUseEveryPlayerAbility)
{
    for (const auto& arena : PVEArenaLibrary::instance()->list()) {
        for (const auto& level : arena->levels) {
            // Each level offers exactly four bosses, and each must have an asset name.
            EXPECT_EQ(level.size(), 4u);
            for (const int bossId : level)
                EXPECT_TRUE(PVEBotLibrary::instance()->getAssetNameByID(bossId)) << bossId;
        }
    }

    std::set<int> abilityIds;
    for (const Value& boss : data["pveBot"].items()) {
        SCOPED_TRACE(boss["name"].toString());
        expectDeck(CardUnlocks::readIds(DataProxy(boss), "cards"));
        for (const Value& record : boss["abilities"].items()) {
            abilityIds.insert(record["libId"].toInt());
            // The record itself selects the state object, which is then filled from the same
            // record, so this also shows that the kind is known and that its text is found.
            const auto ability = PlayerAbilityState::createFor(record);
            ability->parse(record);
            EXPECT_TRUE(ability->text);
            for (const Value& card : record["data"]["cards"].items())
                EXPECT_TRUE(libs.card->getItem(card["id"].toInt()));
        }
    }
    // Each of the five player abilities must be used by at least one boss.
    EXPECT_THAT(abilityIds, ElementsAre(1, 2, 3, 4, 5));
}

} // namespace
} // namespace mq::game

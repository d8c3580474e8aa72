/*
 * Checks what a logged-in player makes of loaded data, server answers, pushed events and passing
 * time. A test acts through the controller or the player's data, looks at the pending call of the
 * scripted server, then answers, fails or drops it and compares balances, lists and blocks.
 * Waiting is played by moving virtual time and then running the runtime for a while, so that
 * timers can act. Starting values such as 100 soft come from the account that logIn() sets up.
 */
#include "game/data/Server.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ChestLibrary.h"
#include "game/lib/MarketLibrary.h"
#include "game/lib/PVEArenaLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "game/model/drop/DropItems.h"
#include "platform/core/Json.h"
#include "platform/runtime/Runtime.h"
#include "root/LaunchConfig.h"
#include "sapi/BaseSAPI.h"
#include "tests/game/data/PlayerFixture.h"
#include "tests/support/Thrown.h"

#include <fmt/format.h>

namespace mq::game {
namespace {

using PlayerTest = PlayerFixture;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int SILVER_CHEST = 2;
// In milliseconds. It must equal the opening time of chest 2 in the library, because a test
// derives from it a stamp that leaves a known rest.
constexpr int SILVER_TIME = 900'000;
constexpr const char* GOLD_DROP = R"({"drop": [{"id": 1, "value": 40}], "stamp": 5})";

std::vector<int> idsOf(const CardList& cards)
{
    std::vector<int> ids;
    for (const Ref<CardData>& card : cards)
        ids.push_back(card->libId);
    return ids;
}

// A new Bind holds 0, so writing 0 sends nothing, and the second 3 is no change either. NaN is
// unequal even to itself, so writing it twice sends twice.
TEST(Bind, SignalsEveryChangeAndEveryNaN)
{
    Bind bind;
    int sends = 0;
    bind.onChange.addHandler(unowned([&] { ++sends; }));
    const std::pair<double, int> writes[] = {{0, 0}, {3, 1}, {3, 1}, {NaN, 2}, {NaN, 3}, {0, 4}};
    for (const auto& [value, sendsAfter] : writes) {
        bind.setValue(value);
        EXPECT_EQ(sends, sendsAfter) << value;
    }
}

TEST_F(PlayerTest, TheContactFallsBackOnThePlatformAndKeepsItsTextsDistrusted)
{
    EXPECT_EQ(test::thrownBy([] { create<Player>()->loadFromSAPI(DataProxy(Value(nullptr))); }),
              "Player data not loaded.");
    logIn();
    PlayerContact& contact = player->contact;
    // There is no name in "game", so the platform's two names are joined. The unknown sex "robot"
    // leaves the platform's value empty, while the account's own one still counts.
    contact.loadFromSAPI(DataProxy(parseJson(R"({"platformId": "p7", "type": "admin", "sex": "female",
        "platform": {"firstName": "Ada", "lastName": "{name}", "sex": "robot"}, "game": {"_id": 7}})")));
    EXPECT_EQ(contact.name(), "Ada {name}");
    EXPECT_TRUE(contact.isAdmin());
    EXPECT_EQ(contact.sex(), SexType::FEMALE);
    EXPECT_EQ(contact.profile.platformSex, std::nullopt);

    // The last name looks like a macro. It has to come back marked as distrusted and with its
    // braces intact, since treating it as text of the game's own would let a player's name be
    // expanded.
    const app::MacroValue lastName = player->solveMacroName("platformLastName");
    ASSERT_TRUE(lastName.distrusted());
    EXPECT_EQ(lastName.distrusted()->source, "{name}");
    EXPECT_EQ(*player->solveMacroName("name").text(), "");
    EXPECT_TRUE(player->solveMacroName("level").isNothing());

    // Loading again replaces the earlier contact: the name in "game" now wins and the admin mark
    // is gone. Two missing platform names still leave the space that joins them.
    contact.loadFromSAPI(DataProxy(parseJson(R"({"platformId": "p7", "type": "user", "platform": {},
        "game": {"_id": 7, "name": "Slate"}})")));
    EXPECT_EQ(contact.name(), "Slate");
    EXPECT_FALSE(contact.isAdmin());
    EXPECT_EQ(contact.profile.platformName(), " ");
}

// Unknown ids must not stop the login or shift what follows them. Card 999 leaves slot 0 empty
// while card 5 keeps slot 1, chest 999 leaves its place free, and level 0 and rate -5 are raised
// to the lowest level and arena. One reward already dropped puts the achievement on level 2, where
// a count of 100 makes one more available.
TEST_F(PlayerTest, WhatTheLibrariesDoNotKnowIsSkipped)
{
    logIn(R"({
        "rate": -5,
        "card": [{"id": 5, "level": 0}, {"id": 999, "level": 1}],
        "deck": {"current": 0, "items": [{"cards": [{"cardId": 999, "index": 0}, {"cardId": 5, "index": 1}]}]},
        "chests": [{"id": 2, "index": 5}, {"id": 999, "index": 1}, {"id": 2, "index": 2}],
        "achievement": {"storage": [["unknown", {}], ["cardDonate", {"complete": false, "dropped": 1, "count": 100}]]}
    })");
    EXPECT_EQ(player->rate.arena()->id, 1);
    EXPECT_THAT(idsOf(player->cards.currentDeck()->cards()), ElementsAre(5));
    EXPECT_EQ(player->cards.currentDeck()->firstEmptyIndex(), 0);
    EXPECT_EQ(player->cards.getCardByID(5)->level.value(), 1);
    EXPECT_FALSE(player->chests.chestAt(1));
    EXPECT_TRUE(player->chests.chestAt(2));
    EXPECT_EQ(player->achievements.getItem(2)->level, 2);
    EXPECT_EQ(player->achievements.getAvailableDropsCount(), 1);
}

TEST_F(PlayerTest, CardListsAreGroupedByArena)
{
    logIn();
    player->controller.applyDrop(create<DropCardItem>([] {
        DropCardItem drop;
        drop.items = {{15, 1}, {13, 2}};
        return drop;
    }()));
    // 15 belongs to the first boss arena, 6 to arena 1, 12 and 13 to arena 2; 12 is too rare to be requested.
    EXPECT_THAT(idsOf(player->cards.collectionCards()), ElementsAre(15, 6, 12, 13));
    EXPECT_THAT(idsOf(player->cards.requestCollectionCards()), ElementsAre(15, 5, 6, 13));
    EXPECT_TRUE(player->cards.getCardByID(13)->isNew);
}

TEST_F(PlayerTest, ACardThatTwoArenasUnlockIsListedForEach)
{
    // The library is changed before the login, so that the player is loaded with the change in
    // place.
    PVEArenaLibrary::instance()->getItem(1)->unlockIds.push_back(6);
    logIn();
    const PlayerCardsData& cards = player->cards;
    // Card 6 stands here once for each arena that unlocks it, whereas playerCards() below lists it
    // once.
    EXPECT_THAT(idsOf(cards.collectionCards()), ElementsAre(6, 6, 12));
    EXPECT_THAT(idsOf(cards.playerCards()), ElementsAre(5, 6, 12));

    // Callers ask getHasCard() first: a card that the deck lacks has the first slot's index.
    const Ref<CardData> outside = cards.getCardByID(6);
    EXPECT_FALSE(cards.currentDeck()->getHasCard(outside));
    EXPECT_EQ(cards.currentDeck()->getIndex(outside), 0);
}

TEST_F(PlayerTest, ExperienceRaisesSeveralLevelsAndStopsAtTheLast)
{
    logIn();
    // The first level takes 12 and the second 40, so 57 points lead from level 1 to level 3 with 5
    // to spare.
    player->level.addXP(12 + 40 + 5);
    EXPECT_EQ(player->level.level.value(), 3);
    EXPECT_EQ(player->level.xp.value(), 5);

    player->level.level.setValue(9);
    // The 5 left from before count too: of 10005 points level 9 takes 2500, and the other 7505
    // stay unspent at the last level.
    player->level.addXP(10'000);
    EXPECT_EQ(player->level.level.value(), 10);
    EXPECT_EQ(player->level.xp.value(), 7505);
}

// While the tutorial runs, arena() gives its arena 10, and getCurrentUsualArena() gives the one
// that the rate of 160 earns. With four steps done, two more end it; the third call changes
// nothing and sends no signal. A next step of 0 means that none is left.
TEST_F(PlayerTest, TheTutorialRunsInItsOwnArenaAndEndsOnce)
{
    logIn(R"({"rate": 160, "tutorial": {"steps": [1, 2, 3, 4]}})");
    // Logged in halfway through the tutorial, as after a restart there.
    EXPECT_EQ(player->rate.arena()->id, 10);
    EXPECT_EQ(player->rate.getCurrentUsualArena()->id, 2);
    count(player->tutorial.onNextTutorialStepComplete);

    player->tutorial.setLastCompleteStep();
    EXPECT_EQ(player->rate.arena()->id, 10);
    EXPECT_EQ(player->rate.getCurrentUsualArena()->id, 2);

    player->tutorial.setLastCompleteStep();
    player->tutorial.setLastCompleteStep();
    EXPECT_EQ(player->tutorial.nextStep(), 0);
    EXPECT_EQ(player->rate.arena()->id, 2);
    EXPECT_EQ(sends, 2);
}

TEST_F(PlayerTest, AnUpgradeIsPaidWhenAnsweredAndExcludesOtherActions)
{
    logIn();
    const Ref<CardData> card = player->cards.getCardByID(5);
    player->controller.upgradeCard(card);
    // The second call is dropped because the first is still open. Price and copies are taken at
    // the answer: 100 soft becomes 90 and 3 copies become 1.
    player->controller.upgradeCard(card);
    EXPECT_EQ(server->pending(), R"(card.upgrade {"id":5})");
    EXPECT_EQ(player->money.soft.value(), 100);

    server->answer();
    EXPECT_EQ(player->money.soft.value(), 90);
    EXPECT_EQ(card->count.value(), 1);
    EXPECT_EQ(card->level.value(), 2);
    EXPECT_EQ(player->level.xp.value(), 4);

    // Copies and money are plentiful here, so the refusal can come from the level alone, which
    // lies past the end of the rarity's table.
    card->level.setValue(static_cast<double>(card->rarity->levels.size() + 1));
    card->count.setValue(1e6);
    player->money.soft.setValue(1e6);
    EXPECT_EQ(test::thrownBy([&] { player->controller.upgradeCard(card); }), "Upgrade is not affordable 5");
}

// A purchase is paid and handed over before the answer. Each copy costs 3 more than the last:
// three cost 9, 12 and 15, which leaves 64, and the next four would cost 18 + 21 + 24 + 27 = 90,
// the two sums in the error text.
TEST_F(PlayerTest, MarketCopiesGetDearerAndExpireAfterADay)
{
    logIn();
    const Ref<MarketCardData> offer = player->market.availableCards.at(0);
    player->controller.buyCard(offer, 3);
    EXPECT_EQ(player->money.soft.value(), 100 - (9 + 12 + 15));
    EXPECT_EQ(player->cards.getCardByID(7)->count.value(), 3);
    server->answer();
    EXPECT_EQ(test::thrownBy([&] { player->controller.buyCard(offer, 4); }), "Can't buy card 90 64 true true");

    runtime::advanceVirtualTime(86'400'000);
    runtime::runFor(100);
    EXPECT_EQ(server->pending(), "market.get {}");
    server->answer(fmt::format(R"({{"cards": [{{"id": 8, "buyed": 0}}], "date": {}, "viewStamp": 0}})", serverNow()));
    EXPECT_EQ(player->market.availableCards.at(0)->card->id, 8);
}

// A refund adds back the amount taken and does not restore a saved balance. The chest costs 90, so
// 100 falls to 10, the reward makes it 15, and the refund gives 105. A card purchase must also
// undo its copies, the ownership and new marks, and the risen price.
TEST_F(PlayerTest, ARefusedPurchaseGivesBackExactlyWhatItTook)
{
    logIn();
    player->money.hard.setValue(100);
    const Ref<ChestLibItem> magic = ChestLibrary::instance()->getItem(6);
    const Ref<MarketCardData> offer = player->market.availableCards.at(0);
    const Ref<CardData> card = player->cards.getCardByID(7);
    count(player->controller.onChestDropCanceled);

    player->controller.buyChest(magic);
    EXPECT_EQ(player->money.hard.value(), 10);
    player->money.hard.add(5); // a reward that arrives meanwhile is kept
    server->drop();
    EXPECT_EQ(player->money.hard.value(), 105);
    EXPECT_EQ(sends, 1);

    player->controller.buyCard(offer, 2);
    EXPECT_EQ(player->money.soft.value(), 100 - (9 + 12));
    EXPECT_TRUE(card->playerHas);
    server->drop();
    EXPECT_EQ(player->money.soft.value(), 100);
    EXPECT_EQ(card->count.value(), 0);
    EXPECT_FALSE(card->playerHas);
    EXPECT_FALSE(card->isNew);
    EXPECT_EQ(offer->getPrice(1), 9);

    // The calls now fail before the request returns, so everything that a refund needs has to be
    // in place before the call is made.
    server->dropsAtOnce = true;
    player->controller.buyCard(offer, 1);
    player->controller.buyChest(magic);
    server->dropsAtOnce = false;
    EXPECT_EQ(player->money.soft.value(), 100);
    EXPECT_EQ(card->count.value(), 0);
    EXPECT_FALSE(card->playerHas);
    EXPECT_EQ(player->money.hard.value(), 105);
    EXPECT_EQ(sends, 2);

    player->controller.buyCard(offer, 1);
    server->answer();
    EXPECT_EQ(player->money.soft.value(), 91);
    EXPECT_EQ(card->count.value(), 1);
    EXPECT_EQ(offer->getPrice(1), 12);
}

// Three actions may wait side by side, each with its own block, and each failure lifts its own.
// The opening that throws at the start leaves no block behind.
TEST_F(PlayerTest, NoFailureLeavesTheControllerBusyOrTheInputBlocked)
{
    logIn(R"({"chests": [{"id": 2, "index": 1}]})");
    const Ref<DefaultChest> chest = player->chests.chestAt(1);
    EXPECT_EQ(test::thrownBy([&] { player->controller.openFreeChest(); }), "Can't open free chest");

    player->controller.startDefaultChest(chest);
    player->controller.marketGoldBuy(MarketLibrary::instance()->getItem(1));
    player->controller.generateAttachKey({});
    EXPECT_THAT(blocks, ElementsAre("PC.startDefaultChest", "PC.marketGoldBuy", "PC.generateAttachKey"));
    server->drop();
    server->drop();
    server->drop();
    EXPECT_THAT(blocks, IsEmpty());

    player->controller.forceOpen(chest);
    // An answer without a drop throws while it is handled. The card swap sent right after shows
    // that the controller was freed nevertheless.
    EXPECT_THROW(server->answer("{}"), Error);
    player->controller.swapCard(player->cards.getCardByID(6), 1);
    EXPECT_EQ(server->pending(), R"(deck.change {"index":1,"cardId":6})");
}

// The price is 500. The request goes out even at a balance of 100, and money and arena stay as
// they are until the server agrees; then 600 becomes 100 and the arena comes from the answer.
TEST_F(PlayerTest, AnArenaUnlockPaysOnlyWhenTheServerAgrees)
{
    logIn(R"({"pve": {"arena": 1, "bot": 3, "level": 3, "isCompleted": true, "energy": 4, "energyScale": 4}})");
    PlayerPVEData& pve = player->pveData;
    const auto price = PVEArenaLibrary::instance()->getItem(1)->priceForUnlock;
    int answers = 0;
    int failures = 0;
    const auto unlock = [&] { pve.updateData(price, {this, [&] { ++answers; }}, {this, [&] { ++failures; }}); };

    unlock();
    EXPECT_EQ(server->pending(), "pve.unlock {}");
    server->drop();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(player->money.soft.value(), 100);
    EXPECT_EQ(pve.arenaID(), 1);

    player->money.soft.setValue(600);
    unlock();
    server->answer(R"({"arena": 2, "bot": 0, "level": 0, "isCompleted": false, "energy": 4, "energyScale": 4})");
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(player->money.soft.value(), 100);
    EXPECT_EQ(pve.arenaID(), 2);
    EXPECT_FALSE(pve.isCompleted());
}

TEST_F(PlayerTest, FreeAndKingChestsComeBackWithTime)
{
    logIn(R"({"freeChest": {}, "kingChest": {"stars": 12}})");
    PlayerController& controller = player->controller;
    EXPECT_TRUE(controller.canOpenFreeChest());
    controller.openKingChest();
    server->answer(GOLD_DROP);
    EXPECT_EQ(player->chests.kingChestStars.value(), 2);
    EXPECT_EQ(player->money.soft.value(), 140);

    const double period = controller.freeChest()->time;
    // Chests are counted in whole periods, but opening needs strictly more than one: at exactly
    // one period a chest counts as available and cannot be opened yet.
    const std::tuple<double, int, bool> cases[] = {
        {period - 1, 0, false}, {period, 1, false}, {period + 1, 1, true}, {2 * period, 2, true}};
    for (const auto& [waited, available, canOpen] : cases) {
        player->chests.freeChestStamp.setValue(serverNow() - waited);
        EXPECT_EQ(controller.getNumFreeChestsAvailable(), available);
        EXPECT_EQ(controller.canOpenFreeChest(), canOpen);
    }
}

TEST_F(PlayerTest, TheFreeAndKingChestTimersTellWhenTheyAreReady)
{
    logIn();
    int freeDone = 0;
    int kingDone = 0;
    player->chests.onFreeChestTimeDone.addHandler({this, [&] { ++freeDone; }});
    player->chests.onKingChestTimeDone.addHandler({this, [&] { ++kingDone; }});
    const auto freePeriod = static_cast<std::int64_t>(player->controller.freeChest()->time);
    const auto kingPeriod = static_cast<std::int64_t>(player->controller.kingChest()->time);

    // After one period a single free chest is ready, and the signal waits for the second. The
    // longer of the two periods is then added, so that both timers are due, and the last run shows
    // that neither signals twice.
    runtime::advanceVirtualTime(freePeriod);
    runtime::runFor(1100);
    EXPECT_EQ(freeDone, 0) << "one free chest is not yet all of them";
    runtime::advanceVirtualTime(std::max(freePeriod, kingPeriod));
    runtime::runFor(1100);
    EXPECT_EQ(freeDone, 1);
    EXPECT_EQ(kingDone, 1);
    runtime::runFor(3000);
    EXPECT_EQ(freeDone + kingDone, 2);
}

// Chest 1 has 2300 ms left. Forcing chest 2 fails once, which gives the price back without a fatal
// error, and then succeeds for 6 of the 30 hard. Chest 1 still signals after more than 2900 and at
// most 3200 ms, so its countdown was neither stopped nor restarted.
TEST_F(PlayerTest, ForcingOneChestLeavesAnothersCountdownRunning)
{
    logIn(fmt::format(R"({{"chests": [{{"id": {0}, "index": 1, "stamp": {1}}}, {{"id": {0}, "index": 2}}]}})",
                      SILVER_CHEST, serverNow() - SILVER_TIME + 2300));
    count(player->chests.onChestTimeDone);
    EXPECT_EQ(player->chests.getChestForcePrice(player->chests.chestAt(1)), 1);

    player->controller.forceOpen(player->chests.chestAt(2));
    server->fail("UserError.ChestAlreadyOpen", "511");
    EXPECT_EQ(player->money.hard.value(), 30);
    EXPECT_THAT(fatalErrors, IsEmpty());
    player->controller.forceOpen(player->chests.chestAt(2));
    server->answer(GOLD_DROP);
    EXPECT_EQ(player->money.hard.value(), 24);
    EXPECT_FALSE(player->chests.chestAt(2));

    runtime::runFor(2900);
    EXPECT_EQ(sends, 0);
    runtime::runFor(300);
    EXPECT_EQ(sends, 1);
}

TEST_F(PlayerTest, ThereIsOnlyEverOnePollingChain)
{
    sapi::BaseSAPI::socketsAvailable = true;
    logIn();
    const auto list = [](const char* id) {
        return fmt::format(R"([{{"arenaId": 1, "replays": [{{"_id": "{}", "creation": 1, "players": []}}]}}])", id);
    };
    player->controller.startGetReplayes();
    // Two requests are answered here, yet an hour later a single one is pending: they must not
    // each schedule a successor.
    server->answer(list("a"));
    server->answer(list("b"));
    EXPECT_EQ(player->replaysTV.countNewReplays(), 1);

    runtime::advanceVirtualTime(3'600'000);
    runtime::runFor(50);
    EXPECT_EQ(server->pending(), "replay.get.topList null");

    // The request already sent is still answered after the stop, and that answer must not schedule
    // another.
    player->controller.stopGetReplayes();
    server->answer(list("b"));
    runtime::advanceVirtualTime(3'600'000);
    runtime::runFor(50);
    EXPECT_EQ(server->pending(), "");
}

TEST_F(PlayerTest, AnAutomaticClientOnlyAnswersCalls)
{
    sapi::BaseSAPI::socketsAvailable = true;
    app::LaunchConfig::instance().autoclient = true;
    logIn();
    server->pushEvent("achievement.process", "{}");
    runtime::advanceVirtualTime(86'400'000);
    runtime::runFor(100);
    EXPECT_EQ(server->pending(), "");
    EXPECT_EQ(player->achievements.getAvailableDropsCount(), 0);
}

TEST_F(PlayerTest, ANegativeClanIdIsNoClan)
{
    logIn(R"({"clan": {"id": -1, "cardStamp": 0, "cardDonation": 0, "countDonation": 0}})");
    EXPECT_FALSE(player->clan.hasClan());
    player->controller.createClan("Miners", "Deep", 200, 5, 2, true);
    EXPECT_EQ(
        server->pending(),
        R"(clan.create {"title":"Miners","description":"Deep","trophies":200,"region":0,"icon":2,"private":true})");
    EXPECT_THAT(blocks, ElementsAre("PC.createClan"));
}

// The cut falls inside the moon, which takes more than one code unit, so the whole character goes
// and 13 digits remain. The name changes with the answer and counts as one change.
TEST_F(PlayerTest, ANameIsCutWithoutSplittingACharacter)
{
    logIn();
    player->controller.setName("1234567890123🌙x");
    server->answer();
    EXPECT_EQ(player->name(), "1234567890123");
    EXPECT_EQ(player->nameData.countChangeName(), 1);
}

// The start is reckoned back from the state's time stamp of 4000. One input is loaded and one is
// pushed before stop(); the command after it is ignored, which leaves two.
TEST_F(PlayerTest, ARunningBattleCollectsInputsUntilItIsTakenOver)
{
    logIn(R"({"battle": {"finished": false, "type": 1,
        "state": {"worldState": {"timeStamp": 4000}, "initialState": {}, "inputs": [{"id": 0}]}}})");
    BattleAdHocData& battle = player->battleAdHocData;
    EXPECT_EQ(battle.type, BattleType::PVE_NEXT);
    EXPECT_EQ(battle.dateStarted, serverNow() - 4000);

    server->pushEvent("command", R"({"input": {}})");
    battle.stop();
    server->pushEvent("command", R"({"input": {}})");
    EXPECT_EQ(battle.inputs.size(), 2u);
}

} // namespace
} // namespace mq::game

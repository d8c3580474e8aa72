/*
 * Plays the rules for cards, decks, chests, the market, achievements and the tutorial, mainly
 * through the requests a client sends. Typically a test prepares the account with edit, sends
 * requests with call or refusal, and compares account() with sums worked out by hand. refusal
 * returns the name of the error, which is empty when the request went through. Time is virtual:
 * waiting for a chest or a new market day is a jump of the clock, so the order of jumps and
 * requests matters.
 */
#include "localserver/model/Loot.h"
#include "tests/server/ServerFixture.h"

#include <fmt/format.h>

namespace mq::test {

using Economy = ServerFixture;
using server::Account;

namespace {

// Milliseconds, the unit in which the virtual clock is moved below.
constexpr std::int64_t MINUTE = 60'000;
constexpr std::int64_t HOUR = 60 * MINUTE;

// Adds up the copies over all card ids: two cards with 3 and 4 copies give 7, and no cards give 0.
int copiesOf(const Account& account)
{
    int copies = 0;
    for (const auto& [id, card] : account.cards)
        copies += card.count;
    return copies;
}

} // namespace

TEST_F(Economy, RequestsThatBreakARuleAreRefusedAndChangeNothing)
{
    // These values make the requests fail for the rule meant. The first upgrade of card 5 costs 10
    // gold, so with 5 gold its 100 copies do not help, and the one chest takes slot 1 while slot 2
    // stays empty.
    edit([](Account& player) {
        player.gold = player.crystals = 5;
        player.cards[5].count = 100;
        player.cards[6].level = 10;
        player.nameChangedTimes = 3;
        player.awardChest(3);
    });
    // Taken once, before the first request, so a change left behind by one refusal also shows in
    // the comparisons after it.
    const Value before = account().toRecord();
    const std::pair<const char*, const char*> requests[] = {
        {"deck.choose", R"({"index": 3})"},
        {"deck.choose", R"({"index": -1})"},
        {"deck.change", R"({"index": 8, "cardId": 5})"},
        {"deck.change", R"({"index": 0, "cardId": 26})"},
        {"deck.copy", R"({"current": 0, "cards": [6, 6]})"},
        {"deck.copy", R"({"current": 0, "cards": [26]})"},
        {"card.upgrade", R"({"id": 5})"},
        {"card.upgrade", R"({"id": 6})"},
        {"card.upgrade", R"({"id": 26})"},
        {"card.buy", R"({"id": 26, "count": 1})"},
        {"chest.open", R"({"index": 1})"},
        {"chest.forceOpen", R"({"index": 1})"},
        {"chest.start", R"({"index": 2})"},
        {"chest.kingOpen", "{}"},
        {"chest.buy", R"({"id": 6})"},
        {"chest.buy", R"({"id": 1})"},
        {"market.buy", R"({"id": 1})"},
        {"market.buy", R"({"id": 99})"},
        {"achievement.drop", R"({"id": 5})"},
        {"settings.changeName", R"({"name": "Again"})"},
        {"pve.unlock", "{}"},
        {"pve.energy.buy", R"({"id": 4})"},
        {"pve.battle.prepare", R"({"type": "random"})"},
    };
    for (const auto& [method, params] : requests) {
        EXPECT_EQ(refusal(method, params), NOT_ALLOWED) << method << params;
        EXPECT_EQ(account().toRecord(), before) << method << params;
    }
    // The game tells this refusal apart: it leaves a battle that the server has lost.
    EXPECT_EQ(refusal("battle.input", R"({"input": {"action": 3, "cardId": 5}})"), "BattleError.NotInBattle");
    EXPECT_EQ(account().toRecord(), before);
}

TEST_F(Economy, DecksChangeWithoutEverHoldingACardTwice)
{
    // Card 10 is not in the starting deck of 5, 6, 7, 8, 9, 11, 39, 40.
    edit([](Account& player) { player.addCardCopies(10, 1); });
    call("deck.choose", R"({"index": 1})");
    call("deck.change", R"({"index": 0, "cardId": 10})");
    // Card 40 is already in the last place of this deck, so the two cards change places: 10, 6, 7,
    // 8, 9, 11, 39, 40 becomes 10, 40, 7, 8, 9, 11, 39, 6.
    call("deck.change", R"({"index": 1, "cardId": 40})");
    call("deck.copy", R"({"current": 2, "cards": [40, 39, 11, 10, 9, 8, 7, 6]})");
    EXPECT_THAT(account().decks[0], testing::ElementsAre(5, 6, 7, 8, 9, 11, 39, 40));
    EXPECT_THAT(account().deckCards(), testing::ElementsAre(10, 40, 7, 8, 9, 11, 39, 6));
    EXPECT_THAT(account().decks[2], testing::ElementsAre(40, 39, 11, 10, 9, 8, 7, 6));
}

TEST_F(Economy, UpgradesCostCopiesAndGoldAndRaiseThePlayersLevel)
{
    edit([](Account& player) {
        player.cards[5].count = 20;
        player.gold = 125;
    });
    for (int upgrade = 0; upgrade < 3; ++upgrade)
        call("card.upgrade", R"({"id": 5})");
    // Three upgrades lead from level 1 to 4. They use 17 of the 20 copies and 120 of the 125 gold,
    // and earn 28 xp, of which 12 go into the player's second level and 16 stay.
    EXPECT_EQ(account().cards.at(5).level, 4);
    EXPECT_EQ(account().cards.at(5).count, 20 - 2 - 5 - 10);
    EXPECT_EQ(account().gold, 125 - 10 - 30 - 80);
    EXPECT_EQ(account().level, 2);
    EXPECT_EQ(account().xp, 4 + 8 + 16 - 12);
}

TEST_F(Economy, MarketCardsGetDearerAndAreRenewedDaily)
{
    const int cardId = user["game"]["market"]["cards"][0]["id"].toInt();
    const auto buy = [&](int count) {
        return refusal("card.buy", fmt::format(R"({{"id": {}, "count": {}}})", cardId, count));
    };
    const int copies = account().cardCopies(cardId);
    EXPECT_EQ(buy(2), "");
    EXPECT_EQ(buy(3), "");
    // The nth copy costs 3n, and the count runs on between purchases: 3 + 6 for the first two, 9 +
    // 12 + 15 for the next three. That is 45 in all and leaves 55.
    EXPECT_EQ(account().gold, 100 - 3 * (1 + 2 + 3 + 4 + 5));
    EXPECT_EQ(account().cardCopies(cardId), copies + 5);

    call("market.buy", R"({"id": 1})");
    EXPECT_EQ(account().gold, 555);
    EXPECT_EQ(account().crystals, 75);
    // With a million gold the 36 copies, 2538 at these prices, could be paid for, so the refusal
    // is about the count.
    edit([](Account& player) { player.gold = 1e6; });
    EXPECT_EQ(buy(-1), NOT_ALLOWED);
    EXPECT_EQ(buy(36), NOT_ALLOWED);

    // Still 5, as the refused purchases are not counted.
    EXPECT_EQ(call("market.get")["cards"][0]["buyed"], 5);
    runtime::advanceVirtualTime(24 * HOUR);
    EXPECT_EQ(call("market.get")["cards"][0]["buyed"], 0);
}

TEST_F(Economy, SlotChestsUnlockOneAtATimeOrOpenForCrystals)
{
    edit([](Account& player) {
        for (int chest = 0; chest < 4; ++chest)
            player.awardChest(3);
        // Four slots are full by now, so the fifth chest is turned away.
        EXPECT_EQ(player.awardChest(3), false);
    });
    call("chest.start", R"({"index": 1})");
    EXPECT_EQ(refusal("chest.start", R"({"index": 2})"), NOT_ALLOWED);
    runtime::advanceVirtualTime(HOUR);
    EXPECT_EQ(refusal("chest.open", R"({"index": 1})"), NOT_ALLOWED);
    call("chest.forceOpen", R"({"index": 1})");
    call("chest.forceOpen", R"({"index": 2})");
    // Skipping costs 12 crystals for the one hour that chest 1 had left, and 24 for the two hours
    // of chest 2, which was never started.
    EXPECT_EQ(account().crystals, 100 - 12 - 24);

    call("chest.start", R"({"index": 3})");
    runtime::advanceVirtualTime(2 * HOUR);
    // The two hours are over, so there is nothing left to skip. exchange gives the whole answer,
    // since the code is checked here beside the type.
    const Value error = client.exchange("chest.forceOpen", parseJson(R"({"index": 3})"))["error"];
    EXPECT_EQ(error["code"], "511");
    EXPECT_EQ(error["type"], "UserError.ChestAlreadyOpen");
    const double gold = account().gold;
    EXPECT_EQ(call("chest.open", R"({"index": 3})")["drop"][0]["value"], account().gold - gold);
    // Eight copies from the start and 14 from each of three opened chests make 50.
    EXPECT_EQ(copiesOf(account()), 8 + 3 * 14);
    EXPECT_THAT(account().chests, testing::ElementsAre(testing::Key(4)));
}

TEST_F(Economy, TwoFreeChestsAccumulateAndTheKingChestTakesTenStars)
{
    // A new account has both free chests saved up already; a third takes two hours more.
    call("chest.freeOpen");
    EXPECT_NEAR(call("chest.freeOpen")["stamp"].toNumber(), server::now(), 100);
    EXPECT_EQ(refusal("chest.freeOpen"), NOT_ALLOWED);
    runtime::advanceVirtualTime(2 * HOUR);
    EXPECT_EQ(refusal("chest.freeOpen"), "");

    // Stars for two king chests and one over. The second is refused in spite of the 11 stars left,
    // until 12 hours have gone by.
    edit([](Account& player) { player.kingChestStars = 21; });
    call("chest.kingOpen");
    EXPECT_EQ(refusal("chest.kingOpen"), NOT_ALLOWED);
    runtime::advanceVirtualTime(12 * HOUR);
    call("chest.kingOpen");
    EXPECT_EQ(account().kingChestStars, 1);
}

TEST_F(Economy, EveryChestKeepsItsPromise)
{
    const server::Content& content = local->content;
    for (const auto& chest : content.chests.list()) {
        SCOPED_TRACE(chest->id);
        // A fresh copy for each chest, emptied of cards and gold, so that whatever it holds
        // afterwards came from this chest alone.
        Account player = account();
        player.cards.clear();
        player.gold = 0;
        server::grantChest(content, local->random, player, *chest);

        EXPECT_NEAR(player.gold, chest->goldPromise->value, chest->goldPromise->delta);
        EXPECT_EQ(copiesOf(player), chest->cardPromise->count);
        std::map<int, int> byRarity;
        for (const auto& [id, card] : player.cards) {
            EXPECT_THAT(content.unlockedCards(chest->arenaId, 1), testing::Contains(id));
            byRarity[content.rarityOf(id).id] += card.count;
        }
        for (const game::SingleCardPromiseItem& share : chest->cardPromise->items) {
            // Looking up a rarity that gave no card creates it with 0, which passes a minimum of 0
            // and fails a higher one.
            EXPECT_GE(byRarity[share.rarity], share.minCount) << "rarity " << share.rarity;
            EXPECT_LE(byRarity[share.rarity], share.maxCount) << "rarity " << share.rarity;
        }
    }
}

TEST_F(Economy, TheTutorialsChestComesOnceAndAllowsAnUpgrade)
{
    edit([](Account& player) { player.tutorialSteps.clear(); });
    EXPECT_EQ(call("tutorial.step", R"({"id": 1})")["chest"], parseJson(R"({"id": 100, "index": 1})"));
    EXPECT_EQ(call("tutorial.step", R"({"id": 1})")["chest"], false);
    call("chest.start", R"({"index": 1})");
    runtime::advanceVirtualTime(5000);
    // The first drop is gold and the second the list of cards. Its first card is in the deck and
    // comes with enough copies for the upgrade.
    const int cardId = call("chest.open", R"({"index": 1})")["drop"][1]["value"][0]["id"].toInt();
    EXPECT_THAT(account().deckCards(), testing::Contains(cardId));
    EXPECT_EQ(refusal("card.upgrade", fmt::format(R"({{"id": {}}})", cardId)), "");

    EXPECT_EQ(call("tutorial.step", R"({"id": 2})")["chest"], false);
    EXPECT_EQ(call("tutorial.step", R"({"id": 6})")["chest"], false) << "skipping earns nothing";
    // Step 6 marks the skipped steps 3, 4 and 5 as done too.
    EXPECT_THAT(account().tutorialSteps, testing::ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(Economy, AchievementLevelsAreAnnouncedAndClaimedOnce)
{
    edit([&](Account& player) { player.addRate(local->content.arenas.getItem(4)->rate); });
    // The fall comes after the climb, and the count must stay at 4, the highest arena reached.
    edit([](Account& player) { player.addRate(-5000); });
    EXPECT_THAT(call("achievement.get").items(),
                testing::Contains(parseJson(R"(["arenaReach", {"complete": false, "dropped": 0, "count": 4}])")));
    EXPECT_EQ(client.eventsNamed("achievement.process").size(), 2u);
    // The same request claims one level after the other, for 5 and then 15 crystals; the third
    // finds none left.
    call("achievement.drop", R"({"id": 3})");
    call("achievement.drop", R"({"id": 3})");
    EXPECT_EQ(refusal("achievement.drop", R"({"id": 3})"), NOT_ALLOWED);
    EXPECT_EQ(account().crystals, 100 + 5 + 15);
}

TEST_F(Economy, AnAdministratorGrantsWhatTheyLike)
{
    becomeAdministrator();
    EXPECT_EQ(user["type"], "admin");
    call("hack", R"({"id": 9})");
    call("hack", R"({"type": "rate", "value": 70})");
    call("card.hack");
    call("card.hack", R"({"id": 6, "count": -1, "action": "add"})");
    call("card.hack", R"({"id": 5, "action": "remove"})");
    EXPECT_EQ(account().gold, 200);
    EXPECT_EQ(account().rate, 70);
    EXPECT_EQ(account().cardCopies(6), 100);
    EXPECT_EQ(account().cards.size(), local->content.battle.card->list().size() - 1);
    // Card 5 held place 0 of the first deck. The other cards do not move up, so the first one
    // listed has index 1.
    EXPECT_EQ(client.logIn()["game"]["deck"]["items"][0]["cards"][0]["index"], 1);
}

} // namespace mq::test

/*
 * Parses prices, promises and drops from JSON records and applies them to `Purse`, an account held
 * in memory. A price is checked and then paid, a promise or a drop is credited, and the test
 * compares the resulting balances with sums done by hand. The record's number selects the kind of
 * element: 1 and 2 are currencies, 3 is cards and, in promises and drops, 4 is experience.
 */
#include "game/model/drop/DropFactory.h"
#include "platform/core/Json.h"

#include <gmock/gmock.h>

namespace mq::game {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::ThrowsMessage;

// Starts with 100 and 10 of the currencies, four copies of card 7 and three of card 8. Reading an
// unknown currency or card throws, through `at`; crediting an unknown card creates it, as a drop
// may bring a new one.
struct Purse : IAccount {
    double currency(int currencyId) const override { return money.at(currencyId); }
    void addCurrency(int currencyId, double amount) override { money.at(currencyId) += amount; }
    int cardCopies(int cardId) const override { return cards.at(cardId); }
    void addCardCopies(int cardId, int count) override { cards[cardId] += count; }
    void addXP(int amount) override { xp += amount; }

    std::map<int, double> money{{1, 100}, {2, 10}};
    std::map<int, int> cards{{7, 4}, {8, 3}};
    int xp = 0;
};

TEST(Drops, APriceNeedsEveryElementAndPaysEach)
{
    // Reads as four copies of a card, 100 of currency 1 and 3 of currency 2. The count 100.9 loses
    // its fraction, or a purse of 100 could not pay it, and an "id" of 0 gives way to "_id".
    const auto price = DropFactory::parsePriceList(parseJson(
        R"([{"id":1,"data":{"count":4}}, {"_id":2,"data":{"count":100.9}}, {"id":0,"_id":3,"data":{"count":3}}])"));
    EXPECT_EQ(price->getPrice<PriceCurrencyItem>()->currencyId, 1);

    Purse purse;
    EXPECT_TRUE(price->isAffordable(purse, 7));
    EXPECT_FALSE(price->isAffordable(purse, 8));
    // The card element cannot be met without saying which card is meant.
    EXPECT_FALSE(price->isAffordable(purse));

    price->pay(purse, 7);
    EXPECT_THAT(purse.money, ElementsAre(Pair(1, 0), Pair(2, 7)));
    EXPECT_EQ(purse.cards[7], 0);
    // The copies are back but currency 1 is at 0, so one unmet element is enough to refuse.
    purse.cards[7] = 4;
    EXPECT_FALSE(price->isAffordable(purse, 7));
    EXPECT_TRUE(DropFactory::parsePrice(Value::array())->isAffordable(purse));
}

TEST(Drops, APromiseCreditsCurrencyAndExperienceOnly)
{
    const auto promise = DropFactory::parsePromiseList(parseJson(R"([
        {"id":1,"data":{"value":20,"delta":5}}, {"id":1,"data":{"value":1}}, {"id":4,"data":{"value":6}},
        {"id":5,"data":{"value":9}},
        {"id":3,"data":{"count":12,"items":[{"rarity":2,"minCount":1,"maxCount":3,"weight":40}]}}])"));
    // With two promises of currency 1, the getter returns the first, the one with a delta.
    EXPECT_EQ(promise->getGoldPromise()->delta, 5);
    EXPECT_FALSE(promise->getCrystalPromise());
    EXPECT_EQ(promise->getCardPromise()->count, 12);
    EXPECT_THAT(promise->getCardPromise()->items, ElementsAre(testing::FieldsAre(2, 1, 3, 40)));

    Purse purse;
    promise->apply(purse);
    // 100 + 20 + 1 = 121: both promises are added, the delta is not. The card promise and the
    // record with id 5 credit nothing.
    EXPECT_THAT(purse.money, ElementsAre(Pair(1, 121), Pair(2, 10)));
    EXPECT_THAT(purse.cards, ElementsAre(Pair(7, 4), Pair(8, 3)));
    EXPECT_EQ(purse.xp, 6);
}

TEST(Drops, ADropIsCreditedWholeButRevealsNeitherExperienceNorInnerLists)
{
    const auto drop = DropFactory::parseDrop(parseJson(R"([
        {"_id":3,"total":99,"value":[{"id":9,"count":2},{"id":7,"count":1}]},
        {"id":1,"value":50}, {"id":4,"value":8}, [{"id":2,"value":5}]])"));
    // One step for each card entry, then the currency. The 8 experience and the nested 5 of
    // currency 2 give no step, yet both are credited below.
    EXPECT_EQ(drop->revealSteps(), (std::vector<ShowDropStruct>{{true, 9, 2}, {true, 7, 1}, {false, 1, 50}}));

    Purse purse;
    drop->apply(purse);
    EXPECT_THAT(purse.money, ElementsAre(Pair(1, 150), Pair(2, 15)));
    // The copies come from the entries, 4 + 1 for card 7 and 2 for the new card 9; the "total" of
    // 99 has no effect.
    EXPECT_THAT(purse.cards, ElementsAre(Pair(7, 5), Pair(8, 3), Pair(9, 2)));
    EXPECT_EQ(purse.xp, 8);
}

TEST(Drops, UnreadableRecordsAreNamedInTheError)
{
    // The whole message is compared, so the order of the keys in the printed record matters too.
    const auto fails = [](auto parse, const char* record, const char* message) {
        EXPECT_THAT([&] { parse(parseJson(record)); }, ThrowsMessage<Error>(testing::StrEq(message)));
    };
    fails(DropFactory::parsePromise, R"({"_id":1})", R"(Failed to parse promise {"_id":1})");
    fails(DropFactory::parsePromise, R"({"id":3,"data":{}})", R"(Failed to parse promise {"id":3,"data":{}})");
    // The message names the element that failed, not the list around it.
    fails(DropFactory::parsePrice, R"([{"id":"2"}])", R"(Failed to parse price {"id":"2"})");
    fails(DropFactory::parsePrice, R"({"id":-1})", R"(Failed to parse price {"id":-1})");
    // The printed record has gained an "id" copied from "_id", so a drop is normalised before it
    // is read.
    fails(DropFactory::parseDrop, R"({"_id":5})", R"(Failed to parse drop {"_id":5,"id":5})");
    fails(DropFactory::parseDrop, R"({"id":3,"value":1})", R"(Failed to parse drop {"id":3,"value":1})");
}

} // namespace
} // namespace mq::game

/*
 * Logs a player into a clan of three and checks how server events, answers and failures change the
 * clan, the player's rights and the chat. A test pushes an event or starts an action through the
 * controller, then answers or fails the pending call and reads the result from clan(). The
 * expected numbers follow from the clan in the constructor, so a change there reaches the tests
 * below.
 */
#include "game/data/Server.h"
#include "game/lib/ControlLibrary.h"
#include "platform/runtime/Runtime.h"
#include "tests/game/data/PlayerFixture.h"
#include "tests/support/Thrown.h"

#include <fmt/format.h>

namespace mq::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Uid SELF = 7;
constexpr Uid BO = 8;
constexpr Uid CY = 9;

class PlayerClanTest : public PlayerFixture {
protected:
    PlayerClanTest()
    {
        // The data mixes shapes that the loading has to cope with: members come as pairs or as
        // objects, Bo has no entry among the ranks, rank holder 44 is no member, and the message
        // "broken" is dropped, which leaves four.
        logIn(R"({"clan": {"id": 3, "cardStamp": 0, "cardDonation": 0, "countDonation": 0, "data": {
            "id": 3, "title": "Miners", "membersCount": 3,
            "members": [[7, "p7"], {"uid": 8, "pid": "p8", "name": "Bo"}, [9, "p9"]],
            "ranks": [[7, 2], [9, 1], [44, 3]],
            "messages": [
                {"id": "mine", "type": "card", "uid": 7, "creation": 1, "cardId": 6, "incoming": 10},
                {"id": "theirs", "type": "card", "uid": 8, "creation": 1, "cardId": 5, "incoming": 3, "gifted": {"9": 1}},
                {"id": "offer", "type": "battle", "uid": 7, "creation": 1},
                {"id": "theirOffer", "type": "battle", "uid": 8, "creation": 1},
                {"id": "broken", "type": "text"}]}}})");
    }

    ClanData& clan() { return *player->clan.clan; }
};

// Bo, without a rank entry, can be promoted by a player of rank 2, whereas Cy at rank 1 would
// reach the player's own rank. At rank 3 the player may promote Cy but can no longer kick SELF.
TEST_F(PlayerClanTest, RightsFollowTheRanks)
{
    const PlayerController& controller = player->controller;
    EXPECT_TRUE(controller.canPromote(BO));
    EXPECT_FALSE(controller.canPromote(CY));
    EXPECT_TRUE(controller.canKick(SELF));

    server->pushEvent("clan.rankChanged", R"({"uid": 7, "rank": 3})");
    EXPECT_TRUE(controller.canPromote(CY));
    EXPECT_FALSE(controller.canKick(SELF));

    server->pushEvent("clan.userLeave", R"({"uid": 9})");
    EXPECT_FALSE(controller.canKick(CY));
    EXPECT_FALSE(controller.canDemote(CY));
}

TEST_F(PlayerClanTest, AFounderCanLeaveFromTheCallbackOfTheHandOver)
{
    server->pushEvent("clan.rankChanged", R"({"uid": 7, "rank": 3})");
    // The controller must be free again when the callback runs: kick() is started from within the
    // answer to the promotion, and the second answer() belongs to that kick.
    player->controller.promote(CY, 2, {this, [this] { player->controller.kick(); }});
    EXPECT_EQ(server->pending(), R"(clan.rank {"uid":9,"rank":3})");
    server->answer();
    server->answer();
    EXPECT_FALSE(player->clan.hasClan());
}

// The events name a missing member, missing messages, a join of someone who is already in, and a
// rate of 0. The counts stay as loaded and the rate stays 55, though its signal is still sent
// once.
TEST_F(PlayerClanTest, EventsAboutWhatIsNotThereChangeNothing)
{
    clan().rate = 55;
    count(player->clan.onClanRateChanged);
    server->pushEvent("clan.userLeave", R"({"uid": 44})");
    server->pushEvent("clan.addView", R"({"id": "gone"})");
    server->pushEvent("clan.cardGifted", R"({"messageId": "gone", "uid": 8})");
    server->pushEvent("clan.userJoin", R"({"id": 7, "pid": "p7", "rank": 0, "name": "Ada"})");
    server->pushEvent("clan.rateUpdate", R"({"rate": 0})");
    EXPECT_EQ(clan().membersCount, 3);
    EXPECT_EQ(clan().members.size(), 3u);
    EXPECT_EQ(clan().messages.size(), 4u);
    EXPECT_EQ(clan().rate, 55);
    EXPECT_EQ(sends, 1);
}

TEST_F(PlayerClanTest, OnlyTheOwnRankBelowOrAboveLeaderMarksTheJoinRequests)
{
    server->pushEvent("clan.message", R"({"id": "ask", "type": "join", "uid": 40, "pid": "p40", "creation": 1})");
    const Ref<ClanMessage> ask = clan().messageById("ask");
    ASSERT_TRUE(ask);
    const std::tuple<Uid, int, bool> changes[] = {
        {SELF, ClanMember::RANK_LEADER, false}, {SELF, ClanMember::RANK_ELDER, true},
        {SELF, ClanMember::RANK_MEMBER, true},  {SELF, ClanMember::RANK_FOUNDER, true},
        {BO, ClanMember::RANK_ELDER, false},
    };
    for (const auto& [uid, rank, marks] : changes) {
        // The mark is cleared before each change, so a true value comes from that change alone.
        // The rows share one clan and run in order: the player is a founder by the time Bo's rank
        // changes.
        ask->messageChanged = false;
        server->pushEvent("clan.rankChanged", fmt::format(R"({{"uid": {}, "rank": {}}})", uid, rank));
        EXPECT_EQ(clan().uidToMember(uid)->rank, rank);
        EXPECT_EQ(ask->messageChanged, marks) << uid << " to " << rank;
    }

    server->pushEvent("clan.userJoin", R"({"id": 40, "pid": "p40", "rank": 0, "name": "Dee", "messId": "ask"})");
    EXPECT_FALSE(clan().messageById("ask"));
    EXPECT_EQ(clan().membersCount, 4);
    EXPECT_EQ(clan().pidToMember("p40")->name, "Dee");
}

TEST_F(PlayerClanTest, ADonationWindowClosesAfterItsInterval)
{
    PlayerClanData& membership = player->clan;
    membership.setCountAdded(5);
    membership.setCountAdded(5);
    EXPECT_EQ(membership.countDonation, 2);

    // The clock moves by the whole interval, and the run after it gives timers the time to act.
    // The next donation then counts from 1 again.
    runtime::advanceVirtualTime(static_cast<std::int64_t>(ControlLibrary::instance()->cardDonatInterval));
    runtime::runFor(1100);
    EXPECT_EQ(membership.countDonation, 0);
    membership.setCountAdded(5);
    EXPECT_EQ(membership.countDonation, 1);
}

// Cy had already given 1 to Bo's request, so the event makes it 2 and the player's own cards stay
// at 3. The gift to the player's request adds a copy of card 6 and shows a message that begins
// with the giver's name.
TEST_F(PlayerClanTest, OnlyAGiftToTheOwnRequestAddsACard)
{
    server->pushEvent("clan.cardGifted", R"({"messageId": "theirs", "uid": 9})");
    server->pushEvent("clan.cardGifted", R"({"messageId": "mine", "uid": 8})");
    EXPECT_EQ(clan().messageById("theirs")->giftedBy(CY), 2);
    EXPECT_EQ(clan().messageById("mine")->totalGiftedCards(), 1);
    EXPECT_EQ(player->cards.getCardByID(5)->count.value(), 3);
    EXPECT_EQ(player->cards.getCardByID(6)->count.value(), 1);
    EXPECT_THAT(messages, ElementsAre(testing::StartsWith("Bo")));
}

// Bo's request wants 3 and has 1, so the second gift fills it: the message goes, and the callback
// has run for the first gift alone. Two cards leave the player's 3, and two drops of 5 raise the
// soft money from 100 to 110.
TEST_F(PlayerClanTest, TheGiftThatFillsARequestRemovesItWithoutCallingBack)
{
    for (int gift = 0; gift < 2; ++gift) {
        player->controller.sendCard("theirs", 5, {this, [this] { ++sends; }});
        server->answer(R"({"drop": [{"id": 1, "value": 5}]})");
    }
    EXPECT_EQ(sends, 1);
    EXPECT_FALSE(clan().messageById("theirs"));
    EXPECT_EQ(player->cards.getCardByID(5)->count.value(), 1);
    EXPECT_EQ(player->clan.countDonation, 2);
    EXPECT_EQ(player->money.soft.value(), 110);
}

// Both calls are still open when the player is expelled, so their answers meet a player without a
// clan. The card is taken off all the same, from 3 to 2.
TEST_F(PlayerClanTest, AnswersThatArriveAfterAnExpulsionStillCount)
{
    player->controller.sendCard("theirs", 5, {});
    player->controller.clanJoinReject(clan().messageById("offer"));
    server->pushEvent("clan.userLeave", R"({"uid": 7})");
    server->answer(R"({"drop": []})");
    server->answer();
    EXPECT_EQ(player->cards.getCardByID(5)->count.value(), 2);
}

TEST_F(PlayerClanTest, OnlyUnexpectedErrorsAreFatal)
{
    EXPECT_EQ(test::thrownBy([&] { player->controller.createClan("", "", 0, 0, 0, false); }),
              "Can't create clan. Already have one 3");
    // A rank refusal is an ordinary outcome without a fatal error, and it must free the
    // controller, since the same kick is sent again right after.
    player->controller.kick(BO);
    server->fail("ClanError.RankAccessError");
    EXPECT_THAT(fatalErrors, IsEmpty());

    player->controller.kick(BO);
    server->fail("ClanError.ClanAlreadyExist");
    EXPECT_THAT(fatalErrors, ElementsAre("clan leave  refused"));
}

TEST_F(PlayerClanTest, ACardRequestSendsItsIdAsTextAndStartsTheWaitWhenAccepted)
{
    count(player->clan.onCardRequestStampBegin);
    player->controller.requestCard(6);
    EXPECT_EQ(server->pending(), R"(clan.message {"type":"card","cardId":"6"})");
    EXPECT_EQ(sends, 0);
    server->answer(R"({"id": "m1"})");
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(player->clan.cardStamp, serverNow() + ControlLibrary::instance()->cardAskInterval);
}

TEST_F(PlayerClanTest, ABattleOfferWhileTheControllerIsBusyIsRefusedAtOnce)
{
    player->controller.kick(BO);
    std::vector<std::string> answers;
    const PlayerController::MessageCallback collect{
        this, [&](bool sent, const std::string& id) { answers.push_back(fmt::format("{} {}", sent, id)); }};
    // Left unanswered, the chat would show the offer as sent and waiting for good.
    player->controller.sendBattleMessage("go", 1, collect);
    EXPECT_THAT(answers, ElementsAre("false "));
    server->answer();

    player->controller.sendBattleMessage("go", 1, collect);
    EXPECT_EQ(server->pending(), R"(clan.message {"type":"battle","text":"go","arena":1})");
    server->answer(R"({"id": "m2"})");
    EXPECT_THAT(answers, ElementsAre("false ", "true m2"));
}

TEST_F(PlayerClanTest, ABrokenSocketWithdrawsOnlyTheOwnBattleOffers)
{
    server->breakSocket();
    EXPECT_FALSE(clan().messageById("offer"));
    EXPECT_TRUE(clan().messageById("theirOffer"));
}

} // namespace
} // namespace mq::game

#include "tests/game/data/PlayerFixture.h"
#include "tests/support/Thrown.h"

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
    player->controller.promote(CY, 2, {this, [this] { player->controller.kick(); }});
    EXPECT_EQ(server->pending(), R"(clan.rank {"uid":9,"rank":3})");
    server->answer();
    server->answer();
    EXPECT_FALSE(player->clan.hasClan());
}

TEST_F(PlayerClanTest, EventsAboutWhatIsNotThereChangeNothing)
{
    server->pushEvent("clan.userLeave", R"({"uid": 44})");
    server->pushEvent("clan.addView", R"({"id": "gone"})");
    server->pushEvent("clan.cardGifted", R"({"messageId": "gone", "uid": 8})");
    EXPECT_EQ(clan().membersCount, 3);
    EXPECT_EQ(clan().messages.size(), 4u);
}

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
    player->controller.kick(BO);
    server->fail("ClanError.RankAccessError");
    EXPECT_THAT(fatalErrors, IsEmpty());

    player->controller.kick(BO);
    server->fail("ClanError.ClanAlreadyExist");
    EXPECT_THAT(fatalErrors, ElementsAre("clan leave  refused"));
}

TEST_F(PlayerClanTest, ABrokenSocketWithdrawsOnlyTheOwnBattleOffers)
{
    server->breakSocket();
    EXPECT_FALSE(clan().messageById("offer"));
    EXPECT_TRUE(clan().messageById("theirOffer"));
}

} // namespace
} // namespace mq::game

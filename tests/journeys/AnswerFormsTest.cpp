// The game's whole start and its trade with the server, in each form of answer that it can ask for.

#include "game/data/Player.h"
#include "game/lib/AchiLibrary.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ChestLibrary.h"
#include "game/lib/HackLibrary.h"
#include "game/lib/MarketLibrary.h"
#include "game/lib/PVEArenaLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "game/lib/TutorialLibrary.h"
#include "platform/codec/Amf3.h"
#include "platform/codec/CodecError.h"
#include "platform/codec/Deflate.h"
#include "platform/core/Json.h"
#include "tests/journeys/CardsJourney.h"

#include <algorithm>

namespace mq::game {
namespace {

using namespace test;
using namespace testing;

/// 15 minutes or 6 crystals to unlock, and 2 hours or 24.
constexpr int SILVER_CHEST = 2;
constexpr int GOLD_CHEST = 3;
/// Enough copies of it for its next level.
constexpr int UPGRADED_CARD = 5;

// Runs the same journey once for each form of answer and keeps a copy of what the server sends.
// The constructor chooses the form and sets the tap before a test calls start, because the login
// and the library answers are among what is checked.
struct AnswerForms : CardsJourney, WithParamInterface<AnswerForm> {
    struct Sent {
        server::ConnectionId connection;
        Bytes payload;
    };

    AnswerForms()
    {
        answerIn(GetParam());
        local->api.tap = unowned([this](server::ConnectionId connection, ByteView payload) {
            // The bytes are copied, since they are read only much later, after the game has gone
            // on.
            sent.push_back({connection, {payload.begin(), payload.end()}});
        });
    }

    /// Each answer and event that the server sent, read as the form wants it; a failure for each that is not.
    std::vector<Value> readAnswers() const
    {
        std::vector<Value> answers;
        for (const auto& [connection, payload] : sent) {
            // An unreadable payload fails the test but does not end the loop, so the other answers
            // are still read.
            try {
                answers.push_back(GetParam() == AnswerForm::Json ? parseJson(asText(payload))
                                                                 : readAmf(connection, payload));
            } catch (const Error& error) {
                ADD_FAILURE() << "Not in the form asked for, " << payload.size() << " bytes: " << error.what();
            }
        }
        return answers;
    }

    /// The socket's frames are also compressed.
    static Value readAmf(server::ConnectionId connection, ByteView payload)
    {
        // Only a payload with a connection id is inflated; one with id 0 is read as it stands. A
        // frame that does not inflate ends as a failure in readAnswers.
        const std::optional<Bytes> inflated =
            connection ? codec::inflateRaw(payload) : Bytes(payload.begin(), payload.end());
        if (!inflated)
            throw Error("Not compressed");
        return codec::readAmf3(*inflated);
    }

    /// The library came in an answer as the server holds it, and the game took in every record of it.
    template <class Library> void expectWhole(const std::vector<Value>& answers)
    {
        const Library& library = *Library::instance();
        const Value held = local->content.library(library.name());
        const auto carried = std::ranges::find_if(
            answers, [&](const Value& answer) { return answer["response"][library.name()].hasValue(); });
        // Guards the iterator used below. It ends only this function, so the libraries after this
        // one are still checked.
        ASSERT_NE(carried, answers.end()) << library.name();
        // Both sides are written out as JSON, so the comparison is the same whichever form the
        // answer had.
        EXPECT_EQ(toJson((*carried)["response"][library.name()]), toJson(held)) << library.name();
        EXPECT_EQ(library.list().size(), held.size()) << library.name();
        for (const Value& record : held.items())
            EXPECT_TRUE(library.getItem(record["id"].toInt())) << library.name() << " " << record["id"].toInt();
    }

    std::vector<Sent> sent;
};

TEST_P(AnswerForms, AGameLogsInLoadsItsLibrariesTradesAndHearsEvents)
{
    start([](server::Account& account) {
        account.level = 5;
        account.gold = 20'000;
        account.crystals = 100;
        account.cards[UPGRADED_CARD] = {.count = 20, .level = 1};
        account.chests = {{1, {SILVER_CHEST}}, {2, {GOLD_CHEST}}};
    });
    Player& player = *Player::instance();
    EXPECT_EQ(player.uid(), account().uid);
    // Read before any trade, so the libraries have to be among the answers of the start itself.
    const std::vector<Value> atTheStart = readAnswers();
    expectWhole<AchiLibrary>(atTheStart);
    expectWhole<ArenaLibrary>(atTheStart);
    expectWhole<ChestLibrary>(atTheStart);
    expectWhole<HackLibrary>(atTheStart);
    expectWhole<MarketLibrary>(atTheStart);
    expectWhole<PVEArenaLibrary>(atTheStart);
    expectWhole<RarityLibrary>(atTheStart);
    expectWhole<TutorialLibrary>(atTheStart);
    for (const Ref<CardData>& card : player.cards.allCards())
        EXPECT_TRUE(card->lib && card->rarity) << card->libId;
    EXPECT_EQ(disagreement(), "");

    player.controller.startDefaultChest(player.chests.chestAt(1));
    // The call returns before the server has acted, so each request is followed by a wait on the
    // server's own account.
    waitUntil([&] { return account().chests.at(1).stamp.has_value(); }, "the unlocking");
    player.controller.forceOpen(player.chests.chestAt(2));
    waitUntil([&] { return !account().chests.contains(2); }, "the forced opening");
    ASSERT_FALSE(player.market.availableCards.empty());
    player.controller.buyCard(player.market.availableCards.front(), 1);
    waitUntil([&] { return account().market.offers.front().bought == 1; }, "the purchase");
    // The controller takes it once the purchase has been answered.
    waitUntil([&] { return player.controller.upgradeCard(card(UPGRADED_CARD)); }, "the controller to be free");
    waitUntil([&] { return account().cards.at(UPGRADED_CARD).level == 2; }, "the upgrade");
    expectThePlayerAsTheServerHasHim();
    // Only the forced opening of the gold chest costs crystals, 24 of the 100. The silver one is
    // merely started, and neither the purchase nor the upgrade may touch them.
    EXPECT_EQ(account().crystals, 100 - 24);

    // Done on the server's side without a request from the client, which has to learn of it from
    // an event.
    local.joinClan(device, local.foundClan(local.seed()));
    waitUntil([&] { return player.clan.hasClan(); }, "the pushed arrival in the clan");

    // Everything since the start is read again, so the login is among it as well as the pushed
    // event.
    const std::vector<Value> answers = readAnswers();
    const auto isLogin = [](const Value& answer) { return answer["response"]["user"]["ssig"].isString(); };
    const auto isArrival = [](const Value& answer) { return answer["event"] == Value("clan.joinClan"); };
    EXPECT_THAT(answers, AllOf(SizeIs(Gt(10)), Contains(Truly(isLogin)), Contains(Truly(isArrival))));
}

INSTANTIATE_TEST_SUITE_P(, AnswerForms, Values(AnswerForm::CompressedAmf, AnswerForm::Json),
                         [](const TestParamInfo<AnswerForm>& form) {
                             // Test names must differ from each other, so a third form would need
                             // a branch of its own here, and one in readAnswers, where whatever is
                             // not Json is read as AMF.
                             return form.param == AnswerForm::Json ? "Json" : "CompressedAmf";
                         });

} // namespace
} // namespace mq::game

/*
 * Tests clans from two sides at once: the fixture's player and a Mate with an account and
 * connection of its own. One of them acts through the protocol, and the test then looks at the
 * events the other hears, at both accounts and at the chat kept by the server. Several tests close
 * connections, restart the server or move virtual time to check presence, stored gifts and expiry.
 * A second fixture turns on the simulated clan mates, which then act without any client behind
 * them.
 */
#include "localserver/clan/Chat.h"
#include "platform/runtime/Runtime.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/UncaughtErrors.h"

#include <sqlite3.h>

#include <memory>

namespace mq::test {

namespace {

using server::Clan;
using testing::ElementsAre;
using testing::IsEmpty;

// Also the answer to a second card request made right after the first, so it does not always speak
// of a rank.
constexpr const char* RANK_ERROR = "ClanError.RankAccessError";
// Gifts are refused with this same error whatever the reason: to oneself, beyond a giver's share,
// over the budget or to an expired request. A test must therefore arrange that just one reason
// applies.
constexpr const char* NOT_A_MEMBER = "ClanError.UserNotAMember";
// Covers a clan that is gone, a player who has no clan, and a clan that exists but cannot be
// joined.
constexpr const char* NOT_FOUND = "ClanError.ClanNotFound";
// The trophies and the icon are looked for again after the change, so they have to differ from
// what a clan starts with.
constexpr const char* SETTINGS = R"({"description": "New", "trophies": 7, "icon": 9, "private": true})";
/// A common card of the starting deck.
constexpr int COMMON = 5;
constexpr std::int64_t HOUR = 3'600'000;

// A second player who is logged in from construction on. Its connection lives as long as the
// object, so a Mate made inside a loop goes offline at the end of each pass.
struct Mate {
    // Level 3 matches what SetUp gives the fixture's player. The 100 copies let a mate make gifts
    // without running out, and make the number given easy to read off.
    explicit Mate(LocalServer& local)
        : device(local.seed([](server::Account& player) { player.level = 3, player.cards[COMMON].count = 100; })),
          uid(local.account(device).uid)
    {
        client.logIn();
    }

    Value call(std::string_view method, std::string_view params = "{}")
    {
        return client.call(method, parseJson(params));
    }
    /// After a round trip, by which all earlier events have come.
    std::vector<Value> heard(std::string_view event)
    {
        call("session");
        call("session");
        return client.eventsNamed(event);
    }

    // The order of these members matters: they are initialised as declared, and both uid and
    // client are made from the device.
    Device device;
    int uid;
    ProtocolClient client{device};
};

std::vector<std::string> fieldOf(const Value& list, std::string_view key)
{
    // Every value is turned into text, numbers too, so expectations are written as strings, such
    // as "2" for a count of 2.
    std::vector<std::string> values;
    for (const Value& item : list.items())
        values.push_back(item[key].toString());
    return values;
}

class Clans : public ServerFixture {
protected:
    using ServerFixture::ServerFixture;

    void SetUp() override
    {
        // The mate is a member and so already exists and is logged in when this runs. Here only
        // the fixture's own player is brought to the same level.
        edit([](server::Account& player) { player.level = 3; });
    }

    /// The player's clan, with `mate` in it.
    int foundWithMate()
    {
        // Founds the clan on the server directly rather than by clan.create, so tests need neither
        // the gold nor the rate that the call demands.
        const int clanId = local.foundClan(device);
        local.joinClan(mate.device, clanId);
        return clanId;
    }

    // Reads the server's own chat and not what a client has heard, so it also works while the
    // player is disconnected. It follows the account's current clan, which has to be set first.
    std::vector<Value> chatOf(const char* type) { return server::chat::messages(*local, account().clan.id, type); }

    Mate mate{local};
};

class SimulatedClans : public Clans {
protected:
    // The options are needed before any member of this class exists, which is why lively() is
    // static.
    SimulatedClans() : Clans(lively()) {}

    static server::Options lively()
    {
        server::Options options = LocalServer::defaults();
        options.simulatesClanMates = true;
        return options;
    }
};

} // namespace

TEST_F(Clans, AClanIsPaidForFoundAndKeptAcrossARestart)
{
    const std::string form =
        R"({"title": " Ёжики", "description": "Hi", "trophies": 0, "region": 0, "icon": 4, "private": false})";
    EXPECT_EQ(refusal("clan.create", form), NOT_ALLOWED);
    // The price is 500, as 1100 becomes 600. With one member of rate 301 the clan's rate is 150,
    // half of it rounded down.
    edit([](server::Account& player) { player.gold = 1100, player.rate = 301; });
    const Value created = call("clan.create", form)["data"];
    EXPECT_EQ(account().gold, 600);
    EXPECT_EQ(created["rate"], 150);
    EXPECT_EQ(refusal("clan.create", form), "ClanError.ClanAlreadyExist");
    call("clan.message", R"({"type": "text", "text": "<b>{x}</b> 🙂"})");
    call("clan.message", R"({"type": "battle", "text": "", "arena": 1})");

    // The search finds part of a title whatever its case, in Cyrillic as well, and the title's
    // leading space is kept.
    EXPECT_THAT(fieldOf(mate.call("clan.search", R"({"title": "ёЖ"})"), "title"), ElementsAre(" Ёжики"));
    // An outsider may look at a clan but does not get its chat.
    EXPECT_FALSE(mate.client.call("clan.get", Value::object({{"id", created["id"]}})).has("messages"));

    local.restart();
    client.connect();
    const Value clan = client.logIn()["game"]["clan"];
    EXPECT_EQ(clan["membersOnline"], 1);
    EXPECT_EQ(clan["data"]["ranks"], Value::array({Value::array({account().uid, 3})}));
    // The text message outlives the restart, the battle offer does not: its empty text would
    // otherwise be a second element.
    EXPECT_THAT(fieldOf(clan["data"]["messages"], "text"), ElementsAre("<b>{x}</b> 🙂"));

    call("clan.leave");
    // With its last member gone the clan no longer exists, neither by its id nor as the player's
    // own.
    EXPECT_EQ(client.refusal("clan.get", Value::object({{"id", created["id"]}})), NOT_FOUND);
    EXPECT_EQ(refusal("clan.get"), NOT_FOUND);
}

TEST_F(Clans, NamesAndTextsReachOthersWithoutControlCharacters)
{
    // ESC, CR, LF, TAB, NUL-adjacent SOH, DEL and the C1 controls U+0080, U+009B and U+009F go; a no-break space
    // (just past C1) stays, and so do characters whose later bytes look like C1 controls (Å is C3 85).
    const std::string typed = "a\x1b[2Jb\r\nc\td\x7f"
                              "e\u0080\u009b\u009f\u00a0Åé€🙂\x01";
    // Of the escape sequence just the ESC goes, so its printable rest "[2J" stays. The typed
    // literal is broken after \x7f because the following e would be read as another hex digit.
    const std::string plain = "a[2Jbcde\u00a0Åé€🙂";
    edit([](server::Account& player) { player.gold = 1100, player.rate = 301; });
    // The name is changed before anything is posted, since the messages are checked for the
    // sender's name too.
    client.call("settings.changeName", Value::object({{"name", typed}}));
    const Value created = client.call("clan.create", Value::object({{"title", typed},
                                                                    {"description", typed},
                                                                    {"trophies", 0},
                                                                    {"region", 0},
                                                                    {"icon", 4},
                                                                    {"private", false}}))["data"];
    local.joinClan(mate.device, created["id"].toInt());
    client.call("clan.message", Value::object({{"type", "text"}, {"text", typed}}));
    client.call("clan.message", Value::object({{"type", "battle"}, {"text", typed}, {"arena", 1}}));

    // With an id the answer is the clan itself, while without one the clan stands under "data".
    const Value clan = mate.client.call("clan.get", Value::object({{"id", created["id"]}}));
    EXPECT_EQ(clan["title"], plain);
    EXPECT_EQ(clan["description"], plain);
    EXPECT_EQ(account().name, plain);
    std::vector<Value> heard = mate.heard("clan.message");
    // The mate's own arrival is announced too.
    std::erase_if(heard, [&](const Value& message) { return message["uid"] != account().uid; });
    ASSERT_EQ(heard.size(), 2u);
    for (const Value& message : heard) {
        EXPECT_EQ(message["text"], plain) << toJson(message);
        EXPECT_EQ(message["name"], plain) << toJson(message);
    }
}

TEST_F(Clans, SearchesFilterAndTheTopRanks)
{
    const auto titles = [&](std::string_view params) { return fieldOf(call("clan.search", params), "title"); };
    EXPECT_THAT(titles(R"({"title": "crew", "canJoin": true})"), ElementsAre("Pebble Crew", "Lantern Crew"));
    EXPECT_THAT(titles(R"({"title": "crew", "membersMin": 8, "membersMax": 9})"),
                ElementsAre("Moonfall Crew", "Crystal Crew"));
    EXPECT_THAT(titles(R"({"title": "crew", "rate": 8000})"), ElementsAre("Moonfall Crew"));
    // A percent sign is searched for as a plain character. As an SQL wildcard it would match every
    // clan.
    EXPECT_THAT(titles(R"({"title": "%"})"), IsEmpty());
    const Value top = call("clan.top");
    ASSERT_EQ(top.size(), 6u);
    EXPECT_EQ(top[0]["title"], "Moonfall Crew");
    EXPECT_TRUE(top[0].has("delta"));
    // The clan does exist, its id comes from the list just received, and still the request is
    // answered as if it did not.
    EXPECT_EQ(client.refusal("clan.join.request", Value::object({{"clanId", top[0]["id"]}})), NOT_FOUND);
}

TEST_F(Clans, AClosedClanAdmitsThroughAnElderAndTheOtherApplicationsLapse)
{
    const int clanId = local.foundClan(device, {.title = "Shut", .isPrivate = true});
    const Value applicant = Value::object({{"pid", mate.device.pid()}});
    const auto apply = [&](int id) {
        mate.client.call("clan.join.request", Value::object({{"clanId", id}, {"text", "Please"}}));
    };
    apply(clanId);
    // The rejection removes the application, so the accept that follows finds nothing and the mate
    // stays without a clan.
    client.call("clan.join.reject", applicant);
    client.call("clan.join.accept", applicant);
    EXPECT_EQ(local.account(mate.device).clan.id, 0) << "there was nothing left to accept";

    // The application to clan 2 is left open on purpose: joining elsewhere must remove it there.
    // The doubled one to the private clan must show as a single chat message.
    apply(2);
    apply(clanId);
    apply(clanId);
    ASSERT_EQ(chatOf("join").size(), 1u);
    // Taken before the accept, which removes the request from the chat. The userJoin event names
    // this id so that clients can remove it as well.
    const Value requestId = chatOf("join")[0]["id"];
    client.call("clan.join.accept", applicant);
    EXPECT_EQ(client.awaitEvent("clan.userJoin")["messId"], requestId);
    EXPECT_EQ(mate.heard("clan.joinClan").at(0)["membersOnline"], 2);
    EXPECT_EQ(mate.heard("clan.message").at(0)["ownUid"], account().uid);
    EXPECT_THAT(server::chat::messages(*local, 2), IsEmpty());

    mate.client.socket.close();
    client.awaitEvent("clan.userOffline");
    EXPECT_EQ(client.eventsNamed("clan.userOnline").size(), 1u);
}

/// The mates' comings and goings in the client's run since that event of it, as the server logged them.
std::vector<std::string> presenceSince(ProtocolClient& client, std::size_t from)
{
    std::vector<std::string> heard;
    const Value log = client.call("user.events.get");
    // The caller took the log's size as from, so the first entry looked at is the first one logged
    // afterwards. The prefix also covers joining and leaving, so an unexpected one of those would
    // show up in the comparison.
    for (std::size_t index = from; index < log.size(); ++index) {
        if (const std::string name = log[index]["event"].toString(); name.starts_with("clan.user"))
            heard.push_back(name);
    }
    return heard;
}

TEST_F(Clans, MatesHearOfEachOtherInTurnsAcrossARestartAndARefusedReturn)
{
    foundWithMate();
    using Return = std::function<void()>;
    const Return player = [&] {
        client.connect();
        call("session");
    };
    // An unknown method is the first thing sent on the new connection. Its refusal must not keep
    // the next valid call from bringing the mate online.
    const Return mateAfterARefusal = [&] {
        mate.client.connect();
        EXPECT_EQ(mate.client.refusal("no.such.method"), "ApiError.UnknownMethod");
        mate.call("session");
    };
    const Return mateAgain = [&] {
        mate.client.connect();
        mate.call("session");
    };
    // Whoever returns first, each must be told of the other's going and coming exactly once and in
    // that order, though the restart itself announced nothing.
    const std::vector<std::pair<Return, Return>> orders = {
        {player, mateAgain}, {mateAgain, player}, {mateAfterARefusal, player}};
    for (const auto& [first, second] : orders) {
        // Both sizes are taken before the restart, so the comparison covers this pass alone and
        // not the passes before it.
        const std::size_t playersFrom = client.call("user.events.get").size();
        const std::size_t matesFrom = mate.client.call("user.events.get").size();
        // The server goes with its connections and says nothing of them.
        local.restart();
        first();
        second();
        EXPECT_THAT(presenceSince(client, playersFrom), ElementsAre("clan.userOffline", "clan.userOnline"));
        EXPECT_THAT(presenceSince(mate.client, matesFrom), ElementsAre("clan.userOffline", "clan.userOnline"));
    }

    // A new run starts from the count that the others' words add up to.
    ProtocolClient nextRun(mate.device);
    EXPECT_EQ(nextRun.logIn()["game"]["clan"]["membersOnline"], 2);
    mate.client.socket.close();
    client.awaitEvent("clan.userOffline");
}

TEST_F(Clans, AMateWhoseGoingTheStoreRefusedIsNotCountedOnlineForever)
{
    foundWithMate();
    // Lets the mate's arrival settle before the store is locked, so that the going is the write
    // that fails.
    mate.heard("clan.userOnline");
    {
        // Another writer holds the store while the mate's connection closes.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((local->options.stateFolder / "store.sqlite").c_str(), &other), SQLITE_OK);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(other, sqlite3_close);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without any change being made, and
        // holds it until the COMMIT below.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        mate.client.socket.close();
        // Gives the server time to notice the closed connection and to fail on the locked store.
        // Committing earlier could let the write succeed.
        runtime::runFor(500);
        EXPECT_THAT(takeUncaughtErrors(), testing::Contains(testing::HasSubstr("database is locked")));
        ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // The mate never comes back: the next call of anyone's settles it.
    call("session");
    client.awaitEvent("clan.userOffline");
    // Waiting for an event leaves it in the client's list, so a count of 1 means that the going
    // was announced once and not repeated.
    EXPECT_EQ(client.eventsNamed("clan.userOffline").size(), 1u);
    ProtocolClient nextRun(device);
    EXPECT_EQ(nextRun.logIn()["game"]["clan"]["membersOnline"].toInt(), 1);
}

TEST_F(Clans, EachRankMayOnlyDoItsOwn)
{
    const int clanId = foundWithMate();
    Mate third(local);
    local.joinClan(third.device, clanId);
    const auto rank = [](int uid, int to) { return Value::object({{"uid", uid}, {"rank", to}}); };
    // Tries the same six actions each time it is called, so the lists below can be read by
    // position: reject, settings, mail, make an elder, make a leader, expel the founder. A braced
    // list is evaluated from left to right, and an action that is allowed takes effect.
    const auto outcomes = [&] {
        const Value mail = Value::object({{"type", "inbox"}, {"header", "H"}, {"text", "T"}});
        return std::vector{mate.client.refusal("clan.join.reject", Value::object({{"pid", "and.x"}})),
                           mate.client.refusal("clan.settings", parseJson(SETTINGS)),
                           mate.client.refusal("clan.message", mail),
                           mate.client.refusal("clan.rank", rank(third.uid, Clan::ELDER)),
                           mate.client.refusal("clan.rank", rank(third.uid, Clan::LEADER)),
                           mate.client.refusal("clan.leave", Value::object({{"uid", account().uid}}))};
    };
    // "and.x" has applied for nothing, yet a plain member gets the rank error: the rank is checked
    // before the application is looked for. For an elder the same call passes and changes nothing.
    EXPECT_THAT(outcomes(), testing::Each(RANK_ERROR));
    EXPECT_EQ(mate.client.refusal("clan.leave", Value::object({{"uid", third.uid}})), RANK_ERROR);
    client.call("clan.rank", rank(mate.uid, Clan::ELDER));
    EXPECT_THAT(outcomes(), ElementsAre("", RANK_ERROR, RANK_ERROR, RANK_ERROR, RANK_ERROR, RANK_ERROR));
    client.call("clan.rank", rank(mate.uid, Clan::LEADER));
    // A leader may name an elder but not another leader, and cannot expel the founder. The third
    // player is an elder from here on.
    EXPECT_THAT(outcomes(), ElementsAre("", "", "", "", RANK_ERROR, RANK_ERROR));
    EXPECT_EQ(third.heard("clan.settingsChanged").at(0)["trophies"], 7);
    // The icon is also kept in every member's own account, so a change of settings has to reach
    // those who did not make it.
    EXPECT_EQ(local.account(third.device).clan.icon, 9);

    // Ranks end at 3, the founder's, so 4 is the first undefined one.
    EXPECT_EQ(client.refusal("clan.rank", rank(mate.uid, 4)), "ClanError.UndefinedClanRank");
    EXPECT_EQ(client.refusal("clan.rank", rank(account().uid, 0)), RANK_ERROR);
    EXPECT_EQ(client.refusal("clan.rank", rank(1, 1)), NOT_A_MEMBER);
    EXPECT_EQ(refusal("clan.message", R"({"type": "system"})"), "ClanError.WrongClanMessageType");

    mate.client.call("clan.leave", Value::object({{"uid", third.uid}}));
    EXPECT_EQ(third.heard("clan.userLeave").at(0)["uid"], third.uid);
    EXPECT_EQ(third.client.refusal("clan.message", parseJson(R"({"type": "text", "text": "?"})")), NOT_A_MEMBER);

    // A founder cannot leave while others remain. Handing the founder's rank to the mate first
    // makes it possible, and the mate is then the only member, with rank 3.
    EXPECT_EQ(refusal("clan.leave"), RANK_ERROR);
    client.call("clan.rank", rank(mate.uid, Clan::FOUNDER));
    call("clan.leave");
    EXPECT_EQ(mate.call("clan.get")["data"]["ranks"], Value::array({Value::array({mate.uid, 3})}));
}

TEST_F(Clans, GiftsMoveCardsWithinTheLimitsAndWaitForAnAbsentReceiver)
{
    const int clanId = foundWithMate();
    const std::string ask = R"({"type": "card", "cardId": "5"})";
    const Value gift = Value::object({{"messageId", call("clan.message", ask)["id"]}, {"cardId", COMMON}});
    EXPECT_EQ(refusal("clan.message", ask), RANK_ERROR);
    EXPECT_EQ(client.refusal("clan.gift", gift), NOT_A_MEMBER) << "to oneself";

    // This gift comes while the receiver is online, which is what "before" counts at the later
    // login.
    EXPECT_EQ(mate.client.call("clan.gift", gift)["drop"].size(), 2u);
    EXPECT_EQ(client.awaitEvent("clan.cardGifted")["uid"], mate.uid);
    EXPECT_THAT(mate.heard("clan.cardGifted"), IsEmpty());
    EXPECT_EQ(local.account(mate.device).gold, 105);

    client.socket.close();
    mate.client.awaitEvent("clan.userOffline");
    mate.client.call("clan.gift", gift);
    // The mate has now given twice, once with the receiver present and once without, and a third
    // gift is refused.
    EXPECT_EQ(mate.client.refusal("clan.gift", gift), NOT_A_MEMBER) << "two for each giver";
    // Four more givers with two cards each make 8, and with the mate's 2 the request is filled at
    // 10 and leaves the chat. The player goes from 1 copy to 11, the mate from 100 to 98.
    for (int giver = 0; giver < 4; ++giver) {
        Mate other(local);
        local.joinClan(other.device, clanId);
        other.client.call("clan.gift", gift);
        other.client.call("clan.gift", gift);
    }
    EXPECT_THAT(chatOf("card"), IsEmpty());
    EXPECT_EQ(account().cardCopies(COMMON), 11);
    EXPECT_EQ(local.account(mate.device).cardCopies(COMMON), 98);

    client.connect();
    const Value clan = client.logIn()["game"]["clan"];
    EXPECT_EQ(clan["data"]["donation"], 10);
    EXPECT_EQ(clan["gifted"]["before"], 1);
    // Only gifts made during the absence are listed: 1 from the mate and 2 from each of the four
    // others. These 9 and the 1 from before add up to the donation of 10.
    EXPECT_THAT(fieldOf(clan["gifted"]["users"], "cards"), ElementsAre("1", "2", "2", "2", "2"));
    // The report is given once, so a second login no longer has it.
    EXPECT_FALSE(client.logIn()["game"]["clan"].has("gifted"));
}

TEST_F(Clans, TheDonationBudgetAndARequestBothRunOut)
{
    foundWithMate();
    const auto ask = [&] {
        return Value::object(
            {{"messageId", call("clan.message", R"({"type": "card", "cardId": "5"})")["id"]}, {"cardId", COMMON}});
    };
    const Value stale = ask();
    // Sets the mate's budget as used up just now. The request is still fresh, so the first refusal
    // can come from the budget alone.
    local.edit(mate.device, [](server::Account& player) {
        player.clan.cardDonation = server::now();
        player.clan.countDonation = 60;
    });
    EXPECT_EQ(mate.client.refusal("clan.gift", stale), NOT_A_MEMBER);
    runtime::advanceVirtualTime(4 * HOUR + 1000);
    // Four hours later the budget is free again, as the gift to a new request shows, so this time
    // it is the old request that has run out. The count then begins anew at 1.
    EXPECT_EQ(mate.client.refusal("clan.gift", stale), NOT_A_MEMBER);
    mate.client.call("clan.gift", ask());
    EXPECT_EQ(local.account(mate.device).clan.countDonation, 1);
}

TEST_F(Clans, AFriendlyBattleIsFoughtOnceAndItsReplayShared)
{
    foundWithMate();
    const auto offer = [&] {
        return Value::object({{"messageId", call("clan.message", R"({"type": "battle", "arena": 1})")["id"]}});
    };
    const Value cancelled = offer();
    client.call("clan.battle.cancel", cancelled);
    // Joining an offer that is no longer open is not an error but gives an empty answer.
    EXPECT_EQ(mate.client.call("clan.battle.join", cancelled).size(), 0u);

    const Value open = offer();
    // Cancelling someone else's offer has no effect, and neither has joining one's own. The offer
    // must still be open for the join after them.
    mate.client.call("clan.battle.cancel", open);
    EXPECT_EQ(client.call("clan.battle.join", open).size(), 0u);
    const Value state = mate.client.call("clan.battle.join", open);
    Value found = client.awaitEvent("battle.opponentFound");
    // The event has a number of its own that the mate's answer lacks. Apart from it both players
    // must get the same start state.
    found.remove("__id");
    EXPECT_EQ(found, state);
    EXPECT_EQ(mate.client.call("clan.battle.join", open).size(), 0u);
    call("battle.start");
    mate.call("battle.start");
    // Nobody plays a card, so the battle goes on to its natural end and needs this long wait.
    client.awaitEvent("battle.result", 400'000);
    EXPECT_THAT(chatOf("battle"), IsEmpty());

    const Value replayId = call("replay.get.usersList")[0]["_id"];
    const Value shared =
        client.call("clan.message",
                    Value::object({{"type", "replay"}, {"replayId", replayId}, {"replayType", 3}, {"text", "Look"}}));
    // Naming the message along with the replay makes the view count for the shared post, and the
    // player who shared it is told.
    mate.client.call("replay.get.full", Value::object({{"replayId", replayId}, {"messageId", shared["id"]}}));
    EXPECT_EQ(client.awaitEvent("clan.addView")["id"], shared["id"]);
    EXPECT_EQ(chatOf("replay").at(0)["players"].size(), 2u);

    offer();
    // An offer lasts no longer than its owner's connection. The chat is read on the server, so the
    // closed socket does not matter here.
    client.socket.close();
    waitUntil([&] { return chatOf("battle").empty(); });
}

TEST_F(SimulatedClans, TheyAdmitGreetGiveAskAndFight)
{
    call("clan.join.request", R"({"clanId": 2, "text": "Hello"})");
    // The clan's chat is read through the player's account, so the admission has to be complete
    // before the next wait.
    client.awaitEvent("clan.joinClan");
    waitUntil([&] { return !chatOf("text").empty() && !chatOf("card").empty() && !chatOf("battle").empty(); }, 60'000);

    // Clears the time of the last request, so that the player may ask for cards at once.
    edit([](server::Account& player) { player.clan.cardStamp = 0; });
    call("clan.message", R"({"type": "card", "cardId": "5"})");
    // Ten gifts on top of the one starting copy make 11, all of them from simulated mates.
    waitUntil([&] { return account().cardCopies(COMMON) == 11; }, 60'000);

    call("clan.message", R"({"type": "battle", "arena": 1})");
    client.awaitEvent("battle.opponentFound");
    call("battle.start");
    client.awaitEvent("battle.started");
}

TEST_F(SimulatedClans, TheyComeToALonePlayersOwnClan)
{
    // The clan is private, so the newcomer has to apply, and the application reaches the player as
    // a chat message with the pid to accept.
    local.foundClan(device, {.title = "Mine", .isPrivate = true});
    const Value application = client.awaitEvent("clan.message");
    client.call("clan.join.accept", Value::object({{"pid", application["pid"]}}));
    // The simulated mate counts as online although no client of its own is connected.
    EXPECT_EQ(call("clan.get")["membersOnline"], 2);
}

} // namespace mq::test

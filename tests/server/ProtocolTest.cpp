/*
 * Tests what a client meets on the wire: the first calls of a new device, signatures, malformed
 * input, assets, uploads, the event log, and what restarts and failures leave behind. A run is one
 * login, known by the ssig that authorize returns. Its events are numbered from 0 and stored, and
 * are sent once a call has shown that the run listens. The event tests push events, cut
 * connections or restart the server, reconnect, and compare what arrives and what user.events.get
 * returns with the expected numbers. The WebService and Store tests start servers of their own.
 */
#include "platform/codec/Amf3.h"
#include "platform/codec/Url.h"
#include "platform/runtime/Settings.h"
#include "platform/storage/Files.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/Paths.h"
#include "tests/support/Thrown.h"
#include "tests/support/UncaughtErrors.h"
#include "util/Base64.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <csignal>
#include <memory>
#include <set>

namespace mq::test {

using Protocol = ServerFixture;

namespace {

/// Sends the log upload form as the game does, in the name of the device.
Value upload(const std::string& deviceId, const std::string& key, const std::string& extension, const std::string& data)
{
    // Each field follows a line with the boundary 77, and --77-- ends the form. The data goes in
    // as it is, so it must not contain a line that begins with --77. The map sorts by name, so the
    // fields leave in the order authvars, data, extension, key.
    std::string body;
    for (const auto& [name, value] :
         std::map<std::string, std::string>{{"key", key},
                                            {"extension", extension},
                                            {"data", data},
                                            {"authvars", R"({"platformId": ")" + deviceId + "\"}"}})
        body += fmt::format("--77\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", name, value);
    return parseJson(asText(
        fetch("/kavra/main/storage.upload", body + "--77--\r\n", {{"Content-type", "multipart/form-data; boundary=77"}})
            .body));
}

/// The keys of the uploads kept in the folder for the player with that uid.
std::set<std::string> keptUploads(const std::filesystem::path& folder, int uid)
{
    std::set<std::string> names;
    // A file is named by uid, dash, key and extension: for uid 7, "7-log03.txt" gives "log03". The
    // dash keeps uid 7 from matching the files of uid 71. The folder must exist, since the
    // iterator throws otherwise.
    const std::string prefix = fmt::format("{}-", uid);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix))
            names.insert(entry.path().stem().string().substr(prefix.size()));
    }
    return names;
}

} // namespace

TEST_F(Protocol, ANewDeviceGetsAnIdItsParametersAndAnAccountOverHttps)
{
    // The steps build on each other: the id comes with a hash, the page for that id names the
    // project, pid and authvars, and the hash joins the authvars as pidsig before authorize is
    // called.
    const Value id = parseJson(asText(fetch("/kavra-and/pid.generate").body))["response"];
    const Value page =
        parseJson(asText(fetch("/kavra-and/canvas/?tb_output=flashvars&viewer_id=" + id["pid"].toString()).body));
    const Value game = page["response"]["_game"]["game"];
    EXPECT_EQ(game["apiUrl"], runtime::settings().webHost);
    Value authvars = game["authvars"];
    authvars.set("pidsig", id["hash"]);

    const std::string base = fmt::format("/{}/{}/", game["project"].toString(), game["pid"].toString());
    // The same login in two forms: "amf" is sent form-encoded and answered in AMF3, "json" is sent
    // and answered as JSON. Both answers are wrapped in Base64.
    const auto fields = [&](const char* form) {
        return Value::object({{"authvars", authvars}, {"format", Value::object({{"serialize", form}})}});
    };
    const Value first = codec::readAmf3(
        Base64::decodeToByteArray(asText(fetch(base + "authorize/", codec::encodeForm(fields("amf"))).body)));
    EXPECT_NEAR(first["system"]["time"].toNumber(), static_cast<double>(runtime::wallTime()), 100);
    EXPECT_EQ(first["response"]["user"]["platformId"], "and." + id["pid"].toString());
    EXPECT_EQ(first["response"]["user"]["type"], "user");
    EXPECT_EQ(first["response"]["user"]["game"]["deck"]["items"][0]["cards"].size(), 8u);
    EXPECT_FALSE(first["response"]["user"]["game"].has("server"));

    const Value second = parseJson(Base64::decode(asText(fetch(base + "authorize/", toJson(fields("json"))).body)));
    // The second authorize counts another session on the same account instead of making a new
    // account.
    EXPECT_EQ(second["response"]["user"]["sessionCount"], 2);
    EXPECT_EQ(second["response"]["user"]["game"]["_id"], first["response"]["user"]["game"]["_id"]);
}

TEST_F(Protocol, LibrariesComeWholeOrAsTheBranchesAskedFor)
{
    // An empty object asks for a whole branch. The unknown name "nothing" is left out, so two
    // members come back for three asked, and so is the path client.absent. The other dotted path
    // is answered as nested objects.
    const Value some = call("lib", R"({"filter": {"level": {}, "nothing": {},
        "control": {"ids": [["client.app.android.playMarketVersion", "client.absent"]]}}})");
    EXPECT_EQ(some.size(), 2u);
    EXPECT_EQ(some["level"], parseJson(readFile(sourceFolder() / "content/data/level.json")));
    EXPECT_EQ(some["control"], parseJson(R"({"client": {"app": {"android": {"playMarketVersion": "1.0.4 a"}}}})"));
    const Value whole = call("lib");
    EXPECT_TRUE(whole["locale"]["client"]["chests"]["Silver"].isString());
    EXPECT_EQ(whole["chest"], parseJson(readFile(sourceFolder() / "content/data/chest.json")));
    EXPECT_EQ(whole.members().back().key, "locale");
}

TEST_F(Protocol, SignaturesAndRightsAreChecked)
{
    // A real device id with the signature of another device.
    ProtocolClient forger({device.id, local.newDevice().signature});
    EXPECT_EQ(forger.refusal("authorize"), "AuthError.WrongSignature");

    ProtocolClient thief(local.newDevice());
    // The newcomer's own signature is right, but the session is another player's. The answer has
    // the code that a run replaced by a newer login also gets.
    thief.authvars.set("ssig", user["ssig"]);
    EXPECT_EQ(thief.exchange("market.view")["error"]["code"], "10052");

    for (const char* method :
         {"hack", "card.hack", "user.changeName", "battle.state", "battle.log", "battle.recalculate"})
        EXPECT_EQ(refusal(method), "AuthError.NotAdministrator") << method;
    // The message repeats the name of the unknown method.
    EXPECT_THAT(client.exchange("incorrectAPI #marker")["error"]["message"].toString(), testing::HasSubstr("#marker"));
    EXPECT_EQ(refusal("market.view"), "");
}

TEST_F(Protocol, MalformedBytesEndOnlyTheirOwnConnection)
{
    using namespace std::literals;
    // A frame is 02 1D, four bytes of length with the highest first, then the payload. In turn
    // these are no frame at all, a length of 4294967295, a length of 0, three bytes that are not
    // JSON, and JSON that is not an object. The sv literals carry their length, where a plain C
    // string would end at the first zero byte.
    for (const std::string_view bytes : {"GET / HTTP/1.1\r\n\r\n"sv, "\x02\x1D\xFF\xFF\xFF\xFF"sv, "\x02\x1D\0\0\0\0"sv,
                                         "\x02\x1D\0\0\0\x03{{{"sv, "\x02\x1D\0\0\0\x02[]"sv}) {
        ProtocolClient vandal(device);
        vandal.socket.write(asBytes(bytes));
        waitUntil([&] { return !vandal.socket.connected(); });
    }
    EXPECT_EQ(fetch("/kavra/main/ping/", "{broken").status, 400);
    // A well-formed frame with a value of the wrong kind is merely refused: the connection goes
    // on, as the next call shows.
    EXPECT_EQ(refusal("deck.choose", R"({"index": {}})"), "ServerError.RequestFailed");
    EXPECT_EQ(refusal("alive"), "");
}

TEST(WebService, AssetsAndUploadsStayInsideTheirFolders)
{
    server::Options options = LocalServer::defaults();
    options.assetFolder = options.stateFolder / "assets";
    storage::writeFile(options.assetFolder / "fonts/a b.fnt", asBytes("glyphs"));
    LocalServer local(options);

    // The %20 is decoded to a space, and the query is not taken as part of the file's name.
    EXPECT_EQ(asText(fetch("/static/fonts/a%20b.fnt?v=3").body), "glyphs");
    // An escaped slash that climbs out of the folder, a folder in place of a file, and an absolute
    // path, which std::filesystem would put in place of the folder it is appended to.
    for (const std::string& path : {std::string("/static/..%2Fsecret"), std::string("/static/fonts"),
                                    "/static/" + (options.stateFolder / "secret").string()})
        EXPECT_EQ(fetch(path).status, 404) << path;

    // Refused because no account belongs to this id; the same form passes below in the name of a
    // seeded device.
    EXPECT_TRUE(upload("nobody", "../../secret", "/z", "one\r\ntwo").has("error"));
    const Device device = local.seed();
    EXPECT_FALSE(upload(device.id, "../../secret", "/z", "one\r\ntwo").has("error"));
    // Dots and slashes in the key and the extension become underscores, six of them for "../../",
    // so the file stays in the uploads folder behind its uid. The line break in the data is kept.
    EXPECT_EQ(readFile(options.stateFolder / "uploads" / fmt::format("{}-______secret._z", local.account(device).uid)),
              "one\r\ntwo");
}

TEST(WebService, AnAssetOfMegabytesArrivesWholeAndItsConnectionAnswersTheNext)
{
    server::Options options = LocalServer::defaults();
    options.assetFolder = options.stateFolder / "assets";
    // Larger than a transfer's bite and than a TLS record, and with no run that a cut or a doubled piece would keep.
    Bytes picture(3 * 1024 * 1024 + 17);
    // Each byte is made of bits 13 to 20 of a product with its position: 0 at position 0, 187 at
    // position 1.
    for (std::size_t at = 0; at < picture.size(); ++at)
        picture[at] = static_cast<std::uint8_t>((at * 2654435761U) >> 13);
    storage::writeFile(options.assetFolder / "assets/large.mqal", picture);
    storage::writeFile(options.assetFolder / "fonts/small.fnt", asBytes("glyphs"));
    LocalServer local(options);

    // The small file follows the large one and, in the second round, the large one follows the
    // small, so bytes left over from one answer would spoil the next.
    for (int round = 0; round < 2; ++round) {
        const net::HttpResponse large = fetch("/static/assets/large.mqal");
        EXPECT_EQ(large.status, 200);
        EXPECT_TRUE(large.body == picture) << "round " << round << ": " << large.body.size() << " bytes";
        EXPECT_EQ(asText(fetch("/static/fonts/small.fnt").body), "glyphs");
    }
}

TEST(WebService, EachPlayerKeepsOnlyTheNewestUploads)
{
    LocalServer local;
    const Device device = local.seed();
    const Device other = local.seed();
    // The ASSERT ends this lambda alone and not the test, which goes on with its next step.
    const auto send = [](const Device& sender, const std::string& key, const std::string& data) {
        const Value answer = upload(sender.id, key, "txt", data);
        ASSERT_FALSE(answer.has("error")) << toJson(answer);
    };
    const std::filesystem::path folder = LocalServer::defaults().stateFolder / "uploads";
    const auto kept = [&](const Device& owner) { return keptUploads(folder, local.account(owner).uid); };

    // The oldest upload of all belongs to another player, and must outlive all that the first
    // player sends below.
    send(other, "theirs", "x");
    // After these 22 uploads the 20 newest are left, log03 to log22.
    for (int i = 1; i <= 22; ++i)
        send(device, fmt::format("log{:02}", i), "small");
    // Sent again, the first one kept is the newest, and another old one gives way for the newcomer.
    send(device, "log03", "again");
    send(device, "log23", "small");
    std::set<std::string> expected;
    // log03 was renewed, so log04 was the oldest when log23 came. That leaves log03 and log05 to
    // log23, again 20 names.
    for (int i = 3; i <= 23; ++i) {
        if (i != 4)
            expected.insert(fmt::format("log{:02}", i));
    }
    EXPECT_EQ(kept(device), expected);

    // Three of 25 MiB pass the 64 MiB that a player may keep: the oldest of all go.
    const std::string large(25 << 20, 'z');
    for (const char* key : {"sync1", "sync2", "sync3"})
        send(device, key, large);
    // Two large files make 50 MiB and fit, three make 75 and do not. The small logs are older than
    // sync1, so they go before it although they free next to nothing.
    EXPECT_EQ(kept(device), (std::set<std::string>{"sync2", "sync3"}));
    EXPECT_EQ(kept(other), (std::set<std::string>{"theirs"}));
}

TEST(WebService, TheUploadsOfManyPlayersTogetherStayWithinTheServersBound)
{
    // Accounts cost nothing, so a bound for each player alone would not bound the disk.
    server::Options options = LocalServer::defaults();
    options.uploadBytes = 10;
    LocalServer local(options);
    const std::vector<Device> devices{local.seed(), local.seed(), local.seed()};
    // Three uploads of 4 bytes make 12, over the bound of 10, so the oldest, that of the first
    // player, gives way and 8 bytes stay.
    for (const Device& device : devices)
        EXPECT_FALSE(upload(device.id, "log", "txt", "four").has("error"));
    // These 11 bytes would not fit even alone, so they are refused without dropping anything for
    // them: the other two players still have their logs below.
    EXPECT_TRUE(upload(devices[0].id, "big", "txt", std::string(11, 'z')).has("error"));

    const std::filesystem::path folder = options.stateFolder / "uploads";
    EXPECT_EQ(keptUploads(folder, local.account(devices[0]).uid), std::set<std::string>{});
    for (const Device& device : {devices[1], devices[2]})
        EXPECT_EQ(keptUploads(folder, local.account(device).uid), std::set<std::string>{"log"});
}

TEST_F(Protocol, ASecondServerOnATakenPortSaysWhichPortInPlainWords)
{
    server::Options options = LocalServer::defaults();
    // A state folder of its own leaves the port as the thing that the two servers share.
    options.stateFolder /= "second";
    options.webPort = local->network.webPort();
    EXPECT_EQ(thrownBy([&] { create<server::Server>(options); }),
              fmt::format("cannot listen on 127.0.0.1:{}: Address already in use", options.webPort));
}

TEST_F(Protocol, EventsAreNumberedForEachRunAndRecoveredAfterAnOutage)
{
    // The event goes to the newest run of the account, whichever client that is.
    const auto push = [&](const char* event) { local->transact([&] { local->sessions.push(account().uid, event); }); };
    push("first");
    EXPECT_EQ(client.awaitEvent("first")["__id"], 0);

    local->network.closeAll();
    // Once the client has seen the cut, the next event cannot reach it directly and has to come
    // from the log.
    waitUntil([&] { return !client.socket.connected(); });
    push("missed");
    client.connect();
    // The log also keeps what was delivered: "first" is at place 0 and "missed" at place 1.
    EXPECT_EQ(call("user.events.get")[1], parseJson(R"({"event": "missed", "response": {"__id": 1}})"));

    ProtocolClient nextRun(device);
    // authorize begins a new run whose ssig replaces the old one. The old client is told so by the
    // last event of its run, number 2, and its requests are refused from then on.
    nextRun.authvars.set("ssig", nextRun.call("authorize")["user"]["ssig"]);
    EXPECT_EQ(client.awaitEvent("loginOnOtherDevice")["__id"], 2);
    EXPECT_EQ(client.exchange("market.view")["error"]["code"], "10052");

    push("early");
    // lib still belongs to loading and does not release the event, while replay.get.topList does.
    // The wait between them gives an event sent too early the time to arrive.
    nextRun.call("lib", parseJson(R"({"filter": {}})"));
    runtime::runFor(100);
    EXPECT_TRUE(nextRun.events.empty()) << "a client that is still loading would drop the event";
    nextRun.call("replay.get.topList");
    EXPECT_EQ(nextRun.awaitEvent("early")["__id"], 0);
}

TEST_F(Protocol, ARunsEventsKeepTheirNumbersAndTheirLogAcrossARestartOfTheServer)
{
    const auto push = [&](const char* event) { local->transact([&] { local->sessions.push(account().uid, event); }); };
    const auto event = [](const char* name, int id) {
        return Value::object({{"event", name}, {"response", Value::object({{"__id", id}})}});
    };
    push("first");
    client.awaitEvent("first");
    local->network.closeAll();
    waitUntil([&] { return !client.socket.connected(); });
    push("missed");
    // One event has been delivered and one has not. After the restart both must come out of the
    // store, and the numbering must go on at 2 and not begin again.
    local.restart();
    client.connect();
    EXPECT_EQ(call("user.events.get"), Value::array({event("first", 0), event("missed", 1)}));
    push("after");
    EXPECT_EQ(client.awaitEvent("after")["__id"], 2);

    // A new run begins its own numbering, and a restart brings back none of the old run's events.
    ProtocolClient nextRun(device);
    nextRun.authvars.set("ssig", nextRun.call("authorize")["user"]["ssig"]);
    nextRun.call("replay.get.topList");
    push("new");
    EXPECT_EQ(nextRun.awaitEvent("new")["__id"], 0);
    local.restart();
    nextRun.connect();
    EXPECT_EQ(nextRun.call("user.events.get"), Value::array({event("new", 0)}));
}

TEST_F(Protocol, EventsForARunThatTheRestartedServerHasNotHeardFromYetAreKeptForIt)
{
    const auto push = [&](const char* event) { local->transact([&] { local->sessions.push(account().uid, event); }); };
    const auto event = [](const char* name, int id) {
        return Value::object({{"event", name}, {"response", Value::object({{"__id", id}})}});
    };
    push("first");
    client.awaitEvent("first");
    local->network.closeAll();
    local.restart();
    // The restarted server has had no request from this run yet. It must learn from the store that
    // the run exists and that number 0 is taken.
    push("while away");
    client.connect();
    EXPECT_EQ(call("user.events.get"), Value::array({event("first", 0), event("while away", 1)}));
    push("back");
    EXPECT_EQ(client.awaitEvent("back")["__id"], 2);

    // A run that has heard nothing yet, and one still loading, which would drop what came before it listens.
    ProtocolClient listening(device);
    listening.authvars.set("ssig", listening.call("authorize")["user"]["ssig"]);
    listening.call("replay.get.topList");
    local.restart();
    // This run had made its listening call but had received no event, so the first one after the
    // restart is number 0.
    push("first of its run");
    listening.connect();
    EXPECT_EQ(listening.call("user.events.get"), Value::array({event("first of its run", 0)}));

    ProtocolClient loading(device);
    loading.authvars.set("ssig", loading.call("authorize")["user"]["ssig"]);
    local.restart();
    // This run has only authorized. The restart must not make it pass for one that listens, so the
    // event waits through lib until replay.get.topList.
    push("early");
    loading.connect();
    loading.call("lib", parseJson(R"({"filter": {}})"));
    runtime::runFor(100);
    EXPECT_TRUE(loading.events.empty());
    loading.call("replay.get.topList");
    EXPECT_EQ(loading.awaitEvent("early")["__id"], 0);
}

TEST_F(Protocol, ARunWhoseFirstCallWasRefusedKeepsItsEventsAcrossTwoRestarts)
{
    const auto push = [&](const char* event) { local->transact([&] { local->sessions.push(account().uid, event); }); };
    ProtocolClient run(device);
    run.authvars.set("ssig", run.call("authorize")["user"]["ssig"]);
    // The refusal takes back what its call stored, but the run listens from it on.
    EXPECT_EQ(run.refusal("clan.leave"), "ClanError.UserNotAMember");
    push("first");
    run.awaitEvent("first");
    local->network.closeAll();
    local.restart();
    // Kept for the run through the next outage as well.
    push("while away");
    // The run never spoke to the server that took "while away", so the event and what is known of
    // the run have to pass through the store alone.
    local.restart();
    run.connect();
    const Value log = run.call("user.events.get");
    ASSERT_EQ(log.items().size(), 2u);
    EXPECT_EQ(log[1]["event"], "while away");
}

TEST_F(Protocol, AnEventThatTheStoreCannotTakeWaitsForItUnderItsOwnNumber)
{
    const auto push = [&](const char* event) { local->transact([&] { local->sessions.push(account().uid, event); }); };
    push("first");
    client.awaitEvent("first");

    // Another writer holds the store.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((local->options.stateFolder / "store.sqlite").c_str(), &other), SQLITE_OK);
    // Closes this connection also when an ASSERT below leaves the test early, which would
    // otherwise keep the lock.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(other, sqlite3_close);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so the server's writes fail until the
    // COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_THAT(thrownBy([&] { push("held"); }), testing::HasSubstr("The store failed"));
    // Each later try fails as well, and says so.
    runtime::runFor(100);
    EXPECT_THAT(takeUncaughtErrors(), testing::Each(testing::HasSubstr("database is locked")));
    // An event is not sent before it is stored; otherwise the client could know a number that the
    // store does not.
    EXPECT_TRUE(client.eventsNamed("held").empty());
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);

    // "held" has kept number 1 while it waited, so this event gets 2. The client receives "held"
    // once, in spite of the repeated tries.
    push("after");
    EXPECT_EQ(client.awaitEvent("after")["__id"], 2);
    ASSERT_EQ(client.eventsNamed("held").size(), 1u);
    EXPECT_EQ(client.eventsNamed("held")[0]["__id"], 1);
    local->network.closeAll();
    waitUntil([&] { return !client.socket.connected(); });
    client.connect();
    const Value eventLog = call("user.events.get");
    ASSERT_EQ(eventLog.items().size(), 3u);
    for (int id = 0; id < 3; ++id)
        EXPECT_EQ(eventLog[id]["response"]["__id"], id);
}

TEST_F(Protocol, ADamagedEventInTheStoreFailsOnlyTheAskingForTheLogAndANewLoginStartsAfresh)
{
    const auto push = [&](const char* event) { local->transact([&] { local->sessions.push(account().uid, event); }); };
    push("first");
    push("second");
    client.awaitEvent("second");
    const std::filesystem::path file = local->options.stateFolder / "store.sqlite";
    const int uid = account().uid;
    // The file is changed while the server is stopped, and the block below closes its own
    // connection before the restart.
    local.stop();
    {
        sqlite3* store = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &store), SQLITE_OK);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(store, sqlite3_close);
        // Cuts the stored JSON of event 0 short; fmt turns the doubled brace into one. An UPDATE
        // that matches no row returns SQLITE_OK as well, so it is the refused request for the log
        // that shows the damage took hold.
        const std::string damage = fmt::format(
            "UPDATE documents SET body = '{{\"event\": \"fir' WHERE collection = 'events.{}' AND key = '0'", uid);
        ASSERT_EQ(sqlite3_exec(store, damage.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    local.restart();
    client.connect();
    EXPECT_NE(client.refusal("user.events.get"), "");
    // A new event does not depend on the damaged one: the numbering goes on at 2.
    push("third");
    EXPECT_EQ(client.awaitEvent("third")["__id"], 2);

    ProtocolClient nextRun(device);
    nextRun.authvars.set("ssig", nextRun.call("authorize")["user"]["ssig"]);
    nextRun.call("replay.get.topList");
    push("new");
    EXPECT_EQ(nextRun.awaitEvent("new")["__id"], 0);
    // The log of the new run holds its own event alone, so the damaged one no longer gets in the
    // way.
    EXPECT_EQ(nextRun.call("user.events.get").items().size(), 1u);
}

TEST_F(Protocol, ASentEventIsKeptInTheStoreAndNotInMemory)
{
    const Value state = Value::object({{"units", Value::array({1, 2, 3})}});
    local->transact([&] { local->sessions.push(account().uid, "result", Value::object({{"state", state}})); });
    EXPECT_EQ(client.awaitEvent("result")["state"], state);
    // Copies of a Value share their content and are counted. A count of 1 means that the local
    // variable is the last holder, so the server has let go of the event.
    EXPECT_EQ(state.copyCount(), 1) << "the server still holds the event";

    local->network.closeAll();
    waitUntil([&] { return !client.socket.connected(); });
    client.connect();
    EXPECT_EQ(call("user.events.get")[0]["response"]["state"], state);
}

TEST_F(Protocol, AFailedMethodLeavesNoTrace)
{
    // The method changes the player, the accounts, the store and the event queue before it throws,
    // so each of the four has to be taken back.
    local->methods.insert({"fail", {server::Access::Player, [](server::Call& failing) {
                                        failing.editPlayer().gold = 0;
                                        failing.server.accounts.add("and.ghost");
                                        failing.server.store.put("note", "key", 1);
                                        failing.server.sessions.push(failing.uid, "never");
                                        throw Error("failed");
                                    }}});
    const Value before = account().toRecord();
    EXPECT_NE(refusal("fail"), "");
    // One more round trip, so that an event sent by the failed call would have come in before the
    // check that there is none.
    call("alive");
    EXPECT_EQ(account().toRecord(), before);
    EXPECT_EQ(local->accounts.findByPid("and.ghost"), nullptr);
    EXPECT_TRUE(local->store.get("note", "key").isAbsent());
    EXPECT_TRUE(client.events.empty());
}

TEST_F(Protocol, AccountsAndSessionsSurviveARestart)
{
    // The numbers within the clan and within the statistics all differ, so two fields exchanged on
    // the way to the store and back would show.
    edit([](server::Account& player) {
        player.awardChest(2);
        player.awardChest(3);
        player.clan = {.id = 4,
                       .title = "Lamplighters",
                       .icon = 2,
                       .rank = 1,
                       .cardStamp = 5,
                       .cardDonation = 6,
                       .countDonation = 7};
        player.statistics = {1, 2, 3, 4, 5, 6, 7, {{8, 9}}};
    });
    call("chest.start", R"({"index": 2})");
    call("chest.freeOpen");
    // The quote in this name would end an SQL string if it were pasted into a statement. It has to
    // come back unchanged after the restart.
    call("settings.changeName", R"({"name": "'); DROP--"})");
    const Value before = account().toRecord();
    const std::size_t accounts = local->accounts.all().size();

    local.restart();
    EXPECT_EQ(account().toRecord(), before);
    EXPECT_EQ(local->accounts.all().size(), accounts);
    client.connect();
    EXPECT_EQ(call("user.get", R"({"pid": null})")["name"], "'); DROP--");
}

TEST_F(Protocol, TheReconnectTellsTheLatestRewardUnderItsTicketAlsoAfterARestart)
{
    edit([](server::Account& player) {
        player.crystals = 10000;
        player.level = 5;
    });
    const Value drop = call("chest.buy", R"({"id": 6, "ticket": "17.1"})")["drop"];
    local.restart();
    client.connect();
    client.logIn();
    // lastDrop repeats the reward under the ticket of its request, so a client that lost the
    // answer can tell which purchase was carried out and what it gave.
    const Value told = call("reconnect")["lastDrop"];
    EXPECT_EQ(told, Value::object({{"chest", 6}, {"drop", drop}, {"ticket", "17.1"}}));

    // One reward is remembered at a time, so this purchase takes the place of the chest.
    call("market.buy", R"({"id": 1, "ticket": "17.2"})");
    EXPECT_EQ(call("reconnect")["lastDrop"], Value::object({{"market", 1}, {"ticket", "17.2"}}));
    // A client that sends no ticket, or one longer than the game makes, asks for nothing to be kept.
    call("chest.buy", R"({"id": 6})");
    EXPECT_TRUE(call("reconnect")["lastDrop"].isAbsent());
    // Filled again first, so that the absence below is the work of the purchase with the ticket of
    // 65 characters.
    call("market.buy", R"({"id": 1, "ticket": "17.3"})");
    call("market.buy", toJson(Value::object({{"id", 1}, {"ticket", std::string(65, '7')}})));
    EXPECT_TRUE(call("reconnect")["lastDrop"].isAbsent());
}

TEST(Store, AnAnsweredActionOutlivesAKilledServer)
{
    server::Options options = LocalServer::defaults();
    // The folder is fixed here, outside the lambda, so that the second server opens the store that
    // the killed one left.
    options.stateFolder = runtime::settings().home / "killed server";
    const auto renameAndDie = [&] {
        LocalServer local(options);
        ProtocolClient client(local.seed());
        client.logIn();
        client.call("settings.changeName", parseJson(R"({"name": "Survivor"})"));
        // SIGKILL runs no destructors, so what survives had been written by the time changeName
        // was answered. EXPECT_EXIT runs the lambda in a child process, and the test itself lives
        // on.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(renameAndDie(), testing::KilledBySignal(SIGKILL), "");

    const LocalServer local(options);
    // Looked up by name, since the device was made in the child process and its id is not known
    // here.
    EXPECT_TRUE(
        std::ranges::any_of(local->accounts.all(), [](const auto& entry) { return entry.second.name == "Survivor"; }));
}

} // namespace mq::test

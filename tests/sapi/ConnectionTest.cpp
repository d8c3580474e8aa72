/*
 * Exercises the socket under broken frames, cuts, redirects and outages, and checks what becomes
 * of the calls and server events caught up in them. Tests send raw bytes or hang up from the
 * server's side, then run virtual time past the back-off delay and read the callbacks, the fatal
 * errors and the log. The second half is about event ids: after a reconnect the client fetches the
 * server's event log, and the receiver replays what it missed. A randomized test compares that
 * receiver with a deliberately simple model fed with the same ids.
 */
#include "sapi/EventReceiverImplementation.h"
#include "sapi/SAPISettings.h"
#include "sapi/socket/SocketAPI.h"
#include "sapi/socket/TBSocket.h"
#include "tests/sapi/ServerApiFixture.h"
#include "tests/support/UncaughtErrors.h"

#include <algorithm>
#include <random>
#include <regex>

namespace mq::sapi {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Connection : public test::ServerApiFixture {
protected:
    // Such a call cannot time out and takes its error itself, so a test sees exactly how the
    // connection ended it.
    const SAPIOptions untimed{.passSAPIError = true, .needCheckTimeout = false};
    // Ids in the order the receiver signalled them, repeats included.
    std::vector<int> inputs;

    Ref<EventReceiverImplementation> receiver;

    void startWithReceiver()
    {
        startAndCall();
        receiver = create<EventReceiverImplementation>();
        receiver->onInput.addHandler(
            unowned([this](const Value& response) { inputs.push_back(response["__id"].toInt()); }));
    }

    static std::string input(int id)
    {
        return fmt::format(R"({{"event":"battle.input","response":{{"__id":{}}}}})", id);
    }

    /// Receives some events, loses the connection, and is given that log after the reconnect.
    void recover(std::vector<int> received, std::vector<int> eventLog)
    {
        // The receiver has to exist before the first event is sent, or the ids it hears would not
        // be counted as received.
        startWithReceiver();
        for (const int id : received)
            sendRaw(frameOf(input(id)));
        Value messages = Value::array();
        for (const int id : eventLog)
            messages.push(parseJson(input(id)));
        // The log is fetched as part of the reconnect, so its answer must be set before the
        // hang-up. The 1500 ms below cover the first delay of 1000 ms.
        answers["user.events.get"] = toJson(Value::object({{"response", messages}}));
        hangUp();
        runtime::runFor(1500);
    }

    // The log text lists the newest entry first, so each match is inserted at the front to give
    // the delays in the order they were used.
    static std::vector<int> reconnectDelays()
    {
        const std::string log = logText();
        const std::regex entry("RECONNECT AFTER: ([0-9]+) MS");
        std::vector<int> delays;
        for (std::sregex_iterator match(log.begin(), log.end(), entry), end; match != end; ++match)
            delays.insert(delays.begin(), std::stoi((*match)[1]));
        return delays;
    }
};

TEST_F(Connection, FramesSurviveAnySplittingAndJoining)
{
    // The first frame arrives a byte at a time, and nothing may be signalled until its last byte.
    // Then several frames arrive in one piece, followed by the first nine bytes of event 4. That
    // fragment must be discarded with the connection; otherwise the frame of event 5 would be read
    // as its continuation. Event 2 is missing from the result because its name is unknown, while
    // "command" counts as an input.
    startWithReceiver();
    for (const char byte : frameOf(input(0))) {
        EXPECT_THAT(inputs, IsEmpty());
        sendRaw({&byte, 1});
        runtime::runFor(40);
    }
    sendRaw(frameOf(input(1)) + frameOf(R"({"event":"novel","response":{"__id":2}})") +
            frameOf(R"({"event":"command","response":{"__id":3}})") + frameOf(input(4)).substr(0, 9));
    hangUp();
    runtime::runFor(1500);
    sendRaw(frameOf(input(5)));
    runtime::runFor(100);
    EXPECT_THAT(inputs, ElementsAre(0, 1, 3, 5));
    EXPECT_THAT(logText(), HasSubstr("Unknown event received: novel"));
}

TEST_F(Connection, ACutFailsTheCallUnderWayAndTheNextOneWaitsForTheReconnect)
{
    // The open call takes its own error, so the cut does not empty the queue: "next" keeps its
    // place and is sent once the socket is back.
    startAndCall();
    answers["silent"] = "null";
    push("silent", untimed);
    push("next");
    runtime::runFor(100);
    hangUp();
    runtime::runFor(1200);
    EXPECT_THAT(events, ElementsAre("silent failed: SOCKET CRASHED", "restored between", "next: \"next\""));
    EXPECT_THAT(methodsCalled(), ElementsAre("silent", "next"));
}

TEST_F(Connection, ACutUnderACallIsLeftToTheReconnectEvenWhereEveryErrorIsFatal)
{
    // The predicate declares each error fatal. A cut is still answered with a reconnect first, and
    // the call under way is dropped rather than reported as fatal.
    startAndCall([](const SAPIError&) { return true; });
    answers["silent"] = "null";
    push("silent", SAPIOptions{.dropCallback = record("silent dropped"), .needCheckTimeout = false});
    runtime::runFor(100);
    hangUp();
    runtime::runFor(4000);
    push("next");
    runtime::runFor(100);
    EXPECT_THAT(events, ElementsAre("lost", "silent dropped", "restored", "next: \"next\""));
    EXPECT_THAT(fatal->errors, IsEmpty());

    // A reconnect that gives up is still the end.
    answers["silent"] = "null";
    push("silent", SAPIOptions{.needCheckTimeout = false});
    runtime::runFor(100);
    // With the server refusing connections the back-off runs out within the minute. The fatal
    // error is then that of the interrupted call, not the failure to connect.
    socket.setListening(false);
    hangUp();
    runtime::runFor(60'000);
    ASSERT_EQ(fatal->errors.size(), 1u);
    EXPECT_EQ(fatal->errors[0].getMessage(), "SOCKET CRASHED");
}

TEST_F(Connection, GarbageFailsTheCallUnderWayAndReconnects)
{
    startAndCall();
    answers["silent"] = "null";
    // Four kinds of bad input: bytes that are no frame, a frame whose content is not an answer, an
    // empty frame, and a broken frame. The last needs its explicit length because it contains zero
    // bytes, at which a plain literal would end.
    const std::string garbage[] = {"HTTP/1.1 400 \xFF", frameOf("not an answer"), frameOf(""),
                                   std::string("\x02\x1D\x04\0\0\x01", 6)};
    for (const std::string& bytes : garbage) {
        push("silent", untimed);
        push("next");
        runtime::runFor(100);
        sendRaw(bytes);
        runtime::runFor(1200);
        EXPECT_THAT(takeEvents(),
                    ElementsAre("silent failed: TBSocket error invalid data!", "restored between", "next: \"next\""));
    }
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre("HTTP/1.1 400 \uFFFF"));
    // The number is the first two bytes of the unframed text read as one value, high byte first:
    // "H" is 72 and "T" is 84, and 72 * 256 + 84 = 18516.
    EXPECT_THAT(logText(), HasSubstr("SUGAR WRONG: 18516"));
    // The first connection plus one reconnect for each of the four pieces of garbage.
    EXPECT_EQ(socket.connectionsAccepted(), 5);
}

TEST_F(Connection, AnAnswerWithoutAnIdFailsEveryCallUnderWay)
{
    startAndCall();
    answers["silent"] = "null";
    // The queued call and the system call are open at the same time. An answer without an id
    // cannot be assigned to either, so both are ended.
    push("silent", untimed);
    api->pushSystemRequest(SAPIRequest("silent"), record("system call ended"), untimed);
    runtime::runFor(100);
    sendRaw(frameOf("{}"));
    runtime::runFor(100);
    EXPECT_THAT(events, ElementsAre("silent failed: no request id found", "system call ended"));
}

TEST_F(Connection, AFailedWriteEndsTheCallOnceAndLater)
{
    startAndCall();
    SAPIOptions options = untimed;
    // The socket is closed from within the send, so the write that follows finds it unconnected.
    // The error must not reach the callback while `push` is still running, which is why `events`
    // is empty right after it.
    options.sendCallback = [] { SocketAPI::instance->softClose(); };
    push("lost", options);
    EXPECT_THAT(events, IsEmpty());
    runtime::runFor(1200);
    EXPECT_THAT(events, ElementsAre("lost failed: Socket error: not connected", "restored between"));
}

TEST_F(Connection, ALostCallThatAsksForItIsSentAgainAfterTheReconnectAndTheCallsBehindItKeepTheirPlaces)
{
    // `resendAfterReconnect` turns the loss into a second send. The drop callback stays silent,
    // and "next" is neither dropped nor sent ahead of the repeated call.
    startAndCall();
    answers["lib"] = "null";
    push("lib", SAPIOptions{.dropCallback = record("lib dropped"), .resendAfterReconnect = true});
    push("next");
    runtime::runFor(100);
    answers.erase("lib");
    hangUp();
    // The peer's close and the failed call each take a step of the back-off: 1000 ms and 3000 ms.
    runtime::runFor(4100);
    EXPECT_THAT(events, ElementsAre("lost", "restored", "lib: \"lib\"", "next: \"next\""));
    EXPECT_THAT(methodsCalled(), ElementsAre("lib", "lib", "next"));
    EXPECT_THAT(fatal->errors, IsEmpty());
}

TEST_F(Connection, ACallThatIsLostAgainAndAgainIsSentFourTimesAndThenEndsTheGame)
{
    startAndCall();
    answers["lib"] = "null";
    push("lib", SAPIOptions{.resendAfterReconnect = true});
    // Each round gives the client 4100 ms to return, enough for the first two delays. That
    // suffices in later rounds too, so the back-off starts over after a successful reconnect. The
    // count of sends does not: the fourth loss ends in the fatal error.
    for (int sends = 1; sends <= 4; ++sends) {
        runtime::runFor(100);
        ASSERT_EQ(methodsCalled().size(), sends);
        EXPECT_THAT(fatal->errors, IsEmpty());
        hangUp();
        runtime::runFor(4100);
    }
    EXPECT_THAT(methodsCalled(), ElementsAre("lib", "lib", "lib", "lib"));
    ASSERT_EQ(fatal->errors.size(), 1u);
    EXPECT_EQ(fatal->errors[0].getMessage(), "SOCKET CRASHED");
}

TEST_F(Connection, AnAnswerReadTogetherWithAnEventBeforeItLeavesVirtualTimeFree)
{
    startWithReceiver();
    answers["get"] = "null";
    push("get");
    // The wait for this answer runs out in the fixture's short patience; the next one would hold time for seconds.
    runtime::runFor(100);
    // From here on, a client still waiting for an answer would hold virtual time for up to ten
    // real seconds. The answer shares one read with the event before it, and it must be noticed
    // all the same.
    net::PeerWait::patience = std::chrono::seconds(10);
    sendRaw(frameOf(input(0)) +
            frameOf(fmt::format(R"({{"response":"late","requestId":{}}})", toJson(calls.back().params["requestId"]))));
    int polls = 0;
    const Ref<Object> counter = create<Object>();
    // The counter object serves only as the handler's owner, by which it is removed again. That
    // has to happen before `polls` goes out of scope, since the handler refers to it.
    runtime::onPhase(runtime::Phase::Io).addHandler({counter.get(), [&polls] { ++polls; }});
    runtime::runFor(64);
    runtime::onPhase(runtime::Phase::Io).removeHandlersOf(counter.get());
    EXPECT_THAT(inputs, ElementsAre(0));
    EXPECT_THAT(events, ElementsAre("get: \"late\""));
    // A frame polls once; a wait for the server, hundreds of times.
    EXPECT_LT(polls, 20);
}

TEST_F(Connection, AnAnswerThatNeverComesIsAskedForAgainUntilItsTwentyFiveSecondsAreOver)
{
    // The sends fall at about 0, 11 and 22 s. The third attempt is cut short at 25 s, between the
    // two checks at 24.5 and 25.5 s, and its error carries the code for the overall limit. Two
    // timeouts have passed by then, but `dumpRequests` was sent once.
    startAndCall();
    answers["lib"] = "null";
    push("lib", SAPIOptions{.resendAfterReconnect = true});
    // Ten seconds, a second of reconnect, ten seconds again, a second, and what is left of the 25 s.
    runtime::runFor(24'500);
    EXPECT_THAT(methodsCalled(), ElementsAre("lib", "http dumpRequests", "lib", "lib"));
    EXPECT_THAT(fatal->errors, IsEmpty());
    runtime::runFor(1000);
    ASSERT_EQ(fatal->errors.size(), 1u);
    EXPECT_EQ(fatal->errors[0].getCode(), std::string(REQUEST_MAX_TIMEOUT_CODE));
}

TEST_F(Connection, ARedirectThatNeverEndsIsFollowedFiveTimesAndThenEndsTheGame)
{
    // The redirect names the server already in use, so no reconnect slows the loop down. The first
    // send and five followed redirects make six; the sixth redirect is over the limit.
    startAndCall();
    answers["moved"] = R"({"redirect":{"pid":"7"}})";
    push("moved", SAPIOptions{.dropCallback = record("moved dropped")});
    runtime::runFor(1000);
    EXPECT_EQ(methodsCalled(), std::vector<std::string>(6, "moved"));
    EXPECT_THAT(events, ElementsAre("closed", "moved dropped"));
    ASSERT_EQ(fatal->errors.size(), 1u);
    EXPECT_EQ(fatal->errors[0].getCode(), std::string(REDIRECT_LOOP_CODE));
    EXPECT_EQ(fatal->errors[0].getMessage(), "SAPI: more than 5 redirects in a row. request: moved");
}

TEST_F(Connection, AnOutageBetweenCallsBacksOffAndEndsInTheFatalError)
{
    // No call is open, so "lost" is never signalled, just "closed" at the end. The delays add up
    // to 1000 + 3000 + 6000 + 12,000 + 24,000 = 46,000 ms, which lies between the checks at 45 and
    // 47 s.
    startAndCall();
    socket.setListening(false);
    hangUp();
    runtime::runFor(45'000);
    EXPECT_THAT(fatal->errors, IsEmpty());
    runtime::runFor(2000);
    EXPECT_THAT(reconnectDelays(), ElementsAre(1000, 3000, 6000, 12'000, 24'000));
    EXPECT_THAT(events, ElementsAre("closed"));
    ASSERT_EQ(fatal->errors.size(), 1u);
    EXPECT_EQ(fatal->errors[0].getMessage(), "Failed to connect socket " + http.host());
}

TEST_F(Connection, AFailedCallWhoseReconnectIsBlockedEndsInItsOwnError)
{
    // The server keeps listening, yet the blocked client never connects again. The back-off runs
    // through its 46 s, and the game ends with the error of the call that started it, not with a
    // connection error.
    startAndCall();
    TBSocket::reconnectIsBlocked = true;
    answers["bad"] = R"({"error":{"message":"refused"}})";
    push("bad");
    runtime::runFor(48'000);
    EXPECT_THAT(events, ElementsAre("lost", "closed"));
    ASSERT_EQ(fatal->errors.size(), 1u);
    EXPECT_EQ(fatal->errors[0].getMessage(), "refused");
    EXPECT_EQ(socket.connectionsAccepted(), 1);
}

TEST_F(Connection, WithoutALimitTheDelayIsCappedAndTheProcessAllows101Steps)
{
    // A limit of 0 means none, and the maximum timeout caps even the first delay, from 1000 down
    // to 50 ms. The steps still end at 101, after about 5 s.
    SAPISettings::socketReconnectLimit = 0;
    SAPISettings::socketReconnectMaxTimeout = 50;
    startAndCall();
    socket.setListening(false);
    hangUp();
    runtime::runFor(15'000);
    EXPECT_EQ(reconnectDelays(), std::vector<int>(101, 50));
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(Connection, CallsGoByHttpWhenThePingStaysUnanswered)
{
    // "get" is held while the ping is open. After 10 s the client gives the socket up and sends
    // the call by HTTP.
    answers["ping"] = "null";
    start();
    push("get");
    runtime::runFor(9900);
    EXPECT_THAT(events, IsEmpty());
    runtime::runFor(400);
    EXPECT_THAT(methodsCalled(), ElementsAre("ping", "http get"));
    EXPECT_THAT(events, ElementsAre("get: \"get\""));
}

TEST_F(Connection, WhateverArrivesFirstAnswersThePing)
{
    // The first frame to arrive is used up as the answer to the ping. Event 0 is therefore logged
    // as the initialization and not signalled, and the socket is ready for "get".
    answers["ping"] = "null";
    start();
    create<EventReceiverImplementation>()->onInput.addHandler(
        unowned([this](const Value& response) { inputs.push_back(response["__id"].toInt()); }));
    runtime::runFor(100);
    sendRaw(frameOf(input(0)));
    runtime::runFor(100);
    push("get");
    runtime::runFor(100);
    sendRaw(frameOf(input(1)));
    runtime::runFor(100);
    EXPECT_THAT(inputs, ElementsAre(1));
    EXPECT_THAT(methodsCalled(), ElementsAre("ping", "get"));
    EXPECT_THAT(events, ElementsAre("get: \"get\""));
    EXPECT_THAT(logText(), HasSubstr(R"(Socket initialization: {"event":"battle.input")"));
}

TEST_F(Connection, MissedEventsAreReplayedInOrderAroundThoseReceived)
{
    // Live events are signalled as they come, the repeated 1 and the early 3 included. The log is
    // put in order and the ids already heard are skipped, which leaves 2, 4 and 5.
    recover({0, 1, 1, 3}, {5, 0, 4, 3, 2, 1});
    EXPECT_THAT(inputs, ElementsAre(0, 1, 1, 3, 2, 4, 5));
    EXPECT_THAT(fatal->errors, IsEmpty());
    EXPECT_THAT(logText(), HasSubstr("Recovered from disconnect, new events: 3"));
}

TEST_F(Connection, ALongRunKeepsOnlyTheIdsBeyondItsUnbrokenStart)
{
    constexpr int RECEIVED = 3000;
    constexpr int MISSED = 1500;
    std::vector<int> received;
    for (int id = 0; id < RECEIVED; ++id) {
        if (id != MISSED)
            received.push_back(id);
    }
    // Leaves two holes, 1500 and 3000. Replaying 1500 joins the run up to 2999, and 3000 then
    // joins it with the 3001 heard earlier. The log's 3001 is skipped, 3002 extends the run, and
    // no id has to be stored separately any more.
    received.push_back(RECEIVED + 1);
    recover(received, {MISSED, RECEIVED, RECEIVED + 1, RECEIVED + 2});
    EXPECT_THAT(std::vector(inputs.end() - 4, inputs.end()), ElementsAre(RECEIVED + 1, MISSED, RECEIVED, RECEIVED + 2));
    EXPECT_THAT(fatal->errors, IsEmpty());
    EXPECT_EQ(receiver->idsKeptApart(), 0u);
}

/// The received ids as the plain list of every id heard, in order and with repeats, and a recovery worked out from the
/// list itself: an id of the log that the list holds is skipped, any other must follow the unbroken run from 0 that
/// the list holds by then, the ids just replayed included.
struct PlainReceiver {
    std::vector<int> heard;
    std::vector<int> signalled;
    std::vector<std::string> fatalErrors;
    std::vector<int> recoveredCounts;

    void receive(int id, bool isInput)
    {
        heard.push_back(id);
        if (isInput)
            signalled.push_back(id);
    }

    bool has(int id) const { return std::ranges::find(heard, id) != heard.end(); }

    // Gives -1 when 0 has not been heard, so the first id that may be replayed is 0.
    int lastValid() const
    {
        int id = -1;
        while (has(id + 1))
            ++id;
        return id;
    }

    void recover(std::vector<std::pair<int, bool>> eventLog)
    {
        // The sort is stable because an id can be in the log twice with different kinds. The first
        // entry decides whether it is signalled; the second is then already known and skipped.
        std::ranges::stable_sort(eventLog, {}, &std::pair<int, bool>::first);
        int count = 0;
        for (const auto& [id, isInput] : eventLog) {
            if (has(id))
                continue;
            // Ids replayed before the gap stay heard and signalled, but no count is recorded. A
            // negative id that was never heard sorts to the front and fails here at once, since
            // the expected id is at least 0.
            if (id != lastValid() + 1) {
                fatalErrors.push_back(
                    fmt::format("Failed to recover from disconnect. last valid id = {} next id = {}", lastValid(), id));
                return;
            }
            ++count;
            receive(id, isInput);
        }
        recoveredCounts.push_back(count);
    }

    /// The distinct ids outside the unbroken run from 0.
    std::size_t idsBeyondTheRun() const
    {
        std::vector<int> beyond;
        for (const int id : heard) {
            if (id < 0 || id > lastValid())
                beyond.push_back(id);
        }
        std::ranges::sort(beyond);
        // `unique` returns the leftover tail, so its beginning is the end of the distinct ids.
        return static_cast<std::size_t>(std::distance(beyond.begin(), std::ranges::unique(beyond).begin()));
    }
};

/// A run of live events and outages drawn at random from the seed: ids in order, lost, repeated, swapped, negative and
/// far ahead; each outage answered with a log of the latest ids, unordered, now and then with an id twice, one left
/// out, one from far ahead or a negative one. The receiver must do with each what the plain list does.
class ReceivedIds : public Connection, public testing::WithParamInterface<int> {
protected:
    static constexpr int OUTAGES = 12;
    static constexpr int LOG_WINDOW = 12;

    // The seed fixes the course of a run, but the standard leaves the algorithm of the
    // distributions open, so another standard library may draw a different course from the same
    // seed.
    std::mt19937 random{static_cast<std::mt19937::result_type>(GetParam())};
    PlainReceiver plain;
    // The id the server would give out next; lost ids advance it as well.
    int next = 0;

    bool chance(int percent) { return std::uniform_int_distribution(1, 100)(random) <= percent; }
    // Needs a bound of at least 1, so callers check for an empty range first.
    int below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random); }

    /// Battle inputs under both of their names, and now and then an event that no signal takes.
    std::pair<std::string, bool> anyKind()
    {
        static const std::array<std::pair<std::string, bool>, 3> kinds{
            {{"battle.input", true}, {"command", true}, {"novel", false}}};
        return kinds.at(static_cast<std::size_t>(chance(80) ? below(2) : 2));
    }

    void hear(int id)
    {
        const auto [name, isInput] = anyKind();
        sendRaw(frameOf(fmt::format(R"({{"event":"{}","response":{{"__id":{}}}}})", name, id)));
        runtime::runFor(20);
        plain.receive(id, isInput);
    }

    void liveEvents()
    {
        // Takes one to eight steps. Each chance applies to what the branches before it left over:
        // 60% of steps are in order, and 30% of the remaining 40%, or 12% overall, lose an id.
        for (int step = below(8); step >= 0; --step) {
            if (chance(60)) {
                hear(next++);
            } else if (chance(30)) {
                ++next;
            } else if (chance(30) && next > 0) {
                // Any earlier id may come up here, so this is either a repeat or a lost event
                // arriving late.
                hear(below(next));
            } else if (chance(40)) {
                hear(next + 1);
                hear(next);
                next += 2;
            } else if (chance(50)) {
                hear(-1 - below(3));
            } else {
                hear(next + 1000 + below(1'000'000));
            }
        }
    }

    void outage()
    {
        std::vector<std::pair<int, bool>> entries;
        Value messages = Value::array();
        // Adds to the model's entries and the server's answer together. Both need the same order,
        // because for an id listed twice the first entry decides.
        const auto add = [&](int id) {
            const auto [name, isInput] = anyKind();
            entries.emplace_back(id, isInput);
            messages.push(Value::object({{"event", name}, {"response", Value::object({{"__id", id}})}}));
        };
        std::vector<int> ids;
        // With `next` at 20 the log covers 8 to 19. An id lost before that window cannot be
        // recovered, so the gap must be fatal for the receiver and the model alike.
        for (int id = std::max(0, next - LOG_WINDOW); id < next; ++id)
            ids.push_back(id);
        if (!ids.empty() && chance(10))
            ids.erase(ids.begin() + below(static_cast<int>(ids.size())));
        // The list is tested again because the removal above may have emptied it.
        if (!ids.empty() && chance(15))
            ids.push_back(ids.at(static_cast<std::size_t>(below(static_cast<int>(ids.size())))));
        if (chance(5))
            ids.push_back(next + 500);
        if (chance(5))
            ids.push_back(-1 - below(3));
        std::ranges::shuffle(ids, random);
        for (const int id : ids)
            add(id);

        answers["user.events.get"] = toJson(Value::object({{"response", messages}}));
        hangUp();
        runtime::runFor(1500);
        plain.recover(entries);
    }

    static std::vector<int> recoveredCounts()
    {
        const std::string log = logText();
        const std::regex entry("Recovered from disconnect, new events: ([0-9]+)");
        std::vector<int> counts;
        for (std::sregex_iterator match(log.begin(), log.end(), entry), end; match != end; ++match)
            counts.insert(counts.begin(), std::stoi((*match)[1]));
        return counts;
    }
};

TEST_P(ReceivedIds, AreTreatedAsThePlainListOfEveryIdHeard)
{
    startWithReceiver();
    for (int round = 0; round < OUTAGES; ++round) {
        liveEvents();
        outage();
        // A difference stops the test at once, as later rounds build on the ids heard so far. The
        // fatal errors are compared as a growing list, since a failed recovery does not end the
        // run.
        ASSERT_EQ(inputs, plain.signalled) << "after outage " << round;
        std::vector<std::string> fatalErrors;
        for (const ErrorProxy& error : fatal->errors)
            fatalErrors.push_back(error.getMessage());
        ASSERT_EQ(fatalErrors, plain.fatalErrors) << "after outage " << round;
        ASSERT_EQ(receiver->idsKeptApart(), plain.idsBeyondTheRun()) << "after outage " << round;
    }
    EXPECT_EQ(recoveredCounts(), plain.recoveredCounts);
}

// The end of the range is exclusive: seeds 1 to 8, each with twelve outages.
INSTANTIATE_TEST_SUITE_P(Seeds, ReceivedIds, testing::Range(1, 9));

TEST_F(Connection, AGapInTheEventLogIsFatal)
{
    // Event 1 continues the run and is replayed. Event 3 arrives where 2 is due, so the recovery
    // stops there and 4 is not signalled either.
    recover({0}, {1, 3, 4});
    EXPECT_THAT(inputs, ElementsAre(0, 1));
    ASSERT_EQ(fatal->errors.size(), 1u);
    EXPECT_EQ(fatal->errors[0].getMessage(), "Failed to recover from disconnect. last valid id = 1 next id = 3");
}

} // namespace mq::sapi

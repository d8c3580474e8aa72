/*
 * Drives the API client in virtual time against a scripted server. A test fills `answers`, a map
 * from method name to reply, pushes calls, and advances the clock with `runFor`. It then compares
 * `events`, the ordered record of callbacks and connection changes, with `methodsCalled()`, which
 * tells what reached the server and by which transport. A method without an entry is answered with
 * its own name, while the entry "null" leaves the call open. Entries must therefore be in place
 * before the call that needs them is sent.
 */
#include "platform/runtime/Stage.h"
#include "sapi/SAPISettings.h"
#include "sapi/job/SAPIJobQueue.h"
#include "sapi/statistic/StatisticReporter.h"
#include "tests/sapi/ServerApiFixture.h"
#include "tests/support/Logged.h"
#include "tests/support/UncaughtErrors.h"
#include "util/console/ConsoleImplementator.h"
#include "util/log/LogProcessor.h"

namespace mq::sapi {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Calls : public test::ServerApiFixture {};

TEST_F(Calls, AQueueSendsOneAtATimeAndOwnQueuesOvertakeIt)
{
    // The open answer to "held" keeps the queue's single slot taken, so "behind" is not sent even
    // after a minute. A call pushed with `useQueue = false` does not wait for that slot. The empty
    // object that finally answers "held" has no response field, so its callback sees null, and
    // only then does "behind" go out.
    startAndCall();
    answers["held"] = "null";
    push("held");
    push("behind");
    push("own", SAPIOptions{.useQueue = false});
    runtime::runFor(60'000);
    EXPECT_THAT(methodsCalled(), ElementsAre("held", "own"));
    answer(calls[0], Value::object());
    runtime::runFor(100);
    EXPECT_THAT(events, ElementsAre("own: \"own\"", "held: null", "behind: \"behind\""));
    EXPECT_THAT(logText(), HasSubstr("[customQueue_0] done: own #4"));
}

TEST_F(Calls, ACallbackThatThrowsDoesNotStrandTheQueue)
{
    // The throw happens while the queue is finishing "bad". The slot has to be released all the
    // same, or "next" would never be sent. The error itself ends up among the uncaught ones.
    startAndCall();
    api->pushRequest(SAPIRequest("bad"), [] { throw Error("from the callback"); });
    push("next");
    runtime::runFor(100);
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre("from the callback"));
    EXPECT_THAT(events, ElementsAre("next: \"next\""));
}

TEST_F(Calls, APassedErrorIsAnOrdinaryResult)
{
    // With `passSAPIError` the error goes to the call's own callback and no connection event
    // follows. The rest of the answer survives beside it: `data` still holds the response 3. In
    // the text form the stack array is joined by line breaks, and the type comes last.
    startAndCall();
    answers["join"] =
        R"({"response":3,"error":{"code":17,"name":"Full","message":"no room","stack":["a","b"],"type":"clan"}})";
    push("join", SAPIOptions{.passSAPIError = true});
    runtime::runFor(100);
    EXPECT_THAT(events, ElementsAre("join failed: no room"));
    EXPECT_EQ(lastResult.error->toString(), "internal(17): [Full] no room\nstack: a\nb\ntype: clan");
    EXPECT_EQ(lastResult.data.getInt(), 3);
}

TEST_F(Calls, AnUnhandledErrorReconnectsAndDropsWhatWaited)
{
    // An error that the call does not take itself costs the connection. The first reconnect delay
    // is 1000 ms, so "meanwhile" is pushed at 500 ms into a halted queue, and the next 700 ms
    // carry the test past the reconnect. "meanwhile" is dropped ahead of "waiting" although it was
    // pushed later, and both are dropped before "restored" is signalled. Neither reaches the
    // server.
    startAndCall();
    answers["bad"] = R"({"error":{"code":1}})";
    push("bad", SAPIOptions{.dropCallback = record("bad dropped")});
    push("waiting", SAPIOptions{.dropCallback = record("waiting dropped")});
    runtime::runFor(500);
    push("meanwhile", SAPIOptions{.dropCallback = record("meanwhile dropped")});
    runtime::runFor(700);
    push("after");
    runtime::runFor(100);
    EXPECT_THAT(events, ElementsAre("lost", "bad dropped", "meanwhile dropped", "waiting dropped", "restored",
                                    "after: \"after\""));
    EXPECT_THAT(methodsCalled(), ElementsAre("bad", "after"));
    EXPECT_EQ(calls[1].connection, 2);
    EXPECT_THAT(fatal->errors, IsEmpty());
}

TEST_F(Calls, AFatalErrorClosesTheSocketForGood)
{
    // The code "fatal" rules out a reconnect: five seconds would be ample for the first attempt
    // after 1000 ms, yet the server has still accepted one connection. The `details` object is
    // handed on with the error.
    startAndCall();
    answers["bad"] = R"({"error":{"code":"fatal","message":"banned","details":{"title":"Ban"}}})";
    push("bad");
    runtime::runFor(5000);
    EXPECT_THAT(events, ElementsAre("lost", "closed"));
    ASSERT_EQ(fatal->errors.size(), 1u);
    EXPECT_EQ(fatal->errors[0].getMessage(), "banned");
    EXPECT_EQ(fatal->details.getString("title"), "Ban");
    EXPECT_EQ(socket.connectionsAccepted(), 1);
    EXPECT_FALSE(socket.isOpen(1));
}

TEST_F(Calls, WithoutSocketsAFailureDoesNotHaltTheQueue)
{
    // With sockets disabled the calls travel by HTTP, so there is no connection whose loss could
    // hold the queue up. "next" is answered before "restored", which still comes about 1000 ms
    // after the failure: not by 900 ms, but by 1200 ms.
    startAndCall();
    BaseSAPI::disableSocket();
    answers["bad"] = R"({"error":{"code":1}})";
    push("bad");
    push("next");
    runtime::runFor(900);
    EXPECT_THAT(takeEvents(), ElementsAre("lost", "next: \"next\""));
    runtime::runFor(300);
    EXPECT_THAT(events, ElementsAre("restored"));
    EXPECT_THAT(methodsCalled(), ElementsAre("http bad", "http next"));
}

TEST_F(Calls, ATimedCallTurnsSlowThenFailsAndOnlyTheFirstAsksForADump)
{
    // Explicit default options make the call a timed one. It is reported slow after 5 s (silent at
    // 4900 ms, reported by 9900 ms) and fails at 10 s. The reconnect then takes another second,
    // which fits into the 11,900 ms run so far. The second timeout repeats the course but sends no
    // further `dumpRequests`.
    startAndCall();
    answers["silent"] = "null";
    push("silent", SAPIOptions{});
    runtime::runFor(4900);
    EXPECT_THAT(events, IsEmpty());
    runtime::runFor(5000);
    EXPECT_THAT(events, ElementsAre("slow"));
    runtime::runFor(2000);
    EXPECT_THAT(takeEvents(), ElementsAre("slow", "slow ended", "lost", "restored"));
    EXPECT_THAT(logText(), HasSubstr("SAPI: request takes longer than 10000 ms. request: silent, FPS: 0"));
    push("silent", SAPIOptions{});
    runtime::runFor(12'000);
    EXPECT_THAT(methodsCalled(), ElementsAre("silent", "http dumpRequests", "silent"));
}

TEST_F(Calls, ALateAnswerDoesNotEndTheNextCall)
{
    // "late" times out at 10,000 ms and gives its slot to "next", which goes out by HTTP and stays
    // open as well. The overdue answer then arrives over the socket with the id of "late". It must
    // be matched by that id and not by whichever call is current, or "next" would end with a
    // foreign answer.
    startAndCall();
    answers["late"] = answers["next"] = "null";
    push("late", SAPIOptions{.passSAPIError = true});
    push("next", SAPIOptions{.prefferedConnectionType = HTTP_CONNECTION_TYPE});
    runtime::runFor(10'100);
    EXPECT_EQ(lastResult.error.value().code, "SAPI: request timeout");
    events.clear();
    answer(calls[0], Value::object());
    runtime::runFor(100);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Calls, ARedirectMovesTheSocketAndRepeatsTheCallFirst)
{
    // Moving to another server closes the old socket, which fails "other", a call under way
    // outside the queue. "moved" keeps its slot and is sent again over connection 2 with the new
    // pid, ahead of "behind". The HTTP base address follows the redirect too.
    startAndCall();
    answers["moved"] = R"({"redirect":{"pid":"8","host":"127.0.0.1:1"}})";
    answers["other"] = "null";
    push("other", SAPIOptions{.passSAPIError = true, .useQueue = false, .needCheckTimeout = false});
    push("moved");
    push("behind");
    runtime::runFor(100);
    // Without an entry the repeated call gets the default answer; with the old one it would be
    // redirected again.
    answers.erase("moved");
    runtime::runFor(1200);
    ASSERT_THAT(methodsCalled(), ElementsAre("other", "moved", "moved", "behind"));
    EXPECT_EQ(calls[2].connection, 2);
    EXPECT_EQ(calls[2].params["pid"], Value("8"));
    EXPECT_EQ(api->httpBaseURL(), "http://127.0.0.1:1/kavra/8/");
    EXPECT_THAT(events, ElementsAre("other failed: SOCKET CRASHED", "restored between", "moved: \"moved\"",
                                    "behind: \"behind\""));
}

TEST_F(Calls, ARedirectToTheSameServerIsARetryOnTheSameConnection)
{
    // The flag turns on the `log.apiGeneration` reports that are collected below, one for each
    // send of "moved".
    RootSYS::startVars.set("admin", parseJson(R"({"sendServerRequestDuration":true})"));
    startAndCall();
    answers["moved"] = R"({"redirect":{"pid":"7"},"system":{"generation":3}})";
    // The callback runs at each send, so the counter tells the first send from the repeat. The
    // answer is swapped at the second send, before the server replies to it; otherwise the
    // redirect would go on.
    push("moved", SAPIOptions{.sendCallback = unowned([this, sends = 0]() mutable {
                                  if (++sends == 2)
                                      answers["moved"] = R"({"response":1,"system":{"generation":7}})";
                              })});
    runtime::runFor(200);

    EXPECT_THAT(events, ElementsAre("moved: 1"));
    EXPECT_EQ(socket.connectionsAccepted(), 1);
    std::vector<std::string> reports;
    for (const Call& call : calls)
        if (call.method == "log.apiGeneration")
            reports.push_back(fmt::format("{} {} {}", call.params["method"].toString(),
                                          call.params["responseType"].toString(),
                                          call.params["generation"].toString()));
    // The redirected attempt is reported as a retry with generation 0, although its answer carried
    // 3. The final one reports the 7 it received.
    EXPECT_THAT(reports, ElementsAre("SAPI:socket/moved retry 0", "SAPI:socket/moved ok 7"));
}

TEST_F(Calls, TheServerClockTakesSecondsAndNeverRunsBackwards)
{
    // `update` takes 2e9 as seconds, that is 2e12 ms, and 2e12 + 500 as milliseconds already. The
    // second update is behind the 1000 ms already shown, so the clock stands still until the
    // server's time catches up: 500 + 499 = 999 still reads 1000, and 101 ms later it reads 1100.
    ServerClock clock;
    const auto readAfter = [&](int milliseconds) {
        runtime::advanceVirtualTime(milliseconds);
        // A reading is kept until it is marked stale, so without this call the advance of virtual
        // time would not show.
        clock.markStale();
        return clock.milliseconds() - 2e12;
    };
    clock.update(2e9);
    EXPECT_EQ(readAfter(1000), 1000);
    clock.update(2e12 + 500);
    EXPECT_EQ(readAfter(499), 1000);
    EXPECT_EQ(readAfter(101), 1100);

    startAndCall();
    answers["now"] = R"({"system":{"time":3000000000000}})";
    api->pushRequest(SAPIRequest("now"), unowned([&] {
                         events.push_back(std::to_string(api->currentTimeInSec()));
                         // Time moves on inside the callback, but the second read still returns
                         // the value kept for the frame. The 5 s appear in the read after
                         // `runFor`.
                         runtime::advanceVirtualTime(5000);
                         events.push_back(std::to_string(api->currentTimeInSec()));
                     }));
    runtime::runFor(100);
    EXPECT_THAT(events, ElementsAre("3000000000", "3000000000")) << "Reads within a frame agree";
    EXPECT_EQ(api->currentTimeInSec(), 3'000'000'005);
}

TEST(ServerTimeEstimate, KeepsTheTightestBounds)
{
    // The arguments are the local send time, the server's time and the local receive time. The
    // server's reading falls between the two local ones, so each measurement bounds the offset:
    // the first gives 5e12 - 200 to 5e12 + 100, the second 5e12 - 50 to 5e12 + 150. The highest
    // lower bound and the lowest upper bound win, which leaves -50 to +100 and an uncertainty of
    // 150. Converting back to local time swaps the bounds and their signs.
    ServerTime time;
    time.addMeasurement(1000, 5e12 + 1100, 1300);
    time.addMeasurement(2000, 5e12 + 2150, 2200);
    EXPECT_EQ(time.uncertainty(), 150);
    EXPECT_EQ(time.localToServerUpperBound(0), 5e12 + 100);
    EXPECT_EQ(time.localToServerLowerBound(0), 5e12 - 50);
    EXPECT_EQ(time.serverToLocalUpperBound(5e12), 50);
    EXPECT_EQ(time.serverToLocalLowerBound(5e12), -100);
}

TEST_F(Calls, KeepAliveFollowsTheLastSend)
{
    // The timeout is given in seconds, and with no idle timeout in the settings the idle check is
    // off. "other" at 4000 ms restarts the 5 s wait, so nothing is sent by 8900 ms. The two
    // "alive" calls fall at about 9000 and 14,000 ms, within the 14,200 ms run.
    SAPISettings::load(DataProxy(parseJson(R"({"sessionTimeout":5})")));
    EXPECT_TRUE(SAPISettings::idleDisabled);
    startAndCall();
    runtime::runFor(4000);
    push("other");
    runtime::runFor(4900);
    EXPECT_THAT(methodsCalled(), ElementsAre("other"));
    runtime::runFor(5300);
    EXPECT_THAT(methodsCalled(), ElementsAre("other", "alive", "alive"));
}

TEST_F(Calls, OnlySidewaysMovementPutsTheIdleErrorOff)
{
    SAPISettings::load(DataProxy(parseJson(R"({"idleErrorTimeout":60000})")));
    startAndCall();
    // Both moves have the same x. If the change of y counted, the second move at 29 s would put
    // the error off to 89 s; instead it comes between 58 and 62 s.
    for (const double y : {1, 2}) {
        runtime::Stage::instance().dispatch(runtime::MouseEvent{runtime::MouseEvent::Type::Move, {10, y}});
        runtime::runFor(29'000);
    }
    EXPECT_THAT(fatal->errors, IsEmpty());
    runtime::runFor(4000);
    ASSERT_EQ(fatal->errors.size(), 1u);
    EXPECT_EQ(fatal->errors[0].getCode(), "91011");
    EXPECT_EQ(fatal->errors[0].getMessage(), "idle error after 60000 ms");
    runtime::runFor(120'000);
    EXPECT_EQ(fatal->errors.size(), 1u) << "Once only, until the pointer moves again";
    runtime::Stage::instance().dispatch(runtime::MouseEvent{runtime::MouseEvent::Type::Move, {20, 2}});
    runtime::runFor(61'000);
    EXPECT_EQ(fatal->errors.size(), 2u);
}

TEST_F(Calls, AHaltedQueueResumesEmptyAndOnlyWhileSocketsAreAvailable)
{
    // A resume is ignored while sockets are disabled, so the queue stays halted and "a" is dropped
    // unsent. After sockets are enabled and the queue is resumed again, it takes "b" but does not
    // bring "a" back.
    startAndCall();
    const auto job = [this](const std::string& method) {
        return create<SAPIJob>(SAPIRequest(method), record(method + " answered"),
                               SAPIOptions{.dropCallback = record(method + " dropped")});
    };
    const Ref<SAPIJobQueue> queue = create<SAPIJobQueue>("own");
    queue->halt();
    BaseSAPI::disableSocket();
    queue->resume();
    queue->push(job("a"));
    BaseSAPI::enableSocket();
    queue->resume();
    queue->push(job("b"));
    runtime::runFor(200);
    EXPECT_THAT(events, ElementsAre("a dropped", "b answered"));
}

TEST_F(Calls, OnlyALibAnswerWithAResponseIsLoggedAsLibraryParts)
{
    // Index 0 for the last note means exactly one note. It comes from the first "lib" call:
    // "user.get" has the same response but the wrong method, and the second "lib" answer has no
    // response.
    startAndCall();
    answers["lib"] = answers["user.get"] = R"({"response":{"texts":{}}})";
    push("lib");
    push("user.get");
    runtime::runFor(200);
    answers["lib"] = "{}";
    push("lib");
    runtime::runFor(200);
    const Log& libraryLog = LoggerImplementator::instance()->processor().libraryLog();
    ASSERT_EQ(libraryLog.indexOfLastNote(), 0);
    EXPECT_EQ(libraryLog.getNotesVector()[0]->text(), "lib part received");
}

TEST_F(Calls, ALibAnswerIsLoggedWrittenOutThoughALibraryKeepsAPartOfIt)
{
    startAndCall();
    answers["lib"] = R"({"response":{"texts":{"title":"Quarry"}}})";
    answers["user.get"] = R"({"response":{"name":"Marta"}})";
    // Holding a part of the answer here keeps its content shared beyond the log. The note for
    // "lib" must be written out regardless.
    Value kept;
    api->pushRequest(sapi::SAPIRequest("lib"),
                     unowned([&](const sapi::SAPIResult& result) { kept = result.data.value()["texts"]; }));
    // Its answer stays with the last result, as a screen keeps what it was answered.
    push("user.get");
    runtime::runFor(200);
    ASSERT_EQ(kept["title"], Value("Quarry"));

    const Log& libraryLog = LoggerImplementator::instance()->processor().libraryLog();
    ASSERT_EQ(libraryLog.indexOfLastNote(), 0);
    const std::vector<Ref<Note>> done = test::loggedNotes("done: lib");
    ASSERT_EQ(done.size(), 1u);
    for (const Ref<Note>& note : {libraryLog.getNotesVector()[0], done[0]}) {
        EXPECT_FALSE(note->holdsLazyContent()) << note->text();
        ASSERT_TRUE(note->getPackedContentSilently()) << note->text();
        EXPECT_THAT(*note->getPackedContentSilently(), HasSubstr("Quarry")) << note->text();
    }
    // Another answer is still written out only once nothing outside the log holds it.
    const std::vector<Ref<Note>> other = test::loggedNotes("done: user.get");
    ASSERT_EQ(other.size(), 1u);
    EXPECT_TRUE(other[0]->holdsLazyContent());
}

TEST_F(Calls, ConsoleCommandsSwitchTheFormatAndHoldAnswersBack)
{
    AppSYS::console = create<ConsoleImplementator>();
    // A real slow call is reported only after 5 s. Here both slow events arrive within 2900 ms, so
    // they come from the `slowRequest` command. The answer is held back for 3000 ms and is seen at
    // 3100 ms. With compression off, the format parameter names the serialization alone.
    startAndCall();
    AppSYS::console->applyCommand("enableJSON");
    AppSYS::console->applyCommand("disableCompression");
    AppSYS::console->applyCommand("setResponseDelay", {3000});
    AppSYS::console->applyCommand("slowRequest");
    push("get");
    runtime::runFor(2900);
    EXPECT_EQ(toJson(calls.at(0).params["format"]), R"({"serialize":"json"})");
    EXPECT_THAT(takeEvents(), ElementsAre("slow", "slow ended"));
    runtime::runFor(200);
    EXPECT_THAT(events, ElementsAre("get: \"get\""));
}

TEST_F(Calls, TimingsAndDurationsAreReportedWithoutReportingThemselves)
{
    RootSYS::startVars.set("admin", parseJson(R"({"sendServerRequestDuration":true})"));
    start();
    answers["authorize"] = R"({"system":{"generation":7}})";
    answers["log"] = "null";
    SAPIRequest request("authorize");
    api->pushRequest(StatisticReporter::sapiRequest(request, "login"));
    runtime::runFor(500);

    std::map<std::string, Value> params;
    // `emplace` refuses a method that was already sent. A report that caused a report about itself
    // would make its method appear twice and fail here.
    for (const Call& call : calls)
        EXPECT_TRUE(params.emplace(call.method, call.params).second) << call.method;
    EXPECT_EQ(params["log.apiGeneration"]["method"], Value("SAPI:socket/authorize"));
    EXPECT_EQ(params["log.apiGeneration"]["generation"], Value(7));
    EXPECT_EQ(params["log.apiGeneration"]["responseType"], Value("ok"));
    EXPECT_EQ(params["log"]["type"], Value("request"));
    EXPECT_THAT(
        params["log"]["doc"].toString(),
        testing::MatchesRegex(
            R"(\{"flash":\{"buildType":"release","sessionId":0,"request":\{"method":"authorize",)"
            R"("pseudonim":"login","sendTime":[0-9]+,"loader":"socket","format":"amf",)"
            R"("compress":"deflateRaw","responseReceiveTime":[0-9]+,"requestTime":[0-9]+,"generation":7\}\}\})"));
}

} // namespace mq::sapi

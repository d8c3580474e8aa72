/*
 * Checks how KvrSAPI opens its socket, retries and gives up, and what the server reporter sends
 * over HTTP afterwards. The fixture supplies both servers, records the calls and fatal errors, and
 * takes prepared answers by method name; the answer "null" leaves a request without a reply.
 * Connection tests call start() and watch the openings, while reporting tests use startAndCall()
 * first and then read the newest report through lastDocument().
 */
#include "app/build/BuildInfo.h"
#include "app/sapi/KvrSAPI.h"
#include "app/statistic/ServerReporterImplementator.h"
#include "sapi/statistic/StatisticReporter.h"
#include "tests/sapi/ServerApiFixture.h"

namespace mq::app {

using testing::ElementsAre;
using testing::IsEmpty;

class GameServerApi : public test::ServerApiFixture {
protected:
    // The report travels as JSON text inside the "doc" parameter, with its content under "flash".
    // There must be at least one recorded call, since back() on an empty list is undefined.
    Value lastDocument() const { return parseJson(calls.back().params["doc"].toString())["flash"]; }
};

TEST_F(GameServerApi, ACallWaitsWhileTheOpeningIsTriedAgain)
{
    socket.setListening(false);
    start<KvrSAPI>();
    push("lib");
    runtime::runFor(2500);
    socket.setListening(true);
    runtime::runFor(1000);
    // The attempts made while the socket was closed never reached the server, so a single ping is
    // seen, and the waiting call follows it.
    EXPECT_THAT(methodsCalled(), ElementsAre("ping", "lib"));
    EXPECT_THAT(events, ElementsAre("lib: \"lib\""));
    EXPECT_THAT(fatal->errors, IsEmpty());
}

TEST_F(GameServerApi, TheFourthFailedOpeningIsFatal)
{
    socket.setListening(false);
    start<KvrSAPI>();
    runtime::runFor(10'000);
    EXPECT_EQ(socket.connectionsAccepted(), 0);
    ASSERT_EQ(fatal->errors.size(), 1u);
    EXPECT_EQ(fatal->errors[0].getMessage(), "Failed to connect socket " + http.host());
}

TEST_F(GameServerApi, OpeningsThatAreNeverAnsweredAreFatalOnceTheResendPeriodIsSpent)
{
    answers["ping"] = "null";
    start<KvrSAPI>();
    // The two runs look 100 ms before and 100 ms after the end of the period, so the error must
    // fall between them.
    runtime::runFor(sapi::BaseSAPI::RESEND_PERIOD - 100);
    EXPECT_THAT(fatal->errors, IsEmpty());
    runtime::runFor(200);
    ASSERT_EQ(fatal->errors.size(), 1u);
    EXPECT_EQ(fatal->errors[0].getMessage(), "Failed to connect socket " + http.host());
    // The third opening, cut short, does not lead to a fourth.
    runtime::runFor(30'000);
    EXPECT_EQ(socket.connectionsAccepted(), 3);
    EXPECT_EQ(fatal->errors.size(), 1u);
}

TEST_F(GameServerApi, AnOpeningAnsweredInTimeIsNotCutShortLater)
{
    socket.setListening(false);
    start<KvrSAPI>();
    push("lib");
    runtime::runFor(2500);
    socket.setListening(true);
    // Together with the 2500 ms before, this passes the end of the period counted from the start,
    // so a deadline that outlived the successful opening would show up as a fatal error.
    runtime::runFor(sapi::BaseSAPI::RESEND_PERIOD);
    EXPECT_THAT(methodsCalled(), ElementsAre("ping", "lib"));
    EXPECT_THAT(fatal->errors, IsEmpty());
}

TEST_F(GameServerApi, OnlyEnabledTypesOfErrorAreReported)
{
    startAndCall();
    AppSYS::appBuildInfo = create<BuildInfo>("APP", "dev", 0);
    const auto reporter = create<ServerReporterImplementator>();
    reporter->logInfo("too early");
    // The list is split at commas without trimming, so " flash" does not enable client errors. The
    // message before this call is dropped as well, which leaves one report, the info about the
    // linkage.
    reporter->setupParams(DataProxy(
        parseJson(R"({"control":{"client":{"errorLogTypes":"info,server, flash","errorLogExtended":true}}})")));
    reporter->logClientError(ErrorProxyFactory::create("listed with a blank"));
    ServerReporter::instance().logInfo("Wrong linkage: a.b-Я 2");
    runtime::runFor(200);
    ASSERT_THAT(methodsCalled(), ElementsAre("http log"));
    // Blanks become underscores, the colon, dot and hyphen disappear, and letters outside ASCII
    // stay.
    EXPECT_EQ(lastDocument()["error"]["code"], Value("Wrong_linkage_abЯ_2"));

    // The signature sits in quoted JSON inside a plain string, so masking has to work on text and
    // not just on object keys. The answer has no code, hence "unknown" in the report.
    answers["bad"] = R"({"error":{"message":"refused","stack":"at {\"pidsig\":\"SECRET1\"}"}})";
    push("bad");
    runtime::runFor(200);
    const Value report = lastDocument()["error"];
    std::vector<std::string> keys;
    for (const auto& [key, value] : report.members())
        keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("type", "elapsedTime", "code", "message", "log", "last_event", "capabilities",
                                  "stack", "appDevID", "appStamp"));
    EXPECT_EQ(report["type"], Value("server"));
    EXPECT_EQ(report["code"], Value("unknown"));
    EXPECT_THAT(report["log"].toString(), testing::HasSubstr("[def] send: bad"));
    EXPECT_THAT(toJson(report), testing::Not(testing::HasSubstr("SECRET")));
}

TEST_F(GameServerApi, OnlyTheFirstTimeOutWaitsForTheServersListOfRequestsBeforeItsReport)
{
    startAndCall();
    create<ServerReporterImplementator>()->setupParams(
        DataProxy(parseJson(R"({"control":{"client":{"errorLogTypes":"server","errorLogExtended":false}}})")));
    answers["silent"] = answers["dumpRequests"] = "null";
    push("silent", sapi::SAPIOptions{});
    // The request times out after about 10 s and the list is asked for, but that stays unanswered
    // too. The report is held back until the wait for the list ends, within the next 6 s.
    runtime::runFor(15'000);
    EXPECT_THAT(methodsCalled(), ElementsAre("silent", "http dumpRequests"));
    runtime::runFor(6000);
    EXPECT_THAT(methodsCalled(), ElementsAre("silent", "http dumpRequests", "http log"));
    EXPECT_EQ(lastDocument()["error"]["code"], Value("SAPI_request_timeout"));
    EXPECT_THAT(logText(), testing::HasSubstr("REQ LIST: hasn't result"));

    push("silent", sapi::SAPIOptions{});
    // The second time-out is reported right after its 10 s, without asking for the list again.
    runtime::runFor(10'100);
    EXPECT_THAT(methodsCalled(), ElementsAre("silent", "http dumpRequests", "http log", "silent", "http log"));
}

TEST_F(GameServerApi, TheLoadTimeReportHoldsEachPhaseInSeconds)
{
    startAndCall();
    sapi::LoadTimeData phases;
    phases.setStartStamp("auth", 500);
    phases.setFinishStamp("auth", 2000);
    // A phase without a finish stamp yields its start alone, whereas "auth" also gets a duration:
    // (2000 - 500) / 1000 = 1.5 s.
    phases.setStartStamp("game", 3000);
    sapi::StatisticReporter::loadTime(phases, 9, "v1");
    runtime::runFor(200);
    EXPECT_EQ(toJson(lastDocument()["gameStart"]), R"({"authStart":0.5,"authFinish":2,"authTime":1.5,"gameStart":3,)"
                                                   R"("session":9,"playerVersion":"v1","sapiLoader":"socket"})");
}

} // namespace mq::app

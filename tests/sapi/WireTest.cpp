/*
 * Pins down the exact bytes and texts that pass between the api and the server over socket and
 * HTTP, and what of them reaches the log. Most tests push calls through the fixture, run the
 * runtime and then compare the recorded calls, events or log; the parser and the multipart form
 * are also called directly. The format settings are static and shared by all calls, so a test sets
 * them before it pushes.
 */
#include "sapi/SAPISettings.h"
#include "sapi/tools/MultiPartRequest.h"
#include "sapi/tools/SAPIFormatSettings.h"
#include "sapi/tools/SAPIResponseParser.h"
#include "sapi/tools/Secrets.h"
#include "tests/sapi/ServerApiFixture.h"

namespace mq::sapi {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Wire : public test::ServerApiFixture {
protected:
    const SAPIOptions overHttp{.passSAPIError = true, .prefferedConnectionType = HTTP_CONNECTION_TYPE};
};

// The message is put together as text, not merged as an object: the caller's `pid` of 42 follows
// the common `pid` of 7, and both stay in the frame. A null parameter is sent as an empty text.
TEST_F(Wire, SocketFramesAreJoinedTexts)
{
    // Not startAndCall(), which would clear the ping that opens the connection; it is checked here
    // as calls[0] and carries no request id.
    start();
    push("user.get", {}, parseJson(R"({"pid":"42","note":null})"));
    runtime::runFor(100);

    const std::string head = R"({"format":{"serialize":"amf","compress":"deflateRaw"},"pid":"7",)"
                             R"("authvars":{"pidsig":"SECRET1"},"project":"kavra",)";
    ASSERT_EQ(calls.size(), 2u);
    // The length 6 is given because the header contains zero bytes. Its last byte, 0x7F, is the
    // 127 bytes of the ping's JSON.
    EXPECT_EQ(calls[0].frame, std::string("\x02\x1D\0\0\0\x7F", 6) + head + R"("api":"ping"})");
    EXPECT_EQ(calls[1].frame.substr(6), head + R"("api":"user.get","requestId":1,"pid":"42","note":""})");
}

TEST_F(Wire, HttpCallsAreFormsOrOneJsonText)
{
    start();
    const Value params = parseJson(R"({"id":5,"cards":[1,2]})");
    SAPIOptions options = overHttp;
    double progress = 0;
    options.progressCallback = unowned([&](double fraction) { progress = fraction; });
    push("deck.change", options, params);
    runtime::runFor(200);
    SAPISettings::useNewHTTPLoader = true;
    api->updateProcessAndHost("", api->host());
    options.useQueue = false;
    push("deck.change", options, params);
    runtime::runFor(200);

    ASSERT_EQ(http.requests.size(), 2u);
    EXPECT_EQ(http.requests[0].target, "/kavra/7/deck.change/");
    // Plain values go into the form as they are, while arrays and objects go as URL-encoded JSON:
    // %5B1%2C2%5D is [1,2].
    EXPECT_EQ(http.requests[0].body, "id=5&cards=%5B1%2C2%5D&authvars=%7B%22pidsig%22%3A%22SECRET1%22%7D"
                                     "&format=%7B%22serialize%22%3A%22amf%22%2C%22compress%22%3A%22deflateRaw%22%7D");
    EXPECT_EQ(http.requests[0].headers["Request-From"], "flash");
    EXPECT_EQ(http.requests[0].headers["Cache-Control"], "no-store, must-revalidate");
    EXPECT_EQ(http.requests[1].target, "/kavra/deck.change/");
    EXPECT_EQ(http.requests[1].body, R"({"id":5,"cards":[1,2],"authvars":{"pidsig":"SECRET1"},)"
                                     R"("format":{"serialize":"amf","compress":"deflateRaw"}})");
    EXPECT_EQ(http.requests[1].headers["Content-Type"], "application/json");
    EXPECT_THAT(events, ElementsAre(R"(deck.change: "deck.change")", R"(deck.change: "deck.change")"));
    EXPECT_EQ(progress, 1);
}

// Two formats, two compressions and two transports make the 8 equal events. The server answers
// each call in the format that call names, so the client has to read back what it asked for.
TEST_F(Wire, AnswersArriveInEveryEncodingOnBothTransports)
{
    startAndCall();
    answers["get"] = R"({"response":{"name":"Луна","list":[1,2.5,null]}})";
    for (const std::string_view format : {"amf", "json"}) {
        for (const std::string_view compress : {"deflateRaw", "none"}) {
            SAPIFormatSettings::format = format;
            SAPIFormatSettings::compress = compress;
            push("get");
            push("get", overHttp);
            runtime::runFor(200);
        }
    }
    EXPECT_EQ(events, std::vector<std::string>(8, R"(get: {"name":"Луна","list":[1,2.5,null]})"));
    EXPECT_THAT(logText(), Not(HasSubstr("TBSocket error")));
}

TEST_F(Wire, TheParserGoesByTheBytesAndComplainsByTheSettings)
{
    using namespace SAPIResponseParser;
    EXPECT_EQ(toJson(parseHTTPResponse(asBytes("CgsBA2EEAQE="))), R"({"a":1})");
    EXPECT_THAT(logText(), HasSubstr("Try to parse data marked as JSON with AMF:"));
    EXPECT_EQ(toJson(parseHTTPResponse(asBytes(R"({"a":2})"))), R"({"a":2})");
    EXPECT_EQ(toJson(parseSocketResponse(asBytes(R"({"a":3})"))), R"({"a":3})");
    // The log only grows during the test, so this check has to come before the unreadable data
    // below, which writes that very message.
    EXPECT_THAT(logText(), Not(HasSubstr("cant uncompress")));
    SAPIFormatSettings::compress = SAPIFormatSettings::COMPRESS_DEFLATE;
    // Unreadable input gives an absent value and does not throw. "5" is valid JSON but no object,
    // and counts as unreadable too.
    for (const char* unreadable : {"", "{", "5", "\x0A\x0B"})
        EXPECT_TRUE(parseSocketResponse(asBytes(unreadable)).isAbsent()) << unreadable;
    EXPECT_THAT(logText(), HasSubstr("TBSocket error: cant uncompress package using ZLIB.deflateRaw."));
}

TEST_F(Wire, HttpFailuresAreExternalErrors)
{
    start();
    int status = 200;
    // Captures `status` by reference, so the assignment further down changes the next answer
    // without a new script.
    http.script = unowned(
        [&](const test::HttpPeer::Request& request) { http.answer(request, status == 200 ? "" : "Oops", status); });
    push("get", overHttp);
    runtime::runFor(200);
    EXPECT_EQ(lastResult.error.value().toString(), "external(0): [external] Invalid data received!\ntype: Error");
    status = 502;
    push("get", overHttp);
    runtime::runFor(200);
    EXPECT_EQ(lastResult.error.value().type, "ioError");
    EXPECT_THAT(logText(), HasSubstr(R"("response":"Oops")"));
}

TEST_F(Wire, NoSignatureReachesTheLog)
{
    // Set before the start because the ping goes out ahead of the first call, so its answer
    // already brings a signature.
    answers["ping"] = R"({"response":{"ssig":"SECRET2"}})";
    startAndCall();
    Value authvars = RootSYS::startVars["game"]["authvars"];
    authvars.set("ssig", "SECRET2");
    answers["authorize"] = R"({"response":{"user":{"ssig":"SECRET2"},"authvars":[{"pidsig":"SECRET1"}]}})";
    answers["fail"] = R"({"error":{"message":"bad pidsig SECRET1","details":{"ssig":"SECRET2"}}})";
    answers["moved"] = R"({"redirect":{"pid":"7"},"ssig":"SECRET2"})";
    answers["silent"] = "null";
    push("authorize");
    push("authorize", overHttp);
    runtime::runFor(200);
    // Masking concerns the log alone; the caller still receives the real signature.
    EXPECT_EQ(lastResult.data.getString("user.ssig"), "SECRET2");
    EXPECT_THAT(calls[0].frame, HasSubstr(R"({"pidsig":"SECRET1","ssig":"SECRET2"})"));

    push("fail", SAPIOptions{.passSAPIError = true});
    // The server would redirect this call each time. Erasing the answer at the second send lets
    // that send get the default answer, which ends the loop after one redirect.
    push("moved", SAPIOptions{.sendCallback = unowned([&, sends = 0]() mutable {
                                  if (++sends == 2)
                                      answers.erase("moved");
                              })});
    // Stays unanswered, so that a request is still waiting when the answer without an id arrives.
    push("silent", SAPIOptions{.passSAPIError = true});
    runtime::runFor(200);
    // Three frames in one write: an event, an object without a request id, and JSON that is cut
    // short. Each takes its own path to the log with a signature inside.
    sendRaw(frameOf(R"({"event":"start","response":{"ssig":"SECRET2"}})") + frameOf(R"({"ssig":"SECRET2"})") +
            frameOf(R"({"ssig":"SECRET2)"));
    runtime::runFor(200);

    // Shows that these paths did write to the log; without it, the check for the missing secret
    // would also pass on an empty log.
    EXPECT_THAT(logText(), testing::AllOf(HasSubstr("redirect recieved"), HasSubstr("no request id found"),
                                          HasSubstr("cant read object"), HasSubstr("[def] send: authorize #3")));
    EXPECT_THAT(logText(), Not(HasSubstr("SECRET")));
    // The letters "ssig" inside, at the end and at the start of longer words must stay as they
    // are.
    EXPECT_EQ(maskSecretsInText("assign a classig ssignal"), "assign a classig ssignal");
}

TEST_F(Wire, AnAnswerWithoutAnIdShowsWhatWasSentOnlyForALoggedCall)
{
    startAndCall();
    std::vector<std::string> stacks;
    for (const bool logged : {true, false}) {
        answers["settings.link"] = "null";
        push("settings.link", SAPIOptions{.passSAPIError = true, .writeToLog = logged},
             parseJson(R"({"code":"LINKCODE"})"));
        // Lets the call go out and wait, so that the answer without an id has a request to fail.
        runtime::runFor(100);
        sendRaw(frameOf(R"({"response":{"code":"LINKCODE"}})"));
        runtime::runFor(100);
        ASSERT_EQ(lastResult.error.value().message, "no request id found");
        stacks.push_back(lastResult.error->stack);
    }
    // The frame had no `requestId`; the 0 is filled in on the client's side. With writeToLog off,
    // the stack names only the method, and neither the parameters nor the answer show.
    EXPECT_EQ(stacks[0], "request: settings.link{\"code\":\"LINKCODE\"}\n data recieved: \n"
                         R"({"response":{"code":"LINKCODE"},"requestId":0})");
    EXPECT_EQ(stacks[1], "request: settings.link");
}

TEST(MultiPart, FieldsComeBeforeFiles)
{
    MultiPartRequest form;
    // Added before the fields on purpose: the body must still list the fields first.
    form.addFile("data", asBytes("ZIP"), "application/zip", "a.zip");
    form.addFields(Value::object({{"key", "log"}}));
    const net::HttpRequest request = form.getRequest("https://host/storage.upload");
    ASSERT_EQ(request.headers.at(0).name, "Content-type");
    // The boundary is taken from the header, so the test does not depend on its value, only on
    // header and body using the same one.
    const std::string boundary = request.headers[0].value.substr(std::strlen("multipart/form-data; boundary="));
    EXPECT_EQ(request.body, fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"key\"\r\n\r\nlog\r\n"
                                        "--{0}\r\nContent-Disposition: form-data; name=\"data\"; filename=\"a.zip\"\r\n"
                                        "Content-Type: application/zip\r\n\r\nZIP\r\n--{0}--\r\n",
                                        boundary));
}

} // namespace mq::sapi

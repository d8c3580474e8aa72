/*
 * Runs the TCP socket and the HTTP loader against peers that listen on the loopback address. A
 * test starts its traffic, lets runtime::runFor carry it, and then checks what the handlers have
 * gathered. Those handlers refer to the test's own locals, so the traffic has to be over or closed
 * before the locals go. Most HTTP tests go through fetch; those that need several requests at
 * once, or a closed loader, start the loader themselves.
 */
#include "platform/net/HttpLoader.h"
#include "platform/net/TcpSocket.h"
#include "platform/runtime/Settings.h"
#include "tests/support/TlsPeer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mq::net {

namespace {

// Makes one request and runs the loop for a fixed while. The answer must not arrive from within
// start itself; if none has come by the end, value() throws and the test fails instead of going on
// with an empty response.
HttpResponse fetch(HttpRequest request, const HttpLoader::ProgressHandler& onProgress = {})
{
    std::optional<HttpResponse> result;
    HttpLoader::start(std::move(request), unowned([&](HttpResponse& response) { result = response; }), onProgress);
    EXPECT_FALSE(result);
    runtime::runFor(20);
    return result.value();
}

} // namespace

TEST(TcpSocket, CarriesLargeWritesInOrderAndTellsWhoClosed)
{
    test::LoopbackPeer echo;
    echo.onData.addHandler(
        unowned([&](int connection, std::string& received) { echo.send(connection, std::exchange(received, "")); }));
    // The pattern repeats every 251 bytes, which fits no power of two, so a block out of place
    // shows up: a shift by 65,536 bytes puts 25 where 0 belongs.
    Bytes sent(3'000'000);
    for (std::size_t i = 0; i < sent.size(); ++i)
        sent[i] = i % 251;

    TcpSocket socket;
    int closes = 0;
    socket.onClose.addHandler(unowned([&] { ++closes; }));
    // Asks again for as long as the echo is incomplete. The bytes stay buffered until the one read
    // below takes all 3,000,000.
    socket.onData.addHandler(unowned([&] {
        if (socket.buffered().size() < sent.size())
            socket.expectData();
    }));
    EXPECT_THROW(socket.write(sent), NetError);
    socket.connect("127.0.0.1", echo.port());
    runtime::runFor(20);
    socket.write(ByteView(sent).first(2'000'000));
    socket.write(ByteView(sent).subspan(2'000'000));
    socket.expectData();
    runtime::runFor(20);
    EXPECT_TRUE(socket.read(sent.size()) == sent);
    // The read above emptied the buffer, so even a single byte is too many.
    EXPECT_THROW(socket.read(1), NetError);

    // The socket is still connected here. Replacing its connection does not count as a close; the
    // peer hanging up on the second one does.
    socket.connect("127.0.0.1", echo.port());
    runtime::runFor(20);
    EXPECT_EQ(closes, 0);
    echo.hangUp(2);
    socket.expectData();
    runtime::runFor(20);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(socket.connected());
}

TEST(TcpSocket, ReportsARefusedConnectionOnce)
{
    test::LoopbackPeer peer;
    peer.setListening(false);
    TcpSocket socket;
    int errors = 0;
    socket.onError.addHandler(unowned([&] { ++errors; }));
    socket.connect("127.0.0.1", peer.port(), 1000);
    runtime::runFor(20);
    EXPECT_EQ(errors, 1);
    // Runs well past the 1000 given to connect, so anything left pending from the refused attempt
    // would show as a second error.
    runtime::runFor(2000);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(hostWithoutPort("localhost:8443"), "localhost");
    // The colons inside the brackets belong to the address, and the brackets go along with the
    // port.
    EXPECT_EQ(hostWithoutPort("[::1]:8443"), "::1");
}

TEST(HttpLoader, PostsAndReportsProgress)
{
    test::HttpPeer peer;
    // Stored under the escaped path while the test asks for "/a b", so the file is found only if
    // the space arrives as %20.
    peer.files["/a%20b"] = std::string(2'000'000, 'x');
    std::pair<std::int64_t, std::int64_t> progress;
    // The request names no method: having a body is what makes it a POST. The explicit length 3
    // keeps the zero byte, at which a plain literal would end.
    const HttpResponse response =
        fetch({peer.url("/a b"), std::string("x\0y", 3), {{"Request-From", "here"}}},
              unowned([&](std::int64_t loaded, std::int64_t total) { progress = {loaded, total}; }));
    EXPECT_FALSE(response.error);
    EXPECT_EQ(response.body.size(), 2'000'000u);
    EXPECT_THAT(progress, testing::Pair(2'000'000, 2'000'000));
    EXPECT_EQ(peer.requests.at(0).method, "POST");
    EXPECT_EQ(peer.requests[0].body, std::string("x\0y", 3));
    EXPECT_EQ(peer.requests[0].headers["Request-From"], "here");
}

TEST(HttpLoader, FailuresKeepTheBodyAndHideTheQuery)
{
    test::HttpPeer peer;
    const HttpResponse missing = fetch({peer.url("/none?id=42x")});
    EXPECT_EQ(asText(missing.body), "Not found");
    // A bad status gives both an error and the body. The message leaves out "?id=42x", as a query
    // may hold what does not belong in a log.
    EXPECT_EQ(missing.error.value().what(), "HTTP status 404. URL: " + peer.url("/none"));
    EXPECT_TRUE(fetch({"file:///etc/passwd"}).error);

    // Promises 10 bytes, sends 3 and hangs up: a body cut short is an error even under status 200.
    peer.script = unowned([&](const test::HttpPeer::Request& request) {
        peer.tcp.send(request.connection, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\ncut");
        peer.tcp.hangUp(request.connection);
    });
    EXPECT_TRUE(fetch({peer.url("/")}).error);

    HttpLoader::start({peer.url("/")}, [] { ADD_FAILURE() << "A closed loader called back"; })->close();
    runtime::runFor(20);
}

TEST(HttpLoader, ABurstToOneHostTakesAFewKeptConnectionsAndTheRestWaitTheirTurn)
{
    // The peer keeps requests unanswered on purpose.
    PeerWait::patience = std::chrono::milliseconds(100);
    test::HttpPeer busy;
    std::vector<test::HttpPeer::Request> unanswered;
    // Recording without answering keeps the connections occupied, which is what makes later
    // requests queue.
    busy.script = unowned([&](const test::HttpPeer::Request& request) { unanswered.push_back(request); });
    std::vector<std::string> answers;
    const auto note = unowned([&](HttpResponse& response) { answers.emplace_back(asText(response.body)); });
    std::vector<std::string> progress;
    for (int i = 0; i < 7; ++i) {
        HttpLoader::start({.url = busy.url("/" + std::to_string(i)), .canWait = true}, note,
                          unowned([&progress, i](std::int64_t loaded, std::int64_t total) {
                              progress.push_back(fmt::format("{}:{}/{}", i, loaded, total));
                          }));
    }
    // Closed while it waits behind the four that were sent, it must leave the queue without a
    // callback and without reaching the peer.
    HttpLoader::start({.url = busy.url("/closed"), .canWait = true}, [] {
        ADD_FAILURE() << "A closed loader called back";
    })->close();
    // The limit counts by host: this request is answered while all four places at the busy peer
    // are taken.
    test::HttpPeer other;
    other.files["/elsewhere"] = "elsewhere";
    HttpLoader::start({.url = other.url("/elsewhere"), .canWait = true}, note);
    runtime::runFor(50);
    ASSERT_EQ(unanswered.size(), 4u);
    EXPECT_THAT(answers, testing::ElementsAre("elsewhere"));
    // One that cannot wait leaves at once.
    HttpLoader::start({.url = busy.url("/now"), .body = "x"}, note);
    runtime::runFor(50);
    ASSERT_EQ(unanswered.size(), 5u);
    EXPECT_EQ(unanswered.back().target, "/now");
    EXPECT_THAT(progress, testing::IsEmpty());

    // Answering the oldest request frees its connection for the next in the queue, which then
    // joins the end of unanswered. The bound on turns ends the loop should a request go missing.
    for (int turn = 0; turn < 20 && !unanswered.empty(); ++turn) {
        const test::HttpPeer::Request request = unanswered.front();
        unanswered.erase(unanswered.begin());
        busy.tcp.send(request.connection, fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}",
                                                      request.target.size(), request.target));
        runtime::runFor(30);
    }
    EXPECT_THAT(answers, testing::UnorderedElementsAre("elsewhere", "/now", "/0", "/1", "/2", "/3", "/4", "/5", "/6"));
    // Eight requests over five connections: four for the burst and one for "/now". The last three
    // reuse what the earlier ones left open.
    EXPECT_EQ(busy.tcp.connectionsAccepted(), 5);
    std::vector<std::string> targets;
    for (const test::HttpPeer::Request& request : busy.requests)
        targets.push_back(request.target);
    EXPECT_THAT(targets, testing::Not(testing::Contains("/closed")));
    // The first five are "/0" to "/3" and "/now". Those that waited follow in the order they were
    // started.
    EXPECT_THAT(std::vector(targets.begin() + 5, targets.end()), testing::ElementsAre("/4", "/5", "/6"));
    // Those that waited said so as they began, before their bytes; the others only with their bytes.
    for (const std::string& waited : {"4", "5", "6"}) {
        const auto first = std::ranges::find_if(progress, [&](const std::string& p) { return p.starts_with(waited); });
        ASSERT_NE(first, progress.end());
        EXPECT_EQ(*first, waited + ":0/0");
    }
    EXPECT_THAT(progress, testing::Not(testing::Contains("0:0/0")));
}

TEST(HttpLoader, TrustsOnlyTheConfiguredCertificateAndOnlyForItsHost)
{
    const std::filesystem::path certificate = runtime::settings().home / "peer.pem";
    test::TlsPeer peer(certificate);
    peer.body = "secret";
    const std::string port = std::to_string(peer.tcp.port());
    EXPECT_TRUE(fetch({"https://127.0.0.1:" + port}).error);
    runtime::settings().trustedCertificate = certificate;
    EXPECT_EQ(asText(fetch({"https://127.0.0.1:" + port}).body), "secret");
    // The same peer and certificate as the line before; the host name alone makes the difference.
    EXPECT_TRUE(fetch({"https://localhost:" + port}).error);
}

TEST(HttpLoader, ANewConnectionResumesItsHostsSessionButNotUnderAnotherTrust)
{
    const std::filesystem::path certificate = runtime::settings().home / "peer.pem";
    test::TlsPeer peer(certificate);
    peer.body = "secret";
    const std::string url = "https://127.0.0.1:" + std::to_string(peer.tcp.port());
    runtime::settings().trustedCertificate = certificate;
    // The peer closes each connection after its answer, so every fetch makes one.
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(asText(fetch({url}).body), "secret");
    // The first of the three fetches has no session to resume, the other two do.
    EXPECT_EQ(peer.resumedAnswers, 2);

    // A session made under a trust that no longer holds must not stand in for the check.
    const std::filesystem::path stranger = runtime::settings().home / "stranger.pem";
    const test::TlsPeer other(stranger);
    runtime::settings().trustedCertificate = stranger;
    // The unchanged count below shows that the old session was not used to get round the new
    // trust.
    EXPECT_TRUE(fetch({url}).error);
    EXPECT_EQ(peer.resumedAnswers, 2);
}

} // namespace mq::net

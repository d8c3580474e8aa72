/*
 * Checks how ProxySAPI divides its traffic between the game server and a second socket, the
 * message proxy, and how events from both merge into one stream. The fixture plays the proxy with
 * a loopback peer: frames that the client sends are unpacked into toProxy, and ids of battle
 * inputs that come back are gathered in inputs. Most tests begin with startConnected(), which
 * needs both servers up; startAndCall() alone suffices when the proxy is down.
 */
#include "app/sapi/ProxySAPI.h"
#include "platform/runtime/Runtime.h"
#include "sapi/EventReceiverImplementation.h"
#include "sapi/proxy/MessageProxySettings.h"
#include "tests/sapi/ServerApiFixture.h"
#include "tests/support/Thrown.h"
#include "tests/support/UncaughtErrors.h"

namespace mq::app {

using testing::ElementsAre;

/// The game server of the fixture, and a message proxy on a port of its own.
class MessageProxy : public test::ServerApiFixture {
protected:
    MessageProxy()
    {
        // The port is a global setting, so it has to be in place before ProxySAPI is started.
        sapi::MessageProxySettings::PORT = proxy.port();
        proxy.onData.addHandler(unowned([this](int, std::string& received) { readFrames(received); }));
    }

    void startConnected()
    {
        startAndCall();
        create<sapi::EventReceiverImplementation>()->onInput.addHandler(
            unowned([this](const Value& response) { inputs.push_back(response["__id"].toInt()); }));
        runtime::runFor(100);
        // A failed ASSERT leaves this helper but not the calling test, which then goes on without
        // a connection.
        ASSERT_TRUE(api.as<ProxySAPI>()->isConnected);
    }

    void startAndCall()
    {
        start<ProxySAPI>();
        push("first");
        runtime::runFor(200);
        ASSERT_THAT(takeEvents(), ElementsAre("first: \"first\""));
        // Forgetting the opening calls lets a test list just the methods it has sent itself.
        calls.clear();
    }

    /// A length as four big-endian bytes, then the text.
    static std::string frame(std::string_view json)
    {
        // A text of 46 bytes gets the prefix 0, 0, 0, 46.
        const auto size = static_cast<std::uint32_t>(json.size());
        return std::string{char(size >> 24), char(size >> 16), char(size >> 8), char(size)}.append(json);
    }

    void sendFromProxy(std::string_view bytes)
    {
        // The number of accepted connections serves as the number of the newest one, so the bytes
        // go to the latest client.
        proxy.send(proxy.connectionsAccepted(), bytes);
        runtime::runFor(100);
    }

    void readFrames(std::string& received)
    {
        // Takes out as many complete frames as have arrived and leaves an unfinished one in the
        // buffer for the next data. The casts to an unsigned byte matter because a signed char of
        // 0x80 or more would spill ones into the higher bytes.
        while (received.size() >= 4) {
            const auto size = std::uint32_t(std::uint8_t(received[0])) << 24 |
                              std::uint32_t(std::uint8_t(received[1])) << 16 |
                              std::uint32_t(std::uint8_t(received[2])) << 8 | std::uint32_t(std::uint8_t(received[3]));
            if (received.size() < 4 + size)
                return;
            toProxy.push_back(received.substr(4, size));
            received.erase(0, 4 + size);
        }
    }

    test::LoopbackPeer proxy;
    std::vector<std::string> toProxy;
    std::vector<int> inputs;
};

TEST_F(MessageProxy, DeveloperMethodsGoToTheProxyAndTheRestToTheGameServer)
{
    startConnected();
    // The prefixes "dev" and "world" decide, with or without a dot after them, which is why
    // "devtools" and "worldwide" go to the proxy while "deck.choose" does not.
    for (const char* method : {"dev.quit", "world.input", "deck.choose", "card.buy", "devtools", "worldwide"})
        push(method);
    api->pushRequest(sapi::SAPIRequest("dev.setPing", Value::object({{"ping", 80}})));
    runtime::runFor(300);
    EXPECT_THAT(toProxy,
                ElementsAre(R"({"method":"dev.quit"})", R"({"method":"world.input"})", R"({"method":"devtools"})",
                            R"({"method":"worldwide"})", R"({"ping":80,"method":"dev.setPing"})"));
    EXPECT_THAT(methodsCalled(), ElementsAre("deck.choose", "card.buy"));
    // Only the game server answers.
    EXPECT_THAT(takeEvents(), ElementsAre("deck.choose: \"deck.choose\"", "card.buy: \"card.buy\""));
}

TEST_F(MessageProxy, FramesFromTheProxyArriveAsPushedEventsHoweverTheyAreCut)
{
    startConnected();
    const std::string two = frame(R"({"event":"battle.input","response":{"__id":4}})") +
                            frame(R"({"event":"battle.input","response":{"__id":5}})");
    sendFromProxy(two);
    EXPECT_THAT(inputs, ElementsAre(4, 5));

    // The frame has 4 + 46 = 50 bytes. The first cut falls inside the length, the second part
    // brings the other two length bytes and 7 of the text, and the last 39 complete it.
    const std::string third = frame(R"({"event":"battle.input","response":{"__id":6}})");
    sendFromProxy(third.substr(0, 2));
    sendFromProxy(third.substr(2, 9));
    EXPECT_THAT(inputs, ElementsAre(4, 5));
    sendFromProxy(third.substr(11));
    EXPECT_THAT(inputs, ElementsAre(4, 5, 6));
}

TEST_F(MessageProxy, AProxyErrorOrABrokenFrameReachesTheErrorHandlerAndLeavesTheFramesBehindIntact)
{
    startConnected();
    // Handling stops at the first bad frame, which has already left the buffer and so is not met
    // again. The first data raises the proxy's error, the second the unreadable frame, and the
    // third finally delivers 8, 9 and 10 in order.
    sendFromProxy(frame(R"({"event":"error","response":{"message":"no such world"}})") + frame("{not json") +
                  frame(R"({"event":"battle.input","response":{"__id":8}})"));
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre("no such world"));
    // The rest waits for the next data.
    EXPECT_THAT(inputs, testing::IsEmpty());
    sendFromProxy(frame(R"({"event":"battle.input","response":{"__id":9}})"));
    EXPECT_EQ(test::takeUncaughtErrors().size(), 1u);
    sendFromProxy(frame(R"({"event":"battle.input","response":{"__id":10}})"));
    EXPECT_THAT(inputs, ElementsAre(8, 9, 10));
}

TEST_F(MessageProxy, IdsHeardFromTheProxyAreNotReplayedFromTheGameServersLog)
{
    startConnected();
    const auto input = [](int id) { return fmt::format(R"({{"event":"battle.input","response":{{"__id":{}}}}})", id); };
    sendFromProxy(frame(input(0)) + frame(input(1)));
    sendRaw(frameOf(input(2)));
    runtime::runFor(100);
    Value eventLog = Value::array();
    for (int id = 0; id <= 4; ++id)
        eventLog.push(parseJson(input(id)));
    // After the hang-up the client asks for this log, so the answer must be ready before. It holds
    // 0 to 4, but 0 and 1 came from the proxy and 2 from the game server, leaving 3 and 4 as new.
    answers["user.events.get"] = toJson(Value::object({{"response", eventLog}}));
    hangUp();
    runtime::runFor(1500);
    EXPECT_THAT(inputs, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_TRUE(fatal->errors.empty());
}

TEST_F(MessageProxy, ANegativeLengthClosesTheConnection)
{
    startConnected();
    // Read as a signed big-endian number, FF FF FF FE is -2.
    sendFromProxy(std::string{'\xFF', '\xFF', '\xFF', '\xFE'} + "{}");
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre("The message proxy sent a frame of negative length"));
    EXPECT_EQ(test::thrownBy([&] { push("dev.quit"); }), "called pushRequest too early. Or server is offline");
}

TEST_F(MessageProxy, WithoutAProxyItsRequestsAreRefused)
{
    // The game server keeps listening, so "lib" is still answered while a developer method throws.
    proxy.setListening(false);
    startAndCall();
    EXPECT_FALSE(api.as<ProxySAPI>()->isConnected);
    EXPECT_EQ(test::thrownBy([&] { push("dev.authorize"); }), "called pushRequest too early. Or server is offline");
    push("lib");
    runtime::runFor(200);
    EXPECT_THAT(takeEvents(), ElementsAre("lib: \"lib\""));
}

} // namespace mq::app

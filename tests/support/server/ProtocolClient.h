#pragma once

#include "platform/net/HttpLoader.h"
#include "platform/net/TcpSocket.h"
#include "tests/support/server/LocalServer.h"

namespace mq::test {

/// Runs frames until the condition holds; throws after that many milliseconds of virtual time.
void waitUntil(const std::function<bool()>& condition, std::int64_t limit = 10'000);

/// One request to the web host of the settings; with a body it is a POST.
net::HttpResponse fetch(std::string_view path, std::optional<std::string> body = {},
                        std::vector<net::HttpHeader> headers = {});

/// A player without the game: it speaks the socket protocol as the game does, and runs frames while it waits.
class ProtocolClient : public Object {
public:
    /// Connects, without logging in.
    explicit ProtocolClient(const Device& device);

    /// Logs in as the game does, and gives the `user` branch.
    Value logIn();
    /// Gives the "response"; throws when the request is refused.
    Value call(std::string_view method, const Value& params = Value::object());
    /// Gives the type of the "error"; empty when the request is granted.
    std::string refusal(std::string_view method, const Value& params = Value::object());
    /// Gives the whole envelope.
    Value exchange(std::string_view method, const Value& params = Value::object());

    /// The two halves of exchange().
    int send(std::string_view method, const Value& params = Value::object());
    Value awaitAnswer(int requestId);

    /// The payloads of the events of that name that have come, in order.
    std::vector<Value> eventsNamed(std::string_view name) const;
    /// Waits for an event of that name, and gives the payload of the latest.
    Value awaitEvent(std::string_view name, std::int64_t limit = 10'000);

    void connect();

    net::TcpSocket socket;
    Value authvars;
    /// Whole messages, in the order of their arrival.
    std::vector<Value> events;

private:
    void readFrames();

    std::map<int, Value> _answers;
    int _lastRequestId = 0;
};

} // namespace mq::test

/*
 * Plays the client's side of the socket protocol: envelopes go out as framed JSON, and the
 * messages that return are sorted into events and answers by request id. Waiting is done by
 * running frames, since the server lives in the same process and on the same clock. Logging in
 * stores a signature in `authvars`, which every later envelope carries.
 */
#include "tests/support/server/ProtocolClient.h"

#include "platform/codec/Amf3.h"
#include "platform/codec/Deflate.h"
#include "platform/core/Json.h"
#include "platform/runtime/Settings.h"
#include "util/ObjUtil.h"

namespace mq::test {

namespace {

constexpr std::size_t HEADER_SIZE = 6;

} // namespace

void waitUntil(const std::function<bool()>& condition, std::int64_t limit)
{
    // The condition is tested before the first frame, so one that already holds costs no time.
    // With a limit of 100 it is still tested at 100, and the wait gives up at 110.
    for (const std::int64_t end = runtime::getTimer() + limit; !condition(); runtime::runFor(10)) {
        if (runtime::getTimer() > end)
            throw Error("What the test waited for did not happen");
    }
}

net::HttpResponse fetch(std::string_view path, std::optional<std::string> body, std::vector<net::HttpHeader> headers)
{
    const Object owner;
    std::optional<net::HttpResponse> response;
    net::HttpLoader::start(
        {"https://" + runtime::settings().webHost + std::string(path), std::move(body), std::move(headers)},
        {&owner, [&](const net::HttpResponse& done) { response = done; }});
    waitUntil([&] { return response.has_value(); });
    return *response;
}

ProtocolClient::ProtocolClient(const Device& device)
    : authvars(Value::object({{"viewer_id", device.id}, {"pidsig", device.signature}}))
{
    // Added before connecting, so that no data can come unheard.
    socket.onData.addHandler({this, &ProtocolClient::readFrames});
    connect();
}

void ProtocolClient::connect()
{
    // Only the host's name comes from the web address; the port is the setting that a FaultRelay
    // replaces, so a client made after one talks through it.
    socket.connect(net::hostWithoutPort(runtime::settings().webHost), runtime::settings().socketPort);
    waitUntil([&] { return socket.connected(); });
}

Value ProtocolClient::logIn()
{
    const Value user = call("authorize")["user"];
    // Must precede the "session" call, whose envelope then includes it.
    authvars.set("ssig", user["ssig"]);
    call("session");
    return user;
}

Value ProtocolClient::call(std::string_view method, const Value& params)
{
    const Value answer = exchange(method, params);
    if (answer.has("error"))
        throw Error(std::string(method) + " was refused: " + answer["error"]["message"].toString());
    return answer["response"];
}

std::string ProtocolClient::refusal(std::string_view method, const Value& params)
{
    const Value answer = exchange(method, params);
    return answer.has("error") ? answer["error"]["type"].toString() : "";
}

Value ProtocolClient::exchange(std::string_view method, const Value& params)
{
    return awaitAnswer(send(method, params));
}

int ProtocolClient::send(std::string_view method, const Value& params)
{
    // The format describes the answers, which readFrames() expects as deflated AMF3; the request
    // itself goes out as plain JSON.
    const Value message = Value::object({{"format", Value::object({{"serialize", "amf"}, {"compress", "deflateRaw"}})},
                                         {"authvars", authvars},
                                         {"api", method},
                                         {"requestId", ++_lastRequestId}});
    // The parameters lie beside "api" in the envelope, not in a branch of their own.
    ObjUtil::writePropsToObject(params, message);
    const std::string payload = toJson(message);
    Bytes frame = {0x02, 0x1D};
    // High byte first: a payload of 70000 bytes gives 0, 1, 17, 112.
    for (const int shift : {24, 16, 8, 0})
        frame.push_back(static_cast<std::uint8_t>(payload.size() >> shift));
    frame.insert(frame.end(), payload.begin(), payload.end());
    socket.write(frame);
    return _lastRequestId;
}

Value ProtocolClient::awaitAnswer(int requestId)
{
    waitUntil([&] { return _answers.contains(requestId); });
    // Takes the answer out, so waiting for the same id again would run into the time limit.
    return _answers.extract(requestId).mapped();
}

std::vector<Value> ProtocolClient::eventsNamed(std::string_view name) const
{
    std::vector<Value> payloads;
    for (const Value& message : events) {
        if (message["event"] == name)
            payloads.push_back(message["response"]);
    }
    return payloads;
}

Value ProtocolClient::awaitEvent(std::string_view name, std::int64_t limit)
{
    std::size_t checked = 0;
    // The events are searched only when more have come since the last test. As `checked` starts at
    // 0, an event that arrived before the call ends the wait at once; a test that wants a new one
    // must clear `events` first.
    waitUntil([&] { return std::exchange(checked, events.size()) < events.size() && !eventsNamed(name).empty(); },
              limit);
    return eventsNamed(name).back();
}

void ProtocolClient::readFrames()
{
    while (socket.buffered().size() >= HEADER_SIZE) {
        std::size_t length = 0;
        for (const std::uint8_t byte : socket.buffered().subspan(2, 4))
            length = length << 8 | byte;
        // Nothing has been taken from the socket yet, so a partial frame stays buffered until the
        // next data.
        if (socket.buffered().size() < HEADER_SIZE + length)
            return;
        socket.read(HEADER_SIZE);
        // A payload that does not inflate throws here, so this client cannot read uncompressed
        // answers.
        const Value message = codec::readAmf3(codec::inflateRaw(socket.read(length)).value());
        if (message.has("event"))
            events.push_back(message);
        else
            _answers[message["requestId"].toInt()] = message;
    }
}

} // namespace mq::test

/*
 * Drives a BaseSAPI against a local socket peer and HTTP peer and turns what happens into lists a
 * test can compare. The constructor points the global settings at the two peers, so it has to run
 * before start() creates the api. A pushed request reaches readFrames or serveHttp, which record
 * it in `calls` and answer in the format the request asked for; its outcome, like the api's
 * connection signals, is then added to `events`. Time moves only while a test runs the runtime, so
 * a push needs a runFor before its outcome is checked.
 */
#pragma once

#include "app/AppSYS.h"
#include "platform/codec/Amf3.h"
#include "platform/codec/Deflate.h"
#include "platform/codec/Url.h"
#include "platform/core/Json.h"
#include "platform/net/PeerWait.h"
#include "platform/runtime/Settings.h"
#include "root/RootSYS.h"
#include "sapi/BaseSAPI.h"
#include "tests/support/LoopbackPeer.h"
#include "util/Base64.h"
#include "util/IFatalErrorManager.h"
#include "util/log/LoggerImplementator.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mq::test {

// Keeps the errors in order but only the details of the latest one. The flag is derived from the
// list, so clearing `errors` also resets it.
struct RecordedFatalErrors final : IFatalErrorManager {
    std::vector<ErrorProxy> errors;
    DataProxy details;

    void triggerFatalError(const ErrorProxy& error, const DataProxy& errorDetails) override
    {
        errors.push_back(error);
        details = errorDetails;
    }
    bool fatalErrorWasTiggered() const override { return !errors.empty(); }
    Ref<app::IFatalErrorMessageVisualizator> fatalErrorVisualizator() const override { return nullptr; }
    void setFatalErrorVisualizator(Ref<app::IFatalErrorMessageVisualizator>) override {}
};

/// A scripted game server on real sockets, and the launch parameters that lead to it.
///
/// It answers a method with its envelope in `answers`, stays silent where that is null, and answers any other method
/// with the method's name.
class ServerApiFixture : public testing::Test {
protected:
    struct Call {
        std::string method;
        // For a socket call this is the whole message, with `api`, `format` and `requestId` beside
        // the caller's own parameters; for HTTP it is the decoded body.
        Value params;
        /// The socket's connection; 0 for HTTP.
        int connection = 0;
        // The raw bytes with the 6-byte header; empty for HTTP.
        std::string frame;
    };

    ServerApiFixture()
    {
        net::PeerWait::patience = std::chrono::milliseconds(30);
        runtime::settings().socketPort = socket.port();
        RootSYS::urlProtocol = "http://";
        RootSYS::startVars = parseJson(
            fmt::format(R"({{"game":{{"pid":"7","apiUrl":"{}","project":"kavra","authvars":{{"pidsig":"SECRET1"}}}}}})",
                        http.host()));
        AppSYS::fatalErrorManager = fatal;
        socket.onData.addHandler(
            unowned([this](int connection, std::string& received) { readFrames(connection, received); }));
        http.script = unowned([this](const HttpPeer::Request& request) { serveHttp(request); });
    }

    /// By default only errors with the code "fatal" end the game.
    template <class Api = sapi::BaseSAPI> void start(sapi::BaseSAPI::FatalityChecker isFatal = isCodeFatal)
    {
        AppSYS::sapi = api = create<Api>(std::move(isFatal));
        api->connectionLost.addHandler(record("lost"));
        api->connectionRestored.addHandler(record("restored"));
        api->connectionRestoredBetweenRequestsSignal.addHandler(record("restored between"));
        api->connectionForcedClosed.addHandler(record("closed"));
        api->onSlowRequestAdded.addHandler(record("slow"));
        api->onSlowRequestRemoved.addHandler(record("slow ended"));
    }

    static bool isCodeFatal(const sapi::SAPIError& error) { return error.code == "fatal"; }

    /// Starts, and puts the socket into use with a first call.
    void startAndCall(sapi::BaseSAPI::FatalityChecker isFatal = isCodeFatal)
    {
        start(std::move(isFatal));
        push("first");
        // The first call also opens the connection, which a loaded machine may answer late in real time.
        for (int waited = 0; events.empty() && waited < 5000; waited += 100)
            runtime::runFor(100);
        // The exact match also proves that no connection or slow-request signal came with the
        // first call. A failed assertion leaves only this method, not the test that called it.
        ASSERT_THAT(takeEvents(), testing::ElementsAre("first: \"first\""));
        // Drops the opening ping and the first call, so that calls[0] is the test's own first
        // call.
        calls.clear();
    }

    Handler<> record(std::string event)
    {
        return unowned([this, event] { events.push_back(event); });
    }

    /// The outcome becomes an event: "method: response" or "method failed: message".
    void push(const std::string& method, const std::optional<sapi::SAPIOptions>& options = {}, Value params = {})
    {
        // The method name is captured by value because the callback runs after push() has
        // returned.
        const auto onResult = [this, method](const sapi::SAPIResult& result) {
            lastResult = result;
            events.push_back(result.error ? method + " failed: " + result.error->message
                                          : method + ": " + toJson(result.data.value()));
        };
        api->pushRequest(sapi::SAPIRequest(method, std::move(params)), unowned(onResult), options);
    }

    // Empties the list as it returns it, so each check sees only what happened since the one
    // before.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> methodsCalled() const
    {
        std::vector<std::string> methods;
        for (const Call& call : calls)
            methods.push_back(call.connection ? call.method : "http " + call.method);
        return methods;
    }

    static std::string logText() { return LoggerImplementator::instance()->getLogReport(1'000'000); }

    // Puts the 6-byte header before the payload: three fixed bytes, then the size in three bytes,
    // highest first. A payload of 300 bytes gets the size bytes 0, 1, 44. The list form keeps the
    // zero bytes, at which a plain literal would end.
    static std::string frameOf(std::string_view payload)
    {
        const std::size_t size = payload.size();
        return std::string{0x02, 0x1D, 0, char(size >> 16), char(size >> 8), char(size)}.append(payload);
    }

    /// On the newest connection.
    void sendRaw(std::string_view bytes) { socket.send(socket.connectionsAccepted(), bytes); }
    // Connections are numbered from 1, so the count of accepted ones is also the number of the
    // newest.
    void hangUp() { socket.hangUp(socket.connectionsAccepted()); }

    // Takes the envelope by value because it adds the call's `requestId`, by which the client
    // finds the waiting request. Compression goes by the presence of the `compress` key, not by
    // its value.
    void answer(const Call& call, Value envelope)
    {
        envelope.set("requestId", call.params["requestId"]);
        const Bytes plain = serialize(envelope, call.params["format"]);
        socket.send(call.connection,
                    frameOf(asText(call.params["format"].has("compress") ? codec::deflateRaw(plain) : plain)));
    }

    LoopbackPeer socket;
    HttpPeer http;
    std::map<std::string, std::string> answers;
    std::vector<Call> calls;

    Ref<sapi::BaseSAPI> api;
    Ref<RecordedFatalErrors> fatal = create<RecordedFatalErrors>();
    std::vector<std::string> events;
    // Overwritten by every outcome; after several pushes it holds the one that finished last.
    sapi::SAPIResult lastResult;

private:
    static Bytes serialize(const Value& envelope, const Value& format)
    {
        return format["serialize"] == Value("amf") ? codec::writeAmf3(envelope) : toBytes(toJson(envelope));
    }

    // Looks the answer up when the request arrives, so a test can change or erase an entry between
    // two sends of the same method. The text "null" parses to a value without content, which the
    // callers take as silence.
    Value envelopeFor(const std::string& method)
    {
        return answers.contains(method) ? parseJson(answers[method]) : Value::object({{"response", method}});
    }

    // Handles every complete frame in `received` and leaves an unfinished one there until more
    // data comes. With size bytes 0 and 127 a frame takes 6 + 127 = 133 bytes.
    void readFrames(int connection, std::string& received)
    {
        while (received.size() >= 6) {
            const std::size_t size = 6 + (std::uint8_t(received[4]) << 8 | std::uint8_t(received[5]));
            if (received.size() < size)
                return;
            const Value message = parseJson(received.substr(6, size - 6));
            // The reference points into `calls` and holds only until the next emplace_back, so the
            // answer is sent within the same round. The frame is copied before the erase below
            // removes it.
            const Call& call =
                calls.emplace_back(message["api"].toString(), message, connection, received.substr(0, size));
            received.erase(0, size);
            if (const Value envelope = envelopeFor(call.method); envelope.hasValue())
                answer(call, envelope);
        }
    }

    void serveHttp(const HttpPeer::Request& request)
    {
        // The target ends in a slash, so the method is the file name of the parent path:
        // "/kavra/7/deck.change/" gives "deck.change".
        const std::filesystem::path target = request.target;
        const bool isJson = request.body.starts_with('{');
        const Call& call = calls.emplace_back(target.parent_path().filename(),
                                              isJson ? parseJson(request.body) : codec::decodeForm(request.body));
        // In a form, `format` is itself JSON text and needs a parse of its own; in a JSON body it
        // is already an object. Unlike socket answers, the reply is Base64 text, never compressed
        // and without a request id.
        const Value format = isJson ? call.params["format"] : parseJson(call.params["format"].toString());
        if (const Value envelope = envelopeFor(call.method); envelope.hasValue())
            http.answer(request, Base64::encodeByteArray(serialize(envelope, format)));
    }
};

} // namespace mq::test

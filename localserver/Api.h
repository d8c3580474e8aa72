#pragma once

#include "localserver/Call.h"

namespace mq::server {

/// The calls of both transports: checks who sends them, runs their method and wraps the answer.
class Api : public Object {
public:
    /// Prefixes a device's id to make the player id.
    static constexpr std::string_view PLATFORM_PREFIX = "and.";

    /// For tests: may set the milliseconds by which a socket message is held back. Unequal delays reorder.
    Handler<const Value&, double&> latency;
    /// For tests: sees each answer and event in the bytes that it is sent in, which for HTTP (connection 0) are those
    /// before Base64.
    Handler<ConnectionId, ByteView> tap;

    explicit Api(Server& server);

    /// A call over HTTP: `fields` holds the parameters, "authvars" and "format".
    void handlePost(const std::string& method, const Value& fields, const WebResponder& respond);

    /// The `pidsig` of a device's id.
    std::string signDevice(std::string_view deviceId) const;
    /// The `ssig` of the account's latest session; those of earlier sessions are no longer accepted.
    std::string signSession(const Account& account) const;

    static Value errorRecord(const std::exception& error);

private:
    using EnvelopeSink = Handler<Value&>;

    void handleFrame(ConnectionId connection, std::string_view payload);
    void handleClose(ConnectionId connection);
    void send(ConnectionId connection, const Value& message);

    void dispatch(const std::string& method, const Value& fields, ConnectionId connection, const EnvelopeSink& sink);
    void identify(Call& call) const;
    Value run(const std::string& name, Call& call) const;

    Server& _server;
    Signer _signer;
    /// What each connection asked for last.
    std::map<ConnectionId, Value> _formats;
};

} // namespace mq::server

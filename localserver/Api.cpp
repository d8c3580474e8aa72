/*
 * Turns HTTP posts and socket frames into method calls and sends the answers back. Both transports
 * meet in dispatch(), which identifies the sender and runs the method in one commit, then answers,
 * then has the sessions deliver their events; the transports differ in the sink that takes the
 * envelope. Socket answers and session events share send(), which encodes them in the format that
 * the connection's latest request named.
 */
#include "localserver/Api.h"

#include "localserver/Server.h"
#include "platform/codec/Amf3.h"
#include "platform/codec/Deflate.h"
#include "platform/core/Json.h"
#include "platform/runtime/Runtime.h"
#include "util/Base64.h"

#include <fmt/format.h>

#include <algorithm>

namespace mq::server {

namespace {

/// The client answers it with "the game runs elsewhere".
constexpr int WRONG_SESSION_CODE = 10052;

Bytes serialize(const Value& message, const Value& format)
{
    return format["serialize"] == "amf" ? codec::writeAmf3(message) : toBytes(toJson(message));
}

Value envelope(const char* key, const Value& content)
{
    return Value::object({{key, content}, {"system", Value::object({{"time", now()}})}});
}

std::string deviceClaim(std::string_view deviceId)
{
    return fmt::format("device {}", deviceId);
}

std::string sessionClaim(const Account& account)
{
    // The count makes older signatures lapse once it moves on. The player id, the one free text,
    // stands last so that it cannot blur the numbers: account 7 in session 3 gives "session 7 3
    // and.abc".
    return fmt::format("session {} {} {}", account.uid, account.sessionCount, account.pid);
}

} // namespace

Api::Api(Server& server) : _server(server), _signer(server.options.stateFolder / "secret")
{
    server.network.onFrame.addHandler({this, &Api::handleFrame});
    server.network.onClosed.addHandler({this, &Api::handleClose});
    server.sessions.onMessage.addHandler({this, &Api::send});
    server.sessions.onAttached.addHandler(
        {this, [&network = server.network](ConnectionId connection) { network.markLoggedIn(connection); }});
}

std::string Api::signDevice(std::string_view deviceId) const
{
    return _signer.sign(deviceClaim(deviceId));
}

std::string Api::signSession(const Account& account) const
{
    // It names the account, because a device that was just linked to another one plays on until its restart.
    return fmt::format("{}.{}", account.uid, _signer.sign(sessionClaim(account)));
}

Value Api::errorRecord(const std::exception& error)
{
    // An exception of another kind is reported with code "500" and "ServerError.RequestFailed",
    // still with its own message.
    const auto* refusal = dynamic_cast<const ApiError*>(&error);
    const std::string type = refusal ? refusal->type() : "ServerError.RequestFailed";
    return Value::object({{"code", std::to_string(refusal ? refusal->errorID() : ApiError::REFUSED)},
                          {"name", type},
                          {"type", type},
                          {"message", error.what()},
                          {"stack", ""},
                          {"details", Value::object()}});
}

void Api::handlePost(const std::string& method, const Value& fields, const WebResponder& respond)
{
    const Value format = fields["format"].isString() ? parseJson(fields["format"].toString()) : fields["format"];
    // The sink holds copies of the format and the responder, since a method that defers may answer
    // after this call has returned.
    dispatch(method, fields, 0, {this, [this, format, respond](const Value& answer) {
                                     const Bytes payload = serialize(answer, format);
                                     tap(0, payload);
                                     WebReply reply{.body = Base64::encodeByteArray(payload)};
                                     respond(reply);
                                 }});
}

void Api::handleFrame(ConnectionId connection, std::string_view payload)
{
    // Holds no "api" when parsing fails, so an unreadable frame is closed by the same test as one
    // that names no method.
    Value message;
    try {
        message = parseJson(payload);
    } catch (const JsonError& error) {
        _server.log(fmt::format("Unreadable frame: {}", error.what()));
    }
    if (!message["api"].isString())
        return _server.network.close(connection);

    // Stored before the call, because send() drops whatever is meant for a connection without an
    // entry.
    _formats[connection] = message["format"];
    dispatch(message["api"].toString(), message, connection,
             {this, [this, connection, id = message["requestId"]](Value& answer) {
                  answer.set("requestId", id);
                  send(connection, answer);
              }});
}

void Api::handleClose(ConnectionId connection)
{
    _formats.erase(connection);
    _server.transact([&] { _server.sessions.detach(connection); });
}

void Api::send(ConnectionId connection, const Value& message)
{
    const auto format = _formats.find(connection);
    // A deferred or late message may come after handleClose() has erased the entry.
    if (format == _formats.end())
        return;
    Bytes payload = serialize(message, format->second);
    if (format->second["compress"] == "deflateRaw")
        payload = codec::deflateRaw(payload);
    tap(connection, payload);

    double delay = 0;
    latency(message, delay);
    if (delay > 0)
        runtime::setPeerTimeout(
            delay, {this, [this, connection, payload] { _server.network.sendFrame(connection, payload); }});
    else
        _server.network.sendFrame(connection, payload);
}

void Api::dispatch(const std::string& method, const Value& fields, ConnectionId connection, const EnvelopeSink& sink)
{
    Call call(_server, fields, {this, [sink](const Value& response) {
                                    Value answer =
                                        envelope("response", response.isAbsent() ? Value::object() : response);
                                    sink(answer);
                                }});
    call.connection = connection;
    try {
        Value response;
        // Not transact(), which would deliver the method's events ahead of the answer. The session
        // attached in identify() belongs to this transaction too, so a method that throws also
        // undoes that.
        _server.commit([&] {
            identify(call);
            response = run(method, call);
        });
        // Sent after the commit, so this answer never reports changes that were then undone. A
        // method that called defer() has already emptied the reply.
        call.defer()(response);
    } catch (const std::exception& error) {
        _server.log(fmt::format("Refused {}: {}", method, error.what()));
        Value answer = envelope("error", errorRecord(error));
        sink(answer);
    }
    _server.settleSessions();
    // After the answer: the client takes whatever comes first on a new connection for the answer to its "ping".
    _server.sessions.deliver();
}

void Api::identify(Call& call) const
{
    const Value authvars = call.tree("authvars");
    const std::string deviceId = authvars["viewer_id"].toString();
    // Comes first: without a valid device signature no method runs, not even one with
    // Access::Device.
    if (!_signer.verify(deviceClaim(deviceId), authvars["pidsig"].toString()))
        throw ApiError("AuthError.WrongSignature", "The player id is not signed by this server");
    call.pid = std::string(PLATFORM_PREFIX) + deviceId;
    call.isAdministrator = std::ranges::count(_server.options.administrators, deviceId) > 0;

    const std::string ssig = authvars["ssig"].toString();
    // For "7.abc" this reads 7, which is only a claim until the signature "abc" is verified below.
    const auto claimed = _server.accounts.all().find(trunc32(parseInt(ssig, 10)));
    // Leaves uid at 0 without an error, as methods for devices need no session; run() refuses the
    // others.
    if (claimed == _server.accounts.all().end())
        return;
    const Account& account = claimed->second;
    // The player id must match as well, which ties the session to the device that sends it.
    if (account.pid == call.pid && _signer.verify(sessionClaim(account), ssig.substr(ssig.find('.') + 1))) {
        call.uid = account.uid;
        _server.sessions.attach(call.uid, call.connection);
    }
}

Value Api::run(const std::string& name, Call& call) const
{
    const auto found = _server.methods.find(name);
    // The name belongs in the message: the client's reconnect test hides a marker in it.
    if (found == _server.methods.end())
        throw ApiError("ApiError.UnknownMethod", "Unknown method " + name);

    const Method& method = found->second;
    if (method.access != Access::Device) {
        if (call.uid == 0)
            throw ApiError("AuthError.WrongSession", "The session is not the account's latest", WRONG_SESSION_CODE);
        if (method.access == Access::Administrator && !call.isAdministrator)
            throw ApiError("AuthError.NotAdministrator", name + " is for administrators");
        _server.sessions.markListening(call.uid);
    }
    Value response;
    method.run(call, response);
    return response;
}

} // namespace mq::server

/*
 * Runs the socket service on top of TBSocket: it opens the session, sends requests, and sorts what
 * arrives into answers, pushed events and failures for its listeners. The opening is a state of
 * its own, in which a first message means success, while an error, a close, a failed reconnect or
 * the ping's time-out means failure; both ends go through endOpening. Outside it, _requestCount
 * holds how many answers are owed, and decides whether a close is reported as an error.
 */
#include "sapi/socket/SocketAPI.h"

#include "platform/core/Json.h"
#include "root/RootSYS.h"
#include "sapi/BaseSAPI.h"
#include "sapi/socket/EventReciever.h"
#include "sapi/socket/TBSocket.h"
#include "sapi/tools/Secrets.h"
#include "util/log/ILogger.h"

namespace mq::sapi {

namespace {

constexpr int PING_TIMEOUT = 10000;

} // namespace

void SocketAPI::init()
{
    instance = this;
    _socket = create<TBSocket>(TBSocket::Handlers{.data = {this, &SocketAPI::onData},
                                                  .error = {this, &SocketAPI::onError},
                                                  .init = {this, &SocketAPI::onInit},
                                                  .close = {this, &SocketAPI::onClose},
                                                  .reconnect = {this, &SocketAPI::onReconnect}});
}

void SocketAPI::initialize()
{
    // Set before connecting, so that whatever the connection reports, even at once, is taken as
    // part of the opening.
    _isInInitializeState = true;
    _socket->initialize(BaseSAPI::instance->host());
    _socket->connect();
}

void SocketAPI::pushRequest(const Value& message, const SendHandler& onSend)
{
    // Counted before the write, because an error during the write resets the count in onError;
    // counting afterwards would leave a request owed that has already failed.
    ++_requestCount;
    writeData(message, onSend);
    _socket->expectAnswer();
}

void SocketAPI::writeData(const Value& message, const SendHandler& onSend)
{
    const Value& game = RootSYS::startVars["game"];
    // A copy, because the log keeps the header and the login later adds a signature to these values.
    const Value authvars = game["authvars"].clone();
    _socket->write(
        message,
        Value::object({{"pid", BaseSAPI::instance->processID()}, {"authvars", authvars}, {"project", game["project"]}}),
        onSend);
}

void SocketAPI::changeHost(std::string_view host)
{
    failWaitingRequestsLater();
    _socket->changeHost(host);
}

void SocketAPI::reconnectAfterSoftError()
{
    failWaitingRequestsLater();
    _socket->reconnectAfterSoftError();
}

void SocketAPI::forceClose()
{
    _socket->setForcedClose(true);
}

void SocketAPI::softClose()
{
    _socket->setForcedClose(false);
}

bool SocketAPI::available() const
{
    // Both must hold: this service's own flag, which a lost or failed connection clears, and the
    // state of the connection.
    return _available && _socket->available();
}

bool SocketAPI::initialized() const
{
    return _socket->initialized();
}

void SocketAPI::addEventListener(SocketEvent::Kind kind, const Listener& listener)
{
    std::vector<Listener>& listeners = _listeners[kind];
    // Handlers that have become empty are cleared out here, and one already held is not added
    // twice.
    std::erase_if(listeners, [](const Listener& held) { return !held; });
    if (std::ranges::count(listeners, listener) == 0)
        listeners.push_back(listener);
}

void SocketAPI::removeEventListener(SocketEvent::Kind kind, const Listener& listener)
{
    std::erase(_listeners[kind], listener);
}

void SocketAPI::dispatchEvent(const SocketEvent& event)
{
    // The copy lets a listener add or remove others while the loop runs, and the guard keeps one
    // that throws from stopping the rest.
    for (const Listener& listener : std::vector(_listeners[event.kind]))
        runtime::guarded([&] { listener(event); });
}

void SocketAPI::announceInitialization()
{
    // Sent after a failed opening too, so listeners have to read the flag in the data.
    dispatchEvent({SocketEvent::INIT_COMPLETE, initialized() && _available});
}

void SocketAPI::onInit()
{
    if (!_isInInitializeState)
        return announceInitialization();
    // The opening stays under way, without a ping, until a later notification finds the socket
    // available.
    if (!_socket->available())
        return;
    runtime::cancel(_initTimeoutId);
    _initTimeoutId = runtime::setTimeout(PING_TIMEOUT, {this, &SocketAPI::onInitTimeout});
    pushRequest(Value::object({{"api", "ping"}}));
}

void SocketAPI::onInitTimeout()
{
    // The close is handled directly, so the opening fails now and does not depend on the socket
    // reporting it.
    forceClose();
    onClose();
}

void SocketAPI::onData(const Value& message, std::int64_t stamp)
{
    // Whatever comes first counts as the answer to "ping".
    if (_isInInitializeState) {
        countAnswer();
        logger().logWarning("Socket initialization: " + toJson(maskSecrets(message)));
        return endOpening(true);
    }
    if (!message.has("event")) {
        countAnswer();
        return dispatchEvent({SocketEvent::DATA_RECIEVED, message, stamp});
    }
    // An event is not an answer, so while any is owed the socket is told again to expect one.
    if (_requestCount > 0)
        _socket->expectAnswer();
    logger().logSAPI("-->      event:      " + message["event"].toString(), LoggerContentType::OBJECT_LAZYPACKING,
                     maskSecrets(message));
    if (EventReciever::instance)
        EventReciever::instance->recieveEvent(message);
}

void SocketAPI::onError(const ErrorProxy& error)
{
    if (_isInInitializeState)
        return failOpening();
    logger().logEvent("Error recieved");
    // One error stands for all requests under way. The count is cleared first, so that a request
    // pushed by a listener is counted afresh.
    _requestCount = 0;
    dispatchEvent({.kind = SocketEvent::ERROR, .error = error});
}

void SocketAPI::onClose()
{
    if (_isInInitializeState) {
        failOpening();
    } else if (_requestCount > 0) {
        // Cleared before the error goes out, because a listener may start the next job at once and
        // must not find the socket available.
        _available = false;
        failWaitingRequests();
    }
}

void SocketAPI::onReconnect(bool success)
{
    // Set before the listeners are told, since they may ask for it during the notification.
    _available = success;
    if (!success && _isInInitializeState)
        failOpening();
    dispatchEvent({success ? SocketEvent::RECONNECT_SUCCESSED : SocketEvent::RECONNECT_FAILED});
}

void SocketAPI::endOpening(bool success)
{
    runtime::cancel(_initTimeoutId);
    // The state is settled before the announcement: the announcement reads _available, and a
    // request pushed by a listener must not have its answer taken for the ping's.
    _isInInitializeState = false;
    _available = success;
    announceInitialization();
}

void SocketAPI::failOpening()
{
    logger().logEvent("Error recieved");
    logger().logEvent("Error on initialization state");
    endOpening(false);
}

// With two answers owed, the first leaves one and the socket goes on expecting; the second leaves
// none and ends that.
void SocketAPI::countAnswer()
{
    // An answer that nobody waits for must not hide a later request from the close handling.
    _requestCount = std::max(0, _requestCount - 1);
    // An event read before the answer, from the same bytes, has already said that an answer was still owed.
    if (_requestCount > 0)
        _socket->expectAnswer();
    else
        _socket->expectNoAnswer();
}

void SocketAPI::failWaitingRequests()
{
    // Three waiting requests give one error, and none gives no error; taking the count away first
    // keeps a second call from reporting them again.
    if (std::exchange(_requestCount, 0) > 0)
        dispatchEvent({.kind = SocketEvent::ERROR, .error = ErrorProxyFactory::create(Error("SOCKET CRASHED"))});
}

/// Later, so that the call which caused the reconnect is dealt with first.
void SocketAPI::failWaitingRequestsLater()
{
    runtime::setTimeout(0, {this, &SocketAPI::failWaitingRequests});
}

} // namespace mq::sapi

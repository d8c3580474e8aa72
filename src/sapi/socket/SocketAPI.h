#pragma once

#include "platform/runtime/Runtime.h"
#include "sapi/socket/ISocketAPI.h"

#include <map>

namespace mq::sapi {

class TBSocket;

/// The session on top of the framed connection: it opens with "ping", routes every message, and tells answers from
/// pushed events.
class SocketAPI final : public Object, public ISocketAPI {
public:
    using SendHandler = Handler<const Value&>;

    static inline Ref<SocketAPI> instance;

    /// Connects to the server API's host and opens a session.
    void initialize();

    /// Writes a message that the server is to answer.
    void pushRequest(const Value& message, const SendHandler& onSend = {});
    void writeData(const Value& message, const SendHandler& onSend = {});

    /// Both close the connection and reconnect. Requests that are still under way fail.
    void changeHost(std::string_view host);
    void reconnectAfterSoftError();
    /// Closes for good; only softClose() followed by initialize() undoes that.
    void forceClose();
    void softClose();

    bool available() const;
    void setAvailable(bool available) override { _available = available; }
    bool initialized() const;

    void addEventListener(SocketEvent::Kind kind, const Listener& listener) override;
    void removeEventListener(SocketEvent::Kind kind, const Listener& listener) override;

private:
    void init() override;
    void dispatchEvent(const SocketEvent& event);
    void announceInitialization();

    void onInit();
    void onInitTimeout();
    void onData(const Value& message, std::int64_t stamp);
    void onError(const ErrorProxy& error);
    void onClose();
    void onReconnect(bool success);

    void endOpening(bool success);
    void failOpening();
    void countAnswer();
    void failWaitingRequests();
    void failWaitingRequestsLater();

    Ref<TBSocket> _socket;
    std::map<SocketEvent::Kind, std::vector<Listener>> _listeners;
    bool _isInInitializeState = true;
    bool _available = false;
    /// Requests written and not yet answered.
    int _requestCount = 0;
    runtime::TimerId _initTimeoutId = 0;
};

} // namespace mq::sapi

#pragma once

#include "platform/core/Handler.h"
#include "util/ErrorProxy.h"

#include <optional>

namespace mq::sapi {

/// A notification of the socket service.
struct SocketEvent {
    enum Kind {
        /// An answer to a request has arrived.
        DATA_RECIEVED,
        /// The requests under way can no longer be answered.
        ERROR,
        /// The opening of the session has ended, or a connection has settled outside it.
        INIT_COMPLETE,
        RECONNECT_SUCCESSED,
        /// Reconnecting has been given up, or the connection is closed for good.
        RECONNECT_FAILED,
    };

    Kind kind;
    /// The answer; for INIT_COMPLETE, whether the service can be used.
    Value data;
    /// The runtime's clock when the answer's last byte arrived.
    std::int64_t extResponseStamp = 0;
    std::optional<ErrorProxy> error;
};

/// The socket service as the rest of the game sees it.
class ISocketAPI {
public:
    using Listener = Handler<const SocketEvent&>;

    virtual ~ISocketAPI() = default;

    /// Listeners are called in the order of adding, each once. A change made during a notification counts from the
    /// next one.
    virtual void addEventListener(SocketEvent::Kind kind, const Listener& listener) = 0;
    virtual void removeEventListener(SocketEvent::Kind kind, const Listener& listener) = 0;

    /// The service's own flag: without it no call uses the socket, connected or not.
    virtual void setAvailable(bool available) = 0;
};

} // namespace mq::sapi

#pragma once

#include "platform/core/Handler.h"

namespace mq::sapi {

/// The socket, or HTTP while sockets are unavailable.
inline constexpr int SOCKET_CONNECTION_TYPE = 0;
inline constexpr int HTTP_CONNECTION_TYPE = 1;

/// How the server API treats one call. A call without options has these defaults, except that it is never timed.
struct SAPIOptions {
    /// A failed call reaches its callback with the error, instead of going through the error policy.
    bool passSAPIError = false;
    /// HTTP only: the fraction of the answer that has arrived.
    Handler<double> progressCallback;
    /// Called each time the call is handed to a transport.
    Handler<> sendCallback;
    /// Called in place of the callback when the error policy takes the call or a halted queue drops it.
    Handler<> dropCallback;
    bool canSendRequestDuration = true;
    bool writeToLog = true;
    /// False keeps the content of the call's log entries out of error reports.
    bool logContentIsReportable = true;
    /// False gives the call a queue of its own.
    bool useQueue = true;
    /// The call is marked slow, and then fails, after the times of SAPISettings.
    bool needCheckTimeout = true;
    int prefferedConnectionType = SOCKET_CONNECTION_TYPE;
    /// A call that the socket lost (it broke, the answer was unreadable or did not come in time) is sent again once
    /// the socket has reconnected, instead of being dropped, and the jobs behind it keep their places. Only a few
    /// times: then the loss is fatal. For the calls of the start, which nothing else would make again.
    bool resendAfterReconnect = false;
};

} // namespace mq::sapi

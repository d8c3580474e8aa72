#pragma once

#include "app/AppSYS.h"
#include "sapi/EventReceiverImplementation.h"
#include "sapi/IBaseSAPI.h"

/// Short ways for the game to reach the server API.
namespace mq::game {

/// The server's clock in milliseconds.
inline double serverNow()
{
    return AppSYS::sapi->currentTimeInMS();
}

inline sapi::EventReceiverImplementation& serverEvents()
{
    return *sapi::EventReceiverImplementation::instance;
}

/// A call whose failure is left to the server API: the callback then never runs.
void sendRequest(std::string method, Value params, const sapi::SAPICallback& callback = {});
/// The same, with `onDropped` called instead when the call fails and the server API's error path takes it, so that
/// whatever waits for the answer can let go.
void sendRequest(std::string method, Value params, const sapi::SAPICallback& callback, const Handler<>& onDropped);
/// A call whose callback also receives its failure.
void sendFallibleRequest(std::string method, Value params, const sapi::SAPICallback& callback);
/// The same; `onDropped` runs when the call is given up without an answer, as by a queue halted after another failure.
void sendFallibleRequest(std::string method, Value params, const sapi::SAPICallback& callback,
                         const Handler<>& onDropped);

/// The call failed on its way and not at the server, which may have carried it out: the connection broke under it,
/// and the reconnect that follows brings the server's state (a time-out is not such a failure).
bool isLostWithConnection(const sapi::SAPIError& error);

/// Ends in the fatal-error box, with `prefix` before the server's message.
void raiseFatalError(const std::string& prefix, const sapi::SAPIError& error);
void raiseFatalError(const std::string& message);

} // namespace mq::game

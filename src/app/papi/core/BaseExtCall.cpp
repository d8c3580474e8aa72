/*
 * Moves one outgoing call through its states and hands it to the matching handler at each change.
 * Stamps and flags are set before the handler runs, so it already sees the new state.
 */
#include "app/papi/core/BaseExtCall.h"

#include "platform/runtime/Runtime.h"

namespace mq::app {

BaseExtCall::BaseExtCall(std::string method, std::string protocol, CallHandler startHandler, CallHandler revokeHandler,
                         CallHandler denyHandler)
    : _method(std::move(method)), _protocol(std::move(protocol)), _startHandler(std::move(startHandler)),
      _revokeHandler(std::move(revokeHandler)), _denyHandler(std::move(denyHandler))
{
}

void BaseExtCall::start(const Handler<>& finishHandler)
{
    _startStamp = runtime::getTimer();
    // Stored before the start handler runs, because that one may finish the call at once.
    _finishHandler = finishHandler;
    _startHandler(this);
}

void BaseExtCall::deny()
{
    _isDenied = true;
    _denyHandler(this);
}

void BaseExtCall::revoke()
{
    _isRevoked = true;
    _revokeHandler(this);
}

void BaseExtCall::finish()
{
    _finishStamp = runtime::getTimer();
    _isProcessed = true;
    _finishHandler();
}

} // namespace mq::app

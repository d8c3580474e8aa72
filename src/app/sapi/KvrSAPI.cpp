#include "app/sapi/KvrSAPI.h"

#include "sapi/socket/SocketAPI.h"
#include "util/calls/IDelayedCallManager.h"
#include "util/log/ILogger.h"

namespace mq::app {

namespace {

constexpr int SOCKET_OPENING_ATTEMPTS = 4;
constexpr double SOCKET_RETRY_SECONDS = 1;

} // namespace

void KvrSAPI::onInitComplete(const sapi::SocketEvent& event)
{
    logger().log("onInitComplete");
    if (event.data.truthy())
        AppSAPI::onInitComplete(event);
    else if (++_failureCount < SOCKET_OPENING_ATTEMPTS)
        delayedCalls().create(SOCKET_RETRY_SECONDS, {this, &KvrSAPI::initSocketAgain});
    else
        triggerConnectionError();
}

void KvrSAPI::initSocketAgain()
{
    logger().log("initSocketAgain");
    _socket->softClose();
    _socket->initialize();
}

} // namespace mq::app

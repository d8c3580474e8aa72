#include "app/sapi/KvrSAPI.h"

#include "sapi/socket/SocketAPI.h"
#include "util/log/ILogger.h"

namespace mq::app {

namespace {

constexpr int SOCKET_OPENING_ATTEMPTS = 4;
constexpr double SOCKET_RETRY_SECONDS = 1;

} // namespace

void KvrSAPI::init()
{
    AppSAPI::init();
    // Four stalled openings take over 40 s; the start-up gives up in the time it allows a call to be sent again, so
    // that the player is not left looking at the loading screen.
    _openingBudgetId = runtime::setTimeout(RESEND_PERIOD, {this, &KvrSAPI::onOpeningBudgetSpent});
}

void KvrSAPI::onInitComplete(const sapi::SocketEvent& event)
{
    logger().log("onInitComplete");
    if (_hasGivenUp)
        return;
    if (event.data.truthy()) {
        runtime::cancel(_openingBudgetId);
        AppSAPI::onInitComplete(event);
    } else if (++_failureCount < SOCKET_OPENING_ATTEMPTS) {
        _retryCall = delayedCalls().create(SOCKET_RETRY_SECONDS, {this, &KvrSAPI::initSocketAgain});
    } else {
        giveUpOpening();
    }
}

void KvrSAPI::initSocketAgain()
{
    logger().log("initSocketAgain");
    _socket->softClose();
    _socket->initialize();
}

void KvrSAPI::onOpeningBudgetSpent()
{
    logger().logWarning("Socket opening: no answer within " + std::to_string(RESEND_PERIOD) + " ms");
    delayedCalls().kill(_retryCall);
    giveUpOpening();
}

void KvrSAPI::giveUpOpening()
{
    // An opening still under way ends later with its own failure, which must not start another one.
    _hasGivenUp = true;
    runtime::cancel(_openingBudgetId);
    triggerConnectionError();
}

} // namespace mq::app

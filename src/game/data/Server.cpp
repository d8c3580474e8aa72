/*
 * Wraps each server call in a `SAPIRequest` and pushes it to `AppSYS::sapi`; the four senders
 * differ only in the options they pass. The error helpers classify a failure or hand it to
 * `AppSYS::fatalErrorManager`.
 */
#include "game/data/Server.h"

#include "util/IFatalErrorManager.h"

namespace mq::game {

void sendRequest(std::string method, Value params, const sapi::SAPICallback& callback)
{
    AppSYS::sapi->pushRequest(sapi::SAPIRequest(std::move(method), std::move(params)), callback);
}

void sendRequest(std::string method, Value params, const sapi::SAPICallback& callback, const Handler<>& onDropped)
{
    // Only this variant turns `needCheckTimeout` off; the others leave it at its default.
    AppSYS::sapi->pushRequest(sapi::SAPIRequest(std::move(method), std::move(params)), callback,
                              sapi::SAPIOptions{.dropCallback = onDropped, .needCheckTimeout = false});
}

void sendFallibleRequest(std::string method, Value params, const sapi::SAPICallback& callback)
{
    AppSYS::sapi->pushRequest(sapi::SAPIRequest(std::move(method), std::move(params)), callback,
                              sapi::SAPIOptions{.passSAPIError = true});
}

void sendFallibleRequest(std::string method, Value params, const sapi::SAPICallback& callback,
                         const Handler<>& onDropped)
{
    AppSYS::sapi->pushRequest(sapi::SAPIRequest(std::move(method), std::move(params)), callback,
                              sapi::SAPIOptions{.passSAPIError = true, .dropCallback = onDropped});
}

bool isLostWithConnection(const sapi::SAPIError& error)
{
    // An error flagged `isInternal` does not count as lost, nor does a time-out, even one without
    // that flag.
    return !error.isInternal && error.code != sapi::REQUEST_MAX_TIMEOUT_CODE;
}

void raiseFatalError(const std::string& prefix, const sapi::SAPIError& error)
{
    // The two texts are joined without a separator, so the prefix must bring its own, as in
    // "Login: ".
    AppSYS::fatalErrorManager->triggerFatalError(
        ErrorProxyFactory::create(prefix + error.message, error.type, {}, error.stack));
}

void raiseFatalError(const std::string& message)
{
    AppSYS::fatalErrorManager->triggerFatalError(ErrorProxyFactory::create(message));
}

} // namespace mq::game

// What the server API does about a failed call that its caller does not take over, and about a broken socket.

#include "sapi/BaseSAPI.h"

#include "app/AppSYS.h"
#include "sapi/job/SAPIJobQueue.h"
#include "sapi/job/SAPIJobSocketLoader.h"
#include "sapi/socket/SocketAPI.h"
#include "sapi/statistic/RequestDurationReporter.h"
#include "sapi/tools/Secrets.h"
#include "util/IFatalErrorManager.h"
#include "util/ServerReporter.h"
#include "util/log/ILogger.h"

namespace mq::sapi {

namespace {

constexpr int HTTP_RESTORE_DELAY = 1000;

void logRequestDump(const SAPIResult& result)
{
    const Value& requests = result.data.value()["requests"];
    if (!result.data)
        logger().logWarning("REQ LIST: hasn't result");
    else if (!requests.isArray())
        logger().logWarning("REQ LIST: null array");
    else
        logger().logWarning("REQ LIST", LoggerContentType::OBJECT_LAZYPACKING, maskSecrets(requests));
}

} // namespace

void BaseSAPI::applyErrorPolicy(const FailedCall& call, std::string_view transport)
{
    const SAPIJob& job = *call.job;
    // A call fails with its error.
    const SAPIError& error = *job.sapiError; // NOLINT(bugprone-unchecked-optional-access)
    reportError(error);
    reportDuration(job, transport, RequestDurationReporter::RESPONSE_TYPE_ERROR);
    logger().logWarning("BaseSAPI: onJobDone -> Error");
    connectionLost.send();
    removeReconnectListeners();

    // A socket that broke under the call says nothing about the call itself, and a phone loses its connection often:
    // the reconnect decides, and only a failed one ends the game.
    const bool isLostConnection = socketsAvailable && isLostBySocket(job, transport);
    const bool isResent = isLostConnection && job.options.resendAfterReconnect && mayResend(job);
    // A call that is to be sent again and cannot be any more has lost the game its way on.
    const bool isFatal = isLostConnection ? job.options.resendAfterReconnect && !isResent : _isFatal(error);
    if (socketsAvailable)
        reconnectFor(call);
    else if (!isFatal)
        runtime::setTimeout(HTTP_RESTORE_DELAY, {this, &BaseSAPI::onHttpRestored});
    if (isFatal)
        endFatally(job);
    if (!isResent)
        job.options.dropCallback();
}

bool BaseSAPI::isLostBySocket(const SAPIJob& job, std::string_view transport)
{
    if (transport != SAPIJobSocketLoader::TYPE)
        return false;
    // A call that is sent again has no side effects to fear, so an answer that never came counts as lost with it.
    return !job.sapiError->isInternal ||
           (job.options.resendAfterReconnect && job.sapiError->code == REQUEST_MAX_TIMEOUT_CODE);
}

bool BaseSAPI::mayResend(const SAPIJob& job)
{
    return job.resends < MAX_RESENDS && runtime::getTimer() - job.firstSendStamp.value_or(0) < RESEND_PERIOD;
}

/// The report of the first time-out waits for the server's own list of requests, so that its log shows both sides.
void BaseSAPI::reportError(const SAPIError& error)
{
    if (error.code != REQUEST_MAX_TIMEOUT_CODE || std::exchange(_dumpRequestSent, true))
        return ServerReporter::instance().logSAPIError(error);
    pushRequest(SAPIRequest("dumpRequests"), unowned([error](const SAPIResult& result) {
                    logRequestDump(result);
                    ServerReporter::instance().logSAPIError(error);
                }),
                SAPIOptions{.passSAPIError = true, .useQueue = false, .prefferedConnectionType = HTTP_CONNECTION_TYPE});
}

void BaseSAPI::reconnectFor(const FailedCall& call)
{
    _failedCalls.push_back(call);
    call.queue->halt();
    _socket->reconnectAfterSoftError();
}

void BaseSAPI::onFailedCallsReconnected()
{
    for (const FailedCall& call : std::exchange(_failedCalls, {})) {
        logger().logWarning("BaseSAPI: onJobDone -> reconnect onSuccess");
        if (call.job->options.resendAfterReconnect) {
            ++call.job->resends;
            call.job->clearForRedirect();
            call.queue->resumeWith(call.job);
        } else {
            call.queue->resume();
        }
        connectionRestored.send();
        attachReconnectListeners();
    }
}

void BaseSAPI::onFailedCallsReconnectFailed()
{
    for (const FailedCall& call : std::exchange(_failedCalls, {})) {
        logger().logWarning("BaseSAPI: onJobDone -> reconnect onFailed");
        endFatally(*call.job);
    }
}

void BaseSAPI::onHttpRestored()
{
    // The socket may yet come into use, and its loss must not go unnoticed then.
    attachReconnectListeners();
    connectionRestored.send();
}

void BaseSAPI::endFatally(const SAPIJob& job)
{
    std::erase_if(_failedCalls, [&](const FailedCall& call) { return call.job == &job; });
    // Only a job that failed ends the game, and it has its error.
    triggerFatalError(*job.sapiError, job.request); // NOLINT(bugprone-unchecked-optional-access)
    closeForGood();
}

void BaseSAPI::closeForGood()
{
    _socket->forceClose();
    connectionForcedClosed.send();
}

void BaseSAPI::triggerFatalError(const SAPIError& error, const SAPIRequest&)
{
    AppSYS::fatalErrorManager->triggerFatalError(
        ErrorProxyFactory::create(maskSecretsInText(error.message), error.code, {}, maskSecretsInText(error.stack)),
        error.details.hasValue() ? DataProxy(maskSecrets(error.details)) : DataProxy());
}

void BaseSAPI::triggerConnectionError()
{
    AppSYS::fatalErrorManager->triggerFatalError(ErrorProxyFactory::create("Failed to connect socket " + _host));
}

void BaseSAPI::attachReconnectListeners()
{
    logger().logWarning("BaseSAPI: attachReconnectListeners");
    _socket->addEventListener(SocketEvent::RECONNECT_SUCCESSED, {this, &BaseSAPI::onUpdateProcessAndHostSuccess});
    _socket->addEventListener(SocketEvent::RECONNECT_FAILED, {this, &BaseSAPI::onUpdateProcessAndHostFailed});
}

void BaseSAPI::removeReconnectListeners()
{
    logger().logWarning("BaseSAPI: removeReconnectListeners");
    _socket->removeEventListener(SocketEvent::RECONNECT_SUCCESSED, {this, &BaseSAPI::onUpdateProcessAndHostSuccess});
    _socket->removeEventListener(SocketEvent::RECONNECT_FAILED, {this, &BaseSAPI::onUpdateProcessAndHostFailed});
}

void BaseSAPI::onUpdateProcessAndHostSuccess()
{
    logger().logWarning("BaseSAPI: onUpdateProcessAndHostSuccess");
    onSocketReconnectedBetweenRequests();
}

void BaseSAPI::onSocketReconnectedBetweenRequests()
{
    connectionRestoredBetweenRequestsSignal.send();
}

void BaseSAPI::onUpdateProcessAndHostFailed()
{
    logger().logWarning("BaseSAPI: onUpdateProcessAndHostFailed");
    halt();
    closeForGood();
    removeReconnectListeners();
    triggerConnectionError();
}

} // namespace mq::sapi

/*
 * Brings one job at a time to its end over the socket or HTTP. Control goes from process to
 * chooseTransport, which sends at once or waits for the socket to change, and send starts the
 * transport and then the slow and time-out timers. A transport's end and a time-out meet in
 * onLoaded, which may hold the result back before finish reports it. While a job merely waits for
 * the socket, _currentTransport is empty, and several callbacks tell the two states apart by that.
 */
#include "sapi/job/SAPIJobProcessor.h"

#include "app/AppSYS.h"
#include "sapi/BaseSAPI.h"
#include "sapi/SAPISettings.h"
#include "sapi/job/SAPIJobHTTPLoader.h"
#include "sapi/job/SAPIJobSocketLoader.h"
#include "sapi/tools/Envelope.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::sapi {

namespace {

void logSocketAvailability()
{
    logger().logEvent(fmt::format("socket available: {}", BaseSAPI::socketsAvailable));
}

} // namespace

SAPIJobProcessor::SAPIJobProcessor()
    : _socketTransport(create<SAPIJobSocketLoader>()), _httpTransport(create<SAPIJobHTTPLoader>())
{
}

void SAPIJobProcessor::process(const Ref<SAPIJob>& job, const DoneHandler& onDone,
                               const SAPIJobLoader::SendHandler& onSend)
{
    clear();
    _job = job;
    _onDone = onDone;
    _onSend = onSend;
    chooseTransport();
}

void SAPIJobProcessor::abortJob(const Ref<SAPIJob>& job)
{
    if (_job == job)
        clear();
}

// HTTP is taken when the job asks for it, or when the socket is initialized but unavailable and
// socketsAvailable is false. Otherwise a job without a usable socket stays unsent, and the init
// handler brings control back here.
void SAPIJobProcessor::chooseTransport()
{
    if (_job->options.prefferedConnectionType == HTTP_CONNECTION_TYPE)
        return send(_httpTransport);
    if (_socketTransport->initialized()) {
        if (_socketTransport->available())
            return send(_socketTransport);
        logSocketAvailability();
        if (!BaseSAPI::socketsAvailable)
            return send(_httpTransport);
    }
    _socketTransport->setInitHandler({this, &SAPIJobProcessor::onSocketChanged});
    // A call on its way again, after a lost connection or a redirect, keeps the time it had in all while it waits for
    // the socket too: a server that is gone for good is given up on then, not after every reconnect delay.
    const bool isOnItsWayAgain = _job->firstSendStamp && _job->options.resendAfterReconnect;
    if (isOnItsWayAgain && _job->options.needCheckTimeout && BaseSAPI::socketsAvailable && !_waitTimer)
        _waitTimer = runtime::setTimeout(waitLimitOf(*_job), {this, &SAPIJobProcessor::onWaitedInVain});
}

void SAPIJobProcessor::onSocketChanged()
{
    // A listener taken away during a notification still receives it.
    if (!_job || _currentTransport)
        return;
    logSocketAvailability();
    // Handler and wait timer go first, because chooseTransport sets them again if the job still
    // has to wait. The new wait is counted from the first send, so repeated changes do not
    // lengthen it.
    _socketTransport->setInitHandler({});
    runtime::cancel(std::exchange(_waitTimer, 0));
    chooseTransport();
}

int SAPIJobProcessor::waitLimitOf(const SAPIJob& job)
{
    const std::int64_t left = job.firstSendStamp.value_or(0) + BaseSAPI::RESEND_PERIOD - runtime::getTimer();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, BaseSAPI::RESEND_PERIOD));
}

void SAPIJobProcessor::onWaitedInVain()
{
    _waitTimer = 0;
    _socketTransport->setInitHandler({});
    // It ends as one that the socket lost, with the time-out's error.
    _currentTransport = _socketTransport;
    onTimeout();
}

void SAPIJobProcessor::send(const Ref<SAPIJobLoader>& transport)
{
    const Ref<SAPIJob> job = _job;
    _currentTransport = transport;
    // The id travels with the handler because the transport of an aborted job runs on, and its end
    // must not pass for that of the next job.
    transport->load(job, {this, [this, id = job->id] { onLoaded(id); }}, {this, &SAPIJobProcessor::onTransportSend});
    if (job->options.needCheckTimeout) {
        _timers.push_back(runtime::setTimeout(SAPISettings::slowRequestTimeout, {this, &SAPIJobProcessor::onSlow}));
        _timers.push_back(runtime::setTimeout(timeLimitOf(*job), {this, &SAPIJobProcessor::onTimeout}));
    }
}

/// A call that is sent again after a lost connection keeps the time it had in all, so that a server which never
/// answers it is given up on in that time.
int SAPIJobProcessor::timeLimitOf(const SAPIJob& job)
{
    if (job.resends == 0)
        return SAPISettings::maxRequestTimeout;
    // With a period of 60000 and a limit of 30000, a call first sent at 0 gets 30000 at time
    // 10000, since the 50000 left are capped, and 15000 at time 45000.
    const std::int64_t left = job.firstSendStamp.value_or(0) + BaseSAPI::RESEND_PERIOD - runtime::getTimer();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, SAPISettings::maxRequestTimeout));
}

void SAPIJobProcessor::onTransportSend(const Value& sentRecord)
{
    _onSend(merged(sentRecord, Value::object({{"loader", _currentTransport->name()}})));
}

void SAPIJobProcessor::onSlow()
{
    // Remembered so that clear takes this count back once, however the job ends.
    _slowDetected = true;
    BaseSAPI::instance->addSlowRequest();
}

void SAPIJobProcessor::onTimeout()
{
    const std::string message = fmt::format("SAPI: request takes longer than {} ms. request: {}, FPS: {}",
                                            SAPISettings::maxRequestTimeout, _job->request.method, AppSYS::currentFPS);
    const Value timeout =
        Value::object({{"code", REQUEST_MAX_TIMEOUT_CODE}, {"name", "SAPI request timeout"}, {"message", message}});
    _job->data = merged(_job->data, Value::object({{"error", merged(_job->data["error"], timeout)}}));
    _job->extResponseStamp = runtime::getTimer();
    onLoaded(_job->id);
}

void SAPIJobProcessor::onLoaded(int jobId)
{
    // The transport is tested first: clear drops it together with the job, so without it _job may
    // be null.
    if (!_currentTransport || _job->id != jobId)
        return;
    // A delay of 500 for a job sent at 1000 leaves 300 to wait at 1200; from 1500 on the result is
    // passed on at once.
    const std::int64_t remainingDelay =
        BaseSAPI::instance->responseDelay() - (runtime::getTimer() - _job->intSendStamp);
    if (remainingDelay > 0)
        _timers.push_back(runtime::setTimeout(static_cast<double>(remainingDelay), {this, &SAPIJobProcessor::finish}));
    else
        finish();
}

void SAPIJobProcessor::finish()
{
    if (_currentTransport == _socketTransport)
        BaseSAPI::socketsAvailable = true;
    // Name and handler are taken out before clear empties them. The handler runs last because it
    // may hand in the next job, which a later clear would wipe out.
    const std::string_view transportName = _currentTransport->name();
    const DoneHandler onDone = _onDone;
    clear();
    onDone(transportName);
}

void SAPIJobProcessor::clear()
{
    std::ranges::for_each(std::exchange(_timers, {}), runtime::cancel);
    runtime::cancel(std::exchange(_waitTimer, 0));
    _socketTransport->setInitHandler({});
    _currentTransport.reset();
    _job.reset();
    _onDone = nullptr;
    _onSend = nullptr;
    if (std::exchange(_slowDetected, false))
        BaseSAPI::instance->removeSlowRequest();
}

} // namespace mq::sapi

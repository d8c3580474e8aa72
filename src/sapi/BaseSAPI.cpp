/*
 * Sends calls to the server through queues and takes each finished job to its end. A request
 * becomes a job on the default queue, the system queue or a queue of its own, and the queue
 * reports back through onJobSend and onJobDone. A redirected job returns to the front of its
 * queue; any other has its outcome recorded and goes to its callback or to the error policy. init
 * has to run before the first push, as it creates the queues and the socket.
 */
#include "sapi/BaseSAPI.h"

#include "app/AppSYS.h"
#include "platform/core/Json.h"
#include "root/RootSYS.h"
#include "sapi/SAPISettings.h"
#include "sapi/job/SAPIJobQueue.h"
#include "sapi/socket/SocketAPI.h"
#include "sapi/statistic/RequestDurationReporter.h"
#include "sapi/statistic/StatisticReporter.h"
#include "sapi/tools/Envelope.h"
#include "sapi/tools/SAPIFormatSettings.h"
#include "sapi/tools/Secrets.h"
#include "util/IFatalErrorManager.h"
#include "util/ServerReporter.h"
#include "util/calls/IDelayedCallManager.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

#include <cmath>

namespace mq::sapi {

namespace {

// A time that is 0 or not finite counts as none, so that an answer without a usable time leaves
// both clocks alone.
std::optional<double> serverTimeOf(const Value& answer)
{
    const double time = answer["system"]["time"].toNumber();
    return std::isfinite(time) && time != 0 ? std::optional(time) : std::nullopt;
}

/// A log entry keeps its tree until nothing outside the log can change it any more, and packs it only then. The
/// libraries keep parts of a "lib" answer for good, so its entries would hold the whole tree for as long as they
/// last: they are packed as they are made.
LoggerContentType contentTypeOf(const SAPIJob& job)
{
    return job.request.method == "lib" ? LoggerContentType::OBJECT : LoggerContentType::OBJECT_LAZYPACKING;
}

} // namespace

BaseSAPI::BaseSAPI(FatalityChecker isFatal) : _isFatal(std::move(isFatal)), _idleManager({this, &BaseSAPI::onIdle}) {}

void BaseSAPI::init()
{
    // Starting values for the shared settings; the console's format commands can change both
    // later.
    SAPIFormatSettings::format = SAPIFormatSettings::FORMAT_AMF;
    SAPIFormatSettings::compress = SAPIFormatSettings::COMPRESS_DEFLATE;
    _processID = textOrEmpty(RootSYS::startVars["game"]["pid"]);
    _host = textOrEmpty(RootSYS::startVars["game"]["apiUrl"]);
    // Set before the socket is created, so that code running from there can already find this
    // object. The reference also keeps the object alive.
    instance = this;

    _socket = create<SocketAPI>();
    _socket->addEventListener(SocketEvent::INIT_COMPLETE, {this, &BaseSAPI::onInitComplete});
    // These two serve the failed calls that wait for a reconnect. The pair added by
    // attachReconnectListeners serves a reconnect that no call waits for, and the error policy
    // takes it off when a call fails.
    _socket->addEventListener(SocketEvent::RECONNECT_SUCCESSED, {this, &BaseSAPI::onFailedCallsReconnected});
    _socket->addEventListener(SocketEvent::RECONNECT_FAILED, {this, &BaseSAPI::onFailedCallsReconnectFailed});
    _socket->initialize();
    attachReconnectListeners();

    _defaultQueue = create<SAPIJobQueue>("def");
    _systemQueue = create<SAPIJobQueue>("sys");
    runtime::onPhase(runtime::Phase::Input).addHandler({this, &BaseSAPI::onEnterFrame});
    addConsoleCommands();
}

void BaseSAPI::onInitComplete(const SocketEvent&)
{
    _socket->removeEventListener(SocketEvent::INIT_COMPLETE, {this, &BaseSAPI::onInitComplete});
}

void BaseSAPI::pushRequest(const SAPIRequest& request, const SAPICallback& callback,
                           const std::optional<SAPIOptions>& options)
{
    Ref<SAPIJobQueue> queue = _defaultQueue;
    // A queue of its own spares the call the wait behind the default queue. The list holds the
    // queue until its job has ended; the counter gives the names customQueue_0, customQueue_1 and
    // so on.
    if (options && !options->useQueue)
        queue = _customQueues.emplace_back(create<SAPIJobQueue>(fmt::format("customQueue_{}", _customQueueCounter++)));
    pushJob(*queue, create<SAPIJob>(request, callback, options));
}

void BaseSAPI::pushSystemRequest(const SAPIRequest& request, const SAPICallback& callback,
                                 const std::optional<SAPIOptions>& options)
{
    pushJob(*_systemQueue, create<SAPIJob>(request, callback, options));
}

void BaseSAPI::pushJob(SAPIJobQueue& queue, const Ref<SAPIJob>& job)
{
    const Value& params = job->request.sourceParams();
    // Logged before the job is handed over, so that the "push" entry comes ahead of anything the
    // queue logs for it.
    logJob("push", *job, queue, params.size() > 0 ? Value::object({{"params", params}}) : Value());
    queue.push(job);
}

void BaseSAPI::halt()
{
    // The system queue and the custom queues are not touched.
    _defaultQueue->halt();
}

void BaseSAPI::disableSocket()
{
    socketsAvailable = false;
    SocketAPI::instance->setAvailable(false);
}

void BaseSAPI::enableSocket()
{
    socketsAvailable = true;
    SocketAPI::instance->setAvailable(true);
}

ISocketAPI& BaseSAPI::socket()
{
    return *_socket;
}

std::string BaseSAPI::httpBaseURL() const
{
    // With host "h", project "p" and process "7" the URL ends in "h/p/7/"; without a process it
    // ends in "h/p/".
    return fmt::format("{}{}/{}/{}", RootSYS::urlProtocol, _host, textOrEmpty(RootSYS::startVars["game"]["project"]),
                       _processID.empty() ? "" : _processID + "/");
}

void BaseSAPI::updateProcessAndHost(std::string processID, std::string host)
{
    _processID = std::move(processID);
    _host = std::move(host);
    if (socketsAvailable) {
        // The listeners are attached before the host changes, so that the outcome of the reconnect
        // is heard. A failed one closes the socket and raises the connection error.
        attachReconnectListeners();
        _socket->changeHost(_host);
    }
}

void BaseSAPI::onJobSend(const Ref<SAPIJob>& job, SAPIJobQueue& queue, const Value& sentRecord)
{
    // Renewed at every send for the time measurements, while firstSendStamp keeps its first value,
    // from which the period for resends is counted.
    job->intSendStamp = runtime::getTimer();
    if (!job->firstSendStamp)
        job->firstSendStamp = job->intSendStamp;
    StatisticReporter::logRequestSend(job->request.sourceRequest(), sentRecord);
    logJob("send", *job, queue, sentRecord, customSendLogFunction);
    runtime::guarded(job->options.sendCallback);

    // Each send starts the wait anew, so keepAlive runs only after a whole sessionTimeout without
    // one. Its own call passes through here too and sets the next wait.
    delayedCalls().killAllOf({this, &BaseSAPI::keepAlive});
    delayedCalls().create(SAPISettings::sessionTimeout, {this, &BaseSAPI::keepAlive});
}

void BaseSAPI::onJobDone(const Ref<SAPIJob>& job, SAPIJobQueue& queue, std::string_view transport)
{
    // Has to come before the redirect, which overwrites the send stamp this measurement uses.
    // Redirecting answers thus count for _time, but return before they reach _clock.
    measureServerTime(*job);
    if (job->data["redirect"].hasValue())
        return followRedirect(job, queue, transport);

    // The queue that is calling holds itself for the length of the call.
    std::erase(_customQueues, &queue);
    // Fills in sapiError, on which the choice between error policy and callback below depends.
    recordOutcome(*job, queue);
    if (const std::optional<double> time = serverTimeOf(job->data))
        _clock.update(*time);
    if (job->sapiError && !job->options.passSAPIError)
        applyErrorPolicy({job, &queue}, transport);
    else
        deliver(*job, transport);
}

void BaseSAPI::measureServerTime(const SAPIJob& job)
{
    if (const std::optional<double> time = serverTimeOf(job.data)) {
        const std::int64_t now = runtime::wallTime();
        // Turns the send stamp from timer time into wall time: with now at 1000000, the timer at
        // 5000 and the stamp at 4800, the call was sent at 999800.
        const std::int64_t sent = now - runtime::getTimer() + job.intSendStamp;
        _time.addMeasurement(static_cast<double>(sent), *time, static_cast<double>(now));
    }
}

void BaseSAPI::followRedirect(const Ref<SAPIJob>& job, SAPIJobQueue& queue, std::string_view transport)
{
    // A server that sends the call round and round would keep the player waiting for ever.
    if (++job->redirects > MAX_REDIRECTS_IN_A_ROW)
        return endRedirectLoop(job, queue);
    const std::string processID = textOrEmpty(job->data["redirect"]["pid"]);
    const Value& newHost = job->data["redirect"]["host"];
    // A redirect without a host stays on the current one. The process id has no such fallback and
    // is replaced by whatever the answer gives.
    const std::string host = newHost.truthy() ? newHost.toString() : _host;
    if (processID != _processID || host != _host)
        updateProcessAndHost(processID, host);

    // The log and the report read the answer and the old send stamp, so both come before the job
    // is cleared and stamped again.
    logger().logWarning("redirect recieved " + toJson(maskSecrets(job->data)));
    reportDuration(*job, transport, RequestDurationReporter::RESPONSE_TYPE_RETRY);
    job->clearForRedirect();
    job->intSendStamp = runtime::getTimer();
    // At the front, so that the call goes out ahead of those already waiting. A custom queue is
    // still in the list at this point, as onJobDone removes it only when there is no redirect.
    queue.unshift(job);
}

void BaseSAPI::endRedirectLoop(const Ref<SAPIJob>& job, const SAPIJobQueue& queue)
{
    // onJobDone returns before its own removal on this path, so the custom queue is let go here.
    std::erase(_customQueues, &queue);
    const SAPIError error{.code = std::string(REDIRECT_LOOP_CODE),
                          .name = "SAPI redirect loop",
                          .message = fmt::format("SAPI: more than {} redirects in a row. request: {}",
                                                 MAX_REDIRECTS_IN_A_ROW, job->request.method)};
    // Must be set before endFatally, which reads the error from the job.
    job->sapiError = error;
    logJob("error", *job, queue, Value::object({{"error", error.toValue()}, {"response", job->data}}));
    reportError(error);
    endFatally(*job);
    job->options.dropCallback();
}

void BaseSAPI::recordOutcome(SAPIJob& job, const SAPIJobQueue& queue)
{
    // A transport error takes precedence over an error in the answer.
    if (job.error)
        job.sapiError = SAPIError::fromTransport(*job.error);
    else if (job.data["error"].truthy())
        job.sapiError = SAPIError::fromAnswer(job.data["error"]);

    if (job.sapiError)
        logJob("error", job, queue, Value::object({{"error", job.sapiError->toValue()}, {"response", job.data}}));
    else
        logJob("done", job, queue, job.data, customDoneLogFunction);
    StatisticReporter::logRequestDone(job.request.sourceRequest(), job.data);
}

void BaseSAPI::deliver(const SAPIJob& job, std::string_view transport)
{
    // An error gets here only when the caller asked for it with passSAPIError; the result then
    // carries it beside the response.
    const SAPIResult result{DataProxy(job.data["response"], "response"), job.sapiError};
    if (job.callback && result.data && job.request.method == "lib")
        logger().logLibrary("lib part received", contentTypeOf(job), maskSecrets(result.data.value()));
    reportDuration(job, transport, RequestDurationReporter::RESPONSE_TYPE_OK);
    job.callback(result);
}

void BaseSAPI::reportDuration(const SAPIJob& job, std::string_view transport, std::string_view responseType)
{
    if (!job.options.canSendRequestDuration)
        return;
    const Value& generation = job.data["system"]["generation"];
    // An answer that only redirects is reported with a generation of 0, like one that names none.
    const bool hasGeneration = generation.hasValue() && responseType != RequestDurationReporter::RESPONSE_TYPE_RETRY;
    RequestDurationReporter::instance().trySendReport(
        RequestDurationReporter::TYPE_SAPI, transport, job.request.method, responseType, job.intSendStamp,
        runtime::getTimer(), job.extSendStamp, job.extResponseStamp, hasGeneration ? generation.toNumber() : 0);
}

std::string BaseSAPI::getLogTitle(std::string_view stage, const SAPIJob& job, const SAPIJobQueue& queue) const
{
    // Gives, for example, "[sys] send: alive #12".
    return fmt::format("[{}] {}: {} #{}", queue.name(), stage, job.request.method, job.id);
}

void BaseSAPI::logJob(std::string_view stage, const SAPIJob& job, const SAPIJobQueue& queue, const Value& content,
                      const LogFilter& filter) const
{
    // Masking comes after the filter, so it also covers what a custom filter puts in.
    if (job.options.writeToLog)
        logger().logSAPI(getLogTitle(stage, job, queue), contentTypeOf(job),
                         maskSecrets(filter ? filter(content) : content), job.options.logContentIsReportable);
}

void BaseSAPI::addSlowRequest()
{
    const std::string text = fmt::format("SAPI: request takes longer than {} ms.", SAPISettings::slowRequestTimeout);
    logger().logWarning(text);
    ServerReporter::instance().logInfo("SAPI: slow request", text);
    onSlowRequestAdded.send();
}

void BaseSAPI::keepAlive()
{
    // One call at a time: the flag stays set until the running one has ended.
    if (std::exchange(_keepAliveInProgress, true))
        return;
    // Serves as both callback and dropCallback, so that the flag is cleared whether the call is
    // delivered or dropped. Were it left set, no further keep-alive would be sent.
    const Handler<> onEnded{this, [this] { _keepAliveInProgress = false; }};
    pushSystemRequest(SAPIRequest("alive"), onEnded,
                      SAPIOptions{.passSAPIError = true, .dropCallback = onEnded, .writeToLog = false});
}

void BaseSAPI::onEnterFrame()
{
    _clock.markStale();
    if (!SAPISettings::idleDisabled)
        _idleManager.onEnterFrame();
}

void BaseSAPI::onIdle()
{
    AppSYS::fatalErrorManager->triggerFatalError(
        ErrorProxyFactory::create(fmt::format("idle error after {} ms", SAPISettings::idleErrorTimeout),
                                  std::string(AppErrorCodes::IDLE_ERROR)),
        DataProxy(Value::object({{"title", idleErrorTitle()}})));
}

} // namespace mq::sapi

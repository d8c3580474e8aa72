/*
 * Carries one job over HTTP: load builds the request from the job's method and fields, and the
 * reply goes into the job as parsed data or as an error. A good reply is parsed in one later turn
 * and reported in another; a failed one skips the parsing. Both steps keep their timer in
 * _nextStep, so a new load can call off whatever is still due from the last.
 */
#include "sapi/job/SAPIJobHTTPLoader.h"

#include "platform/codec/Url.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "root/RootSYS.h"
#include "sapi/BaseSAPI.h"
#include "sapi/SAPISettings.h"
#include "sapi/tools/Envelope.h"
#include "sapi/tools/SAPIFormatSettings.h"
#include "sapi/tools/SAPIResponseParser.h"

namespace mq::sapi {

namespace {

/// Parsing and the callback each get a turn of their own, outside the network's event.
constexpr int HTTP_STEP_DELAY = 1;

std::string httpBodyOf(const SAPIRequest& request)
{
    Value fields = merged(request.params(), {});
    // Set after the call's own params, so that this and the format win over params of the same
    // name.
    fields.set("authvars", RootSYS::startVars["game"]["authvars"]);
    fields.set("format", SAPIFormatSettings::protocolObject()["format"]);
    return SAPISettings::useNewHTTPLoader ? toJson(fields) : codec::encodeForm(fields);
}

} // namespace

SAPIJobHTTPLoader::SAPIJobHTTPLoader()
    : SAPIJobLoader(TYPE), _headers{{"Request-From", "flash"}, {"Cache-Control", "no-store, must-revalidate"}}
{
    // The two standing queues are older than the setting and send JSON without this; the server accepts both.
    if (SAPISettings::useNewHTTPLoader)
        _headers.push_back({"Content-Type", "application/json"});
}

void SAPIJobHTTPLoader::load(const Ref<SAPIJob>& job, const Handler<>& onLoaded, const SendHandler& onSend)
{
    // What is left of the last job has to stop before _job changes, or its late reply or step
    // would write into the new job.
    if (_loader)
        _loader->close();
    runtime::cancel(_nextStep);
    _job = job;
    _onLoaded = onLoaded;

    net::HttpRequest request{BaseSAPI::instance->httpBaseURL() + job->request.method + "/", httpBodyOf(job->request),
                             _headers};
    // The record is made here because the next statement moves the request away.
    onSend(Value::object({{"url", request.url + "?" + *request.body}}));
    _loader = net::HttpLoader::start(std::move(request), {this, &SAPIJobHTTPLoader::onResponse},
                                     {this, &SAPIJobHTTPLoader::onProgress});
}

void SAPIJobHTTPLoader::onProgress(std::int64_t loaded, std::int64_t total)
{
    // An unknown total gives 0 instead of a division by zero; 512 of 2048 bytes gives 0.25.
    _job->options.progressCallback(total > 0 ? static_cast<double>(loaded) / static_cast<double>(total) : 0);
}

void SAPIJobHTTPLoader::onResponse(net::HttpResponse& response)
{
    // Stamped before the delayed steps, so that their waiting and the parsing are not counted in.
    _job->extResponseStamp = runtime::getTimer();
    if (!response.error) {
        _nextStep =
            runtime::setTimeout(HTTP_STEP_DELAY, {this, [this, body = std::move(response.body)] { parseBody(body); }});
        return;
    }
    _job->data = response.body.empty() ? Value() : utf8::sanitize(asText(response.body));
    const net::NetError& error = *response.error;
    _job->error = ErrorProxyFactory::create(ErrorEvent{error.name(), error.what(), error.errorID(), "HttpLoader"});
    endJobSoon();
}

void SAPIJobHTTPLoader::parseBody(const Bytes& body)
{
    _job->data = SAPIResponseParser::parseHTTPResponse(body);
    if (!_job->data.hasValue())
        _job->error = ErrorProxyFactory::create(Error("Invalid data received!"));
    endJobSoon();
}

void SAPIJobHTTPLoader::endJobSoon()
{
    _nextStep = runtime::setTimeout(HTTP_STEP_DELAY, {this, &SAPIJobHTTPLoader::endJob});
}

} // namespace mq::sapi

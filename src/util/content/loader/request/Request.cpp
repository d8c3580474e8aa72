/*
 * Keeps a register of waiting load calls and hands each its answer. init() enters a request under
 * its id; fire() takes it out and runs the callback through fireCallback(), while cleanup() on its
 * own withdraws it unanswered. The register is static and holds weak references, so being listed
 * does not keep a request alive.
 */
#include "util/content/loader/request/Request.h"

#include "util/ServerReporter.h"
#include "util/content/loader/loadProcess/BaseURLLoadProcess.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::content {

namespace {

void reportFailedErrorHandling(const std::string& url, const ErrorProxy& loadingError, const ErrorProxy& causedError)
{
    const std::string text = fmt::format("Content loading failure caused an error:\n ContentURL: {}\n LoadingError: {}"
                                         "\n CausedError: {}\n CausedErrorStackTrace: {}",
                                         url, loadingError.toString(), causedError.toString(), causedError.getStack());
    logger().logEvent(text);
    ServerReporter::instance().logInfo("Loading fail: " + loadingError.getCode(), "Content loading caused an error",
                                       text);
}

} // namespace

int Request::createID()
{
    static int lastId = 0;
    return ++lastId;
}

Ref<Request> Request::getByID(int id)
{
    const auto found = _liveRequests.find(id);
    // Null for an id that is not listed as well as for a request that no longer exists.
    return found == _liveRequests.end() ? nullptr : found->second.lock();
}

void Request::fireCallback(const LoadedContent& content, const Callback& callback, const std::string& url)
{
    try {
        callback(content);
    } catch (const std::exception& exception) {
        const auto* loadingError = std::get_if<ErrorProxy>(&content);
        if (!loadingError)
            throw;
        reportFailedErrorHandling(url, *loadingError, ErrorProxyFactory::create(exception));
    }
}

Request::Request(int id, RequestType type, Callback callback, Ref<ContentLoaderCache> cache, ContentLoadOptions options)
    : id(id), type(type), cache(std::move(cache)), options(std::move(options)), _callback(std::move(callback))
{
}

void Request::init()
{
    _liveRequests[id] = this;
}

void Request::fire(const LoadedContent& content)
{
    // Comes first, so that a callback asking getByID() for this id gets null and a throwing
    // callback leaves no entry behind.
    cleanup();
    fireCallback(content, _callback, urlLoadProcess->url());
}

void Request::cleanup()
{
    _liveRequests.erase(id);
}

bool Request::hasSameLoaderContext(const Request& other) const
{
    // As soon as one request gives a context, both must give one and both must test as false to
    // match; `insecure` is then not looked at.
    if (options.loaderContext || other.options.loaderContext)
        return options.loaderContext && other.options.loaderContext && !*options.loaderContext &&
               !*other.options.loaderContext;
    return options.insecure == other.options.insecure;
}

} // namespace mq::content

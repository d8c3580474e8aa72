/*
 * Downloads one address and turns the response into content, starting over after an error while
 * retries are left. load() stores the request and starts an attempt; its response passes through
 * contentOf() and the subclass's decode(), and onResponse() then either starts the next attempt or
 * answers the callback.
 */
#include "util/content/loader/loadProcess/URLLoaders.h"

#include "util/content/clip/DisplayLoader.h"

namespace mq::content {

void BaseURLLoader::load(std::string url, int retryCount, Callback callback, Handler<double> progressCallback)
{
    _url = std::move(url);
    _retryCount = retryCount;
    _callback = std::move(callback);
    _progressCallback = std::move(progressCallback);
    startLoading();
}

void BaseURLLoader::revoke()
{
    if (_attempt)
        _attempt->close();
}

void BaseURLLoader::startLoading()
{
    _attempt = net::HttpLoader::start({_url}, {this, &BaseURLLoader::onResponse}, {this, &BaseURLLoader::onProgress});
}

void BaseURLLoader::onProgress(std::int64_t loaded, std::int64_t total)
{
    // An unknown total gives 0, which is never above _lastProgress, so nothing is reported for it.
    const double progress = total > 0 ? static_cast<double>(loaded) / static_cast<double>(total) : 0;
    if (progress > _lastProgress) {
        _lastProgress = progress;
        _progressCallback(progress);
    }
}

void BaseURLLoader::onResponse(net::HttpResponse& response)
{
    const LoadedContent content = contentOf(response);
    // The count only drops on an error: with a _retryCount of 2, the third failed attempt is the
    // one passed on.
    if (std::holds_alternative<ErrorProxy>(content) && _retryCount-- > 0)
        startLoading();
    else
        _callback(content);
}

LoadedContent BaseURLLoader::contentOf(net::HttpResponse& response) const
{
    if (response.error)
        return ErrorProxyFactory::create(*response.error);
    try {
        return decode(create<Bytes>(std::move(response.body)), _url);
    } catch (const Error& error) {
        return ErrorProxyFactory::create(error);
    }
}

LoadedContent GraphicContentURLLoader::decode(const Ref<const Bytes>& bytes, const std::string& url) const
{
    return create<DisplayLoader>(bytes, url);
}

} // namespace mq::content

/*
 * Runs one load at a time for an address and shares the outcome among its requests. `loadContent`
 * picks a main request and starts a loader; `onLoaded` keeps the result, and `complete` frees the
 * slot and calls the done handler, which is expected to call `fireLoadedContent`. Requests left
 * over afterwards need `loadContent` again. The static count rises once per start and falls once,
 * either on completion or on withdrawal.
 */
#include "util/content/loader/loadProcess/BaseURLLoadProcess.h"

#include "util/content/loader/ContentFactory.h"
#include "util/content/loader/loadProcess/URLLoaders.h"

#include <algorithm>
#include <iterator>

namespace mq::content {

namespace {

Ref<Request> firstWithCache(const std::vector<Ref<Request>>& requests)
{
    const auto found = std::ranges::find_if(requests, [](const Ref<Request>& request) { return request->cache.get(); });
    return found == requests.end() ? nullptr : *found;
}

/// A request with a cache is the better one to load for: the others can then be served from it.
Ref<Request> chooseMainRequest(const std::vector<Ref<Request>>& candidates)
{
    const Ref<Request> withCache = firstWithCache(candidates);
    return withCache || candidates.empty() ? withCache : candidates.front();
}

/// What the cache gives for the address afterwards; a value that it already has stays.
std::optional<CacheSource> offerToCache(ContentLoaderCache& cache, const std::string& url,
                                        const std::optional<CacheSource>& source)
{
    // The first value wins, and a remembered error counts as one.
    if (source && !cache.getItem(url))
        cache.setItem(url, source);
    return cache.getItem(url);
}

} // namespace

Ref<BaseURLLoadProcess> BaseURLLoadProcess::getByURL(const std::string& url)
{
    const auto found = _processByURL.find(url);
    return found == _processByURL.end() ? nullptr : found->second;
}

void BaseURLLoadProcess::init()
{
    _processByURL[_url] = this;
}

void BaseURLLoadProcess::cleanup()
{
    // The table may hold the last reference; without this one, the erase could destroy the object
    // while its own `_url` is still in use as the key.
    const Ref<BaseURLLoadProcess> self = this;
    _processByURL.erase(_url);
}

void BaseURLLoadProcess::addRequest(const Ref<Request>& request)
{
    _requests.push_back(request);
    request->urlLoadProcess = this;
}

void BaseURLLoadProcess::revokeRequest(const Ref<Request>& request)
{
    std::erase(_requests, request);
    // Unless the running load was made for this request, taking it off the list is enough.
    if (_state != STATE_LOADING || request != _mainRequest)
        return;

    // Only requests with the same loader context may inherit the load. Say A is the main request,
    // B shares its context and C does not: withdrawing A hands the load to B, and withdrawing B
    // then stops it and starts a new one for C.
    std::vector<Ref<Request>> substitutes;
    std::ranges::copy_if(_requests, std::back_inserter(substitutes),
                         [&](const Ref<Request>& other) { return other->hasSameLoaderContext(*request); });
    _mainRequest = chooseMainRequest(substitutes);
    if (_mainRequest)
        return;
    revokeContentLoading();
    if (hasRequests())
        loadContent(_onDone, _responseDelay);
}

void BaseURLLoadProcess::loadContent(DoneHandler onDone, int responseDelay)
{
    _state = STATE_LOADING;
    ++_activeLoadingCount;
    _onDone = std::move(onDone);
    _responseDelay = responseDelay;
    _mainRequest = chooseMainRequest(_requests);
    _loader = createLoader();
    _loader->load(_url, Constants::DEFAULT_LOADING_RETRY_COUNT, {this, &BaseURLLoadProcess::onLoaded},
                  combinedProgressCallback());
}

/// For the requests present now, as long as they are not withdrawn.
Handler<double> BaseURLLoadProcess::combinedProgressCallback() const
{
    return unowned([requests = _requests](double progress) {
        for (const Ref<Request>& request : requests)
            if (Request::getByID(request->id))
                request->options.progressCallback(progress);
    });
}

void BaseURLLoadProcess::onLoaded(const LoadedContent& loaded)
{
    // While completion is held back there is no loader any more, so a withdrawal in that time only
    // has the timer to cancel.
    _loader.reset();
    _loaded = loaded;
    if (_responseDelay > 0)
        _delayedCompletion = runtime::setTimeout(_responseDelay, {this, &BaseURLLoadProcess::complete});
    else
        complete();
}

void BaseURLLoadProcess::complete()
{
    --_activeLoadingCount;
    // The handler is emptied before the call because it may start this process again, which stores
    // a new handler.
    std::exchange(_onDone, {})(*this);
}

void BaseURLLoadProcess::revokeContentLoading()
{
    --_activeLoadingCount;
    _state = STATE_NONE;
    runtime::cancel(_delayedCompletion);
    if (const Ref<BaseURLLoader> loader = std::exchange(_loader, {}))
        loader->revoke();
}

void BaseURLLoadProcess::fireLoadedContent()
{
    // Tells `revokeLoading` not to clean up the process if a callback withdraws the last request.
    _state = STATE_FIRING;
    const Ref<Request> request = std::exchange(_mainRequest, {});
    std::erase(_requests, request);

    // Taking the result out means that it can be fired only once; firing again without a new load
    // throws.
    std::optional<LoadedContent> loaded = std::exchange(_loaded, std::nullopt);
    if (!loaded)
        throw Error("A load was fired before anything was loaded");
    LoadedContent content = std::move(*loaded);
    if (!std::holds_alternative<ErrorProxy>(content)) {
        // Nothing is cached or shared here. If the main request wanted a bitmap and the address
        // holds a library, only that request fails, and a waiting sprite request gets a load of
        // its own.
        if (!checkIsValidContent(content, request->type))
            return request->fire(Constants::loaderError(Constants::WRONG_CONTENT_ERROR));
        content = extractContentFromLoader(content, request->type);
    }

    std::optional<CacheSource> source;
    // The cache is filled before any callback runs, so a callback that asks for the same address
    // with this cache is answered at once. The source may be an older value that the cache already
    // had.
    if (request->cache)
        source =
            offerToCache(*request->cache, _url, ContentFactory::extractCacheSourceFromContent(content, request->type));
    request->fire(content);
    if (source)
        fireRequestsWithCache(*source);
}

// Ends when no request with a cache is left; those without one stay for the next load. A request
// whose type does not fit the source receives the wrong-cache error.
void BaseURLLoadProcess::fireRequestsWithCache(const CacheSource& source)
{
    // Searched anew each time, because callbacks add and withdraw requests.
    while (const Ref<Request> request = firstWithCache(_requests)) {
        // Removed before firing, so the next search cannot find it again.
        std::erase(_requests, request);
        offerToCache(*request->cache, _url, source);
        request->fire(ContentFactory::createContentFromCacheSource(source, request->type));
    }
}

} // namespace mq::content

/*
 * Accepts load requests, answers at once those it can, and queues a process for each new address.
 * Changes to the queues run through `changeQueues`, whose end starts waiting processes up to the
 * limit and announces the change. A finished process comes back through `onProcessDone`, which
 * delivers its content and then either restarts or discards it.
 */
#include "util/content/loader/ContentLoaderImplementator.h"

#include "app/AppSYS.h"
#include "platform/core/ScopeExit.h"
#include "util/content/ContentURLBuilder.h"
#include "util/content/loader/ContentFactory.h"
#include "util/content/loader/loadProcess/BaseURLLoadProcess.h"

namespace mq {

// Calls may nest: a callback fired from `onProcessDone` that pushes a new address raises the
// counter to 2, its end lowers it to 1 and starts nothing, and the outer end reaches 0 and does
// the work.
template <class Change> void ContentLoaderImplementator::changeQueues(Change change)
{
    ++_modifyStackCounter;
    // Also when a caller's callback throws: otherwise no load would ever start again.
    const ScopeExit end([this] { runtime::guarded([this] { endChange(); }); });
    change();
}

void ContentLoaderImplementator::endChange()
{
    if (--_modifyStackCounter > 0)
        return;
    for (std::deque<Ref<Process>>* queue : {&_primaryURLQueue, &_secondaryURLQueue}) {
        // The count is read anew on each pass because starting a process raises it. With 8 loads
        // active, 1 primary and 5 secondary processes waiting, the primary one and a single
        // secondary one start.
        while (!queue->empty() && activeLoadingCount() < content::Constants::MAX_ACTIVE_LOADING_COUNT) {
            start(*queue->front());
            queue->pop_front();
        }
    }
    onChange.send();
}

int ContentLoaderImplementator::pushRequest(RequestType type, const std::string& url,
                                            const Handler<const LoadedContent&>& callback, const Cache& cache,
                                            const Options& options)
{
    using content::Request;
    const int id = Request::createID();
    if (url.empty()) {
        Request::fireCallback(content::Constants::loaderError(content::Constants::EMPTY_URL_ERROR), callback, url);
        return 0;
    }
    const std::string absoluteUrl = options.omitProtocolAdd ? url : ContentURLBuilder::getAbsoluteURL(url);
    // A remembered failure counts as a hit too, so it is delivered without another attempt.
    if (const std::optional<CacheSource> source = cache ? cache->getItem(absoluteUrl) : std::nullopt) {
        Request::fireCallback(ContentFactory::createContentFromCacheSource(*source, type), callback, absoluteUrl);
        return 0;
    }

    const Ref<Process> existing = Process::getByURL(absoluteUrl);
    const Ref<Process> process = existing ? existing : _loadProcessFactory->createURLLoadProcess(type, absoluteUrl);
    // The request must be added before the queues change, because the process may start within
    // that change and picks its main request then.
    process->addRequest(create<Request>(id, type, callback, cache, options));
    if (!existing)
        changeQueues([&] { _primaryURLQueue.push_back(process); });
    return id;
}

int ContentLoaderImplementator::revokeLoading(int id)
{
    const Ref<content::Request> request = content::Request::getByID(id);
    if (!request)
        return 0;
    const Ref<Process> process = request->urlLoadProcess.lock();
    process->revokeRequest(request);
    request->cleanup();
    // A firing process is left alone, since `onProcessDone` settles it after the callbacks.
    if (!process->hasRequests() && process->state() != Process::STATE_FIRING)
        changeQueues([&] {
            std::erase(_primaryURLQueue, process);
            std::erase(_secondaryURLQueue, process);
            process->cleanup();
        });
    return 0;
}

void ContentLoaderImplementator::resetPrimaryQueue()
{
    changeQueues([this] {
        // Waiting processes keep their order and go ahead of the older ones: primary C, D and
        // secondary A, B become C, D, A, B.
        _secondaryURLQueue.insert(_secondaryURLQueue.begin(), _primaryURLQueue.begin(), _primaryURLQueue.end());
        _primaryURLQueue.clear();
    });
}

int ContentLoaderImplementator::activeLoadingCount() const
{
    return Process::activeLoadingCount();
}

void ContentLoaderImplementator::start(Process& process)
{
    process.loadContent({this, &ContentLoaderImplementator::onProcessDone}, AppSYS::slowdownDelay);
}

void ContentLoaderImplementator::onProcessDone(Process& process)
{
    changeQueues([&] {
        // Settling also happens when a callback throws. It runs before the queues are served, so a
        // restarted process takes back the slot it has just given up.
        const ScopeExit settle([&] { process.hasRequests() ? start(process) : process.cleanup(); });
        process.fireLoadedContent();
    });
}

} // namespace mq

/*
 * Keeps finished downloads in `_items` and lets later requests join one already under way. A new
 * address goes through `_queue` to `performLoad()`; its result comes back to `onContentLoaded()`,
 * which stores it, calls those waiting and then tells the queue that the item is done.
 */
#include "game/gfx/BaseGFX.h"

#include "platform/core/Error.h"
#include "platform/core/ScopeExit.h"
#include "util/content/cache/ContentResult.h"

namespace mq::game {

void BaseGFX::loadBinary(const std::string& url, const Handler<const std::string&>& callback)
{
    if (url.empty())
        throw Error("Empty URL");
    if (_items.contains(url)) {
        if (callback)
            runtime::callAfterFrames(1, {this, [callback, url] { callback(url); }});
        return;
    }

    const auto [download, isNew] = _inProgress.try_emplace(url);
    download->second.push_back(callback);
    if (isNew) {
        // Restoring the former value, not false, keeps the flag set while requests nest.
        const ScopeExit endRequest([this, was = std::exchange(_isRequesting, true)] { _isRequesting = was; });
        _queue.push(url);
    }
}

void BaseGFX::onContentLoaded(const ContentResult& result)
{
    // Callers issue whole batches and count on no completion in between, however fast a source answers.
    if (_isRequesting) {
        runtime::callAfterFrames(1, {this, [this, result] { onContentLoaded(result); }});
        return;
    }

    if (result.content.bytes)
        _items.insert_or_assign(result.url, result.content.bytes);
    // Taken out before the callbacks run, so that one asking again for a failed address starts a
    // new download.
    const auto callbacks = std::move(_inProgress[result.url]);
    _inProgress.erase(result.url);

    for (const auto& callback : callbacks)
        runtime::guarded([&] { callback(result.url); });
    if (isComplete())
        runtime::guarded([this] { onComplete.send(); });
    _queue.onItemComplete();
}

} // namespace mq::game

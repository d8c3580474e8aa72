#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Signal.h"
#include "util/LimitedQueue.h"

#include <map>
#include <string>
#include <variant>

namespace mq {
class ClipLib;
struct ContentResult;
} // namespace mq

namespace mq::codec {
class ZipArchive;
}

namespace mq::display {
class ExternalAssetLibrary;
}

namespace mq::game {

/// Downloads each address once, ten at a time, and keeps the results for the life of the process.
class BaseGFX : public Object {
public:
    /// Sent whenever the loader has become idle, sometimes twice in a row, and never from within a request.
    Signal onComplete;

    /// The callback takes the address. It comes in a later frame, also after a failed download.
    void loadBinary(const std::string& url, const Handler<const std::string&>& callback = {});

    /// T is `const Bytes`, `display::ExternalAssetLibrary`, `const codec::ZipArchive` or `ClipLib`.
    /// Empty unless the address has been loaded as that.
    template <class T> Ref<T> getItem(const std::string& url) const
    {
        const auto found = _items.find(url);
        const Ref<T>* item = found == _items.end() ? nullptr : std::get_if<Ref<T>>(&found->second);
        return item ? *item : nullptr;
    }
    void disposeItem(const std::string& url) { _items.erase(url); }

    virtual bool isComplete() const { return _inProgress.empty(); }

protected:
    using Item =
        std::variant<Ref<const Bytes>, Ref<display::ExternalAssetLibrary>, Ref<const codec::ZipArchive>, Ref<ClipLib>>;

    /// Starts one download, whose end is reported to onContentLoaded().
    virtual void performLoad(const std::string& url) = 0;
    void onContentLoaded(const ContentResult& result);

    /// A failed download leaves no entry, so the next request tries again.
    std::map<std::string, Item> _items;

private:
    static constexpr int MAX_DOWNLOADS = 10;

    /// The addresses that are queued or downloading, each with those who wait for it.
    std::map<std::string, std::vector<Handler<const std::string&>>> _inProgress;
    LimitedQueue<std::string> _queue{MAX_DOWNLOADS, {this, &BaseGFX::performLoad}};
    bool _isRequesting = false;
};

} // namespace mq::game

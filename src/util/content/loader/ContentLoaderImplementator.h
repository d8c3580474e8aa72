#pragma once

#include "util/content/loader/IContentLoader.h"
#include "util/content/loader/loadProcessFactory/URLLoadProcessFactories.h"

#include <deque>

namespace mq {

/// The application's content loader: two queues of load processes, of which the primary one is served first.
class ContentLoaderImplementator final : public Object, public IContentLoader {
public:
    explicit ContentLoaderImplementator(Ref<IURLLoadProcessFactory> factory) : _loadProcessFactory(std::move(factory))
    {
    }

    int revokeLoading(int id) override;
    void resetPrimaryQueue() override;

    int primaryQueueLength() const override { return static_cast<int>(_primaryURLQueue.size()); }
    int secondaryQueueLength() const override { return static_cast<int>(_secondaryURLQueue.size()); }
    int activeLoadingCount() const override;

    const Ref<IURLLoadProcessFactory>& loadProcessFactory() const override { return _loadProcessFactory; }
    void setLoadProcessFactory(Ref<IURLLoadProcessFactory> factory) override
    {
        _loadProcessFactory = std::move(factory);
    }

private:
    using Process = content::BaseURLLoadProcess;

    int pushRequest(RequestType type, const std::string& url, const Handler<const LoadedContent&>& callback,
                    const Cache& cache, const Options& options) override;

    template <class Change> void changeQueues(Change change);
    void endChange();
    void start(Process& process);
    void onProcessDone(Process& process);

    Ref<IURLLoadProcessFactory> _loadProcessFactory;
    std::deque<Ref<Process>> _primaryURLQueue;
    std::deque<Ref<Process>> _secondaryURLQueue;
    /// The depth of changes under way. No load starts and no change is announced until the outermost has ended.
    int _modifyStackCounter = 0;
};

} // namespace mq

#pragma once

#include "platform/runtime/Runtime.h"
#include "util/content/loader/request/Request.h"

namespace mq::content {

class BaseURLLoader;

/// Loads one address for all the requests that want it. One load serves its main request and, through that request's
/// cache, every other request that has a cache; the rest need another load.
///
/// The table by address owns a process from its creation until cleanup().
class BaseURLLoadProcess : public Object {
public:
    enum State { STATE_NONE, STATE_SHEDULED, STATE_LOADING, STATE_FIRING };
    using DoneHandler = Handler<BaseURLLoadProcess&>;

    static Ref<BaseURLLoadProcess> getByURL(const std::string& url);
    /// Includes the loads whose completion is being held back.
    static int activeLoadingCount() { return _activeLoadingCount; }

    explicit BaseURLLoadProcess(std::string url) : _url(std::move(url)) {}

    const std::string& url() const { return _url; }
    State state() const { return _state; }
    bool hasRequests() const { return !_requests.empty(); }

    void addRequest(const Ref<Request>& request);
    /// When the running load was for this request, another takes it over, or it stops or starts anew.
    void revokeRequest(const Ref<Request>& request);

    /// The completion is held back by `responseDelay` milliseconds.
    void loadContent(DoneHandler onDone, int responseDelay);
    void fireLoadedContent();
    void cleanup();

protected:
    virtual Ref<BaseURLLoader> createLoader() const = 0;
    /// Whether what the loader yielded can serve a request of that type, and what such a request then receives.
    virtual bool checkIsValidContent(const LoadedContent& loaded, RequestType type) const = 0;
    virtual LoadedContent extractContentFromLoader(const LoadedContent& loaded, RequestType type) const = 0;

private:
    void init() override;
    Handler<double> combinedProgressCallback() const;
    void onLoaded(const LoadedContent& loaded);
    void complete();
    void revokeContentLoading();
    void fireRequestsWithCache(const CacheSource& source);

    static inline std::map<std::string, Ref<BaseURLLoadProcess>> _processByURL;
    static inline int _activeLoadingCount = 0;

    std::string _url;
    State _state = STATE_SHEDULED;
    std::vector<Ref<Request>> _requests;
    Ref<Request> _mainRequest;
    DoneHandler _onDone;
    int _responseDelay = 0;
    runtime::TimerId _delayedCompletion = 0;
    Ref<BaseURLLoader> _loader;
    std::optional<LoadedContent> _loaded;
};

} // namespace mq::content

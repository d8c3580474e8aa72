#pragma once

#include "util/content/loader/IContentLoader.h"

namespace mq::content {

class BaseURLLoadProcess;

/// One load call that is waiting for its content. It can be found by its id from its creation until it is answered or
/// withdrawn.
class Request : public Object {
public:
    using Callback = Handler<const LoadedContent&>;

    const int id;
    const RequestType type;
    const Ref<ContentLoaderCache> cache;
    const ContentLoadOptions options;
    Weak<BaseURLLoadProcess> urlLoadProcess;

    static int createID();
    static Ref<Request> getByID(int id);
    /// What a callback throws on being given an error is logged and reported; what it throws otherwise is passed on.
    static void fireCallback(const LoadedContent& content, const Callback& callback, const std::string& url);

    Request(int id, RequestType type, Callback callback, Ref<ContentLoaderCache> cache, ContentLoadOptions options);

    void fire(const LoadedContent& content);
    void cleanup();
    bool hasSameLoaderContext(const Request& other) const;

private:
    void init() override;

    static inline std::map<int, Weak<Request>> _liveRequests;

    Callback _callback;
};

} // namespace mq::content

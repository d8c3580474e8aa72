#pragma once

#include "platform/net/HttpLoader.h"
#include "util/content/loader/Content.h"

namespace mq::content {

/// One download with its retries. Progress is only reported above the best value of all attempts so far.
class BaseURLLoader : public Object {
public:
    /// Receives what was loaded, or the error of the last attempt.
    using Callback = Handler<const LoadedContent&>;

    void load(std::string url, int retryCount, Callback callback, Handler<double> progressCallback);
    /// Nothing is called back afterwards.
    void revoke();

protected:
    /// Throws Error for a file that is unusable, which counts as a failed attempt.
    virtual LoadedContent decode(const Ref<const Bytes>& bytes, const std::string& url) const = 0;

private:
    void startLoading();
    void onProgress(std::int64_t loaded, std::int64_t total);
    void onResponse(net::HttpResponse& response);
    LoadedContent contentOf(net::HttpResponse& response) const;

    std::string _url;
    int _retryCount = 0;
    Callback _callback;
    Handler<double> _progressCallback;
    double _lastProgress = 0;
    Weak<net::HttpLoader> _attempt;
};

/// Yields a DisplayLoader.
class GraphicContentURLLoader final : public BaseURLLoader {
    LoadedContent decode(const Ref<const Bytes>& bytes, const std::string& url) const override;
};

/// Yields the bytes as they are.
class BinaryContentURLLoader final : public BaseURLLoader {
    LoadedContent decode(const Ref<const Bytes>& bytes, const std::string&) const override { return bytes; }
};

} // namespace mq::content

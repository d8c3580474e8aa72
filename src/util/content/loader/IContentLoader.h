#pragma once

#include "platform/core/Signal.h"
#include "util/content/loader/ContentLoaderCache.h"

namespace mq {

class IURLLoadProcessFactory;

namespace vec {
class Bitmap;
class MovieClip;
class Sprite;
} // namespace vec

struct ContentLoadOptions {
    /// The address is absolute already.
    bool omitProtocolAdd = false;
    /// The callback receives the error of a failed load; otherwise it only sees the empty content.
    bool passError = false;
    /// These two are opaque: they only decide which requests may take over each other's running load.
    std::optional<Ref<Object>> loaderContext;
    bool insecure = false;
    /// From 0 to 1.
    Handler<double> progressCallback;
};

/// Loads content by address, a limited number at a time, with retries; requests for one address share their load.
///
/// A load call returns the request's id, or 0 when it has been answered at once.
class IContentLoader {
public:
    template <class T> using Callback = Handler<const Ref<T>&, const std::optional<ErrorProxy>&>;
    using Cache = Ref<ContentLoaderCache>;
    using Options = ContentLoadOptions;

    /// Sent once after each change of the queues.
    Signal onChange;

    virtual ~IContentLoader() = default;

    int loadBitmap(const std::string& url, const Callback<vec::Bitmap>& callback = {}, const Cache& cache = {},
                   const Options& options = {});
    int loadSprite(const std::string& url, const Callback<vec::Sprite>& callback = {}, const Cache& cache = {},
                   const Options& options = {});
    int loadMC(const std::string& url, const Callback<vec::MovieClip>& callback = {}, const Cache& cache = {},
               const Options& options = {});
    int loadDisplayObject(const std::string& url, const Callback<vec::DisplayObject>& callback = {},
                          const Cache& cache = {}, const Options& options = {});
    int loadClipLib(const std::string& url, const Callback<ClipLibObject>& callback = {}, const Cache& cache = {},
                    const Options& options = {});
    int loadClipLibWithData(const std::string& url, const Callback<ClipLibObject>& callback = {},
                            const Cache& cache = {}, const Options& options = {});
    int loadLoader(const std::string& url, const Callback<DisplayLoader>& callback = {}, const Cache& cache = {},
                   const Options& options = {});
    /// Needs the advanced load-process factory.
    int loadExternalAssetLibrary(const std::string& url, const Callback<const Bytes>& callback = {},
                                 const Cache& cache = {}, const Options& options = {});

    /// The request's callback is never called. Returns 0, for the caller to store over the id.
    virtual int revokeLoading(int id) = 0;
    /// Lets new requests overtake all that are waiting now.
    virtual void resetPrimaryQueue() = 0;

    virtual int primaryQueueLength() const = 0;
    virtual int secondaryQueueLength() const = 0;
    virtual int activeLoadingCount() const = 0;

    virtual const Ref<IURLLoadProcessFactory>& loadProcessFactory() const = 0;
    virtual void setLoadProcessFactory(Ref<IURLLoadProcessFactory> factory) = 0;

protected:
    virtual int pushRequest(RequestType type, const std::string& url, const Handler<const LoadedContent&>& callback,
                            const Cache& cache, const Options& options) = 0;

private:
    template <class T>
    int load(RequestType type, const std::string& url, const Callback<T>& callback, const Cache& cache,
             const Options& options);
};

} // namespace mq

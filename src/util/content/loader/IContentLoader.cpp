/*
 * Gives callers typed load functions on top of one untyped request path. Each function pairs a
 * request type with the class its callback expects, and `load` wraps that callback in one that
 * unpacks the variant. The pairing has to agree with what the content rules yield for the type,
 * because the unpacking relies on it.
 */
#include "util/content/loader/IContentLoader.h"

#include "platform/vector/Bitmap.h"
#include "platform/vector/MovieClip.h"
#include "util/content/clip/ClipLibObject.h"
#include "util/content/clip/DisplayLoader.h"

namespace mq {

template <class T>
int IContentLoader::load(RequestType type, const std::string& url, const Callback<T>& callback, const Cache& cache,
                         const Options& options)
{
    // Captures copies, as the load may finish long after the caller's arguments are gone.
    const auto deliver = [callback, passError = options.passError](const LoadedContent& content) {
        if (const auto* error = std::get_if<ErrorProxy>(&content))
            callback(nullptr, passError ? std::optional(*error) : std::nullopt);
        else if constexpr (std::is_base_of_v<vec::DisplayObject, T>)
            callback(std::get<Ref<vec::DisplayObject>>(content).as<T>(), std::nullopt);
        else
            callback(std::get<Ref<T>>(content), std::nullopt);
    };
    return pushRequest(type, url, unowned(deliver), cache, options);
}

int IContentLoader::loadBitmap(const std::string& url, const Callback<vec::Bitmap>& callback, const Cache& cache,
                               const Options& options)
{
    return load(RequestType::BITMAP, url, callback, cache, options);
}

int IContentLoader::loadSprite(const std::string& url, const Callback<vec::Sprite>& callback, const Cache& cache,
                               const Options& options)
{
    return load(RequestType::SPRITE, url, callback, cache, options);
}

// Content that is a sprite but not a movie clip is answered with an error, not converted.
int IContentLoader::loadMC(const std::string& url, const Callback<vec::MovieClip>& callback, const Cache& cache,
                           const Options& options)
{
    return load(RequestType::MC, url, callback, cache, options);
}

// Accepts pictures and sprites alike, so the callback must not assume either.
int IContentLoader::loadDisplayObject(const std::string& url, const Callback<vec::DisplayObject>& callback,
                                      const Cache& cache, const Options& options)
{
    return load(RequestType::DISPLAY_OBJECT, url, callback, cache, options);
}

// Requests answered from the same cache entry receive the same library object, so changes to it
// are seen by all of them.
int IContentLoader::loadClipLib(const std::string& url, const Callback<ClipLibObject>& callback, const Cache& cache,
                                const Options& options)
{
    return load(RequestType::CLIP_LIB, url, callback, cache, options);
}

// A successful result is not stored in the cache. If the cache already holds a usable value for
// the address, even a plain library, the answer is the wrong-type error and no load takes place.
int IContentLoader::loadClipLibWithData(const std::string& url, const Callback<ClipLibObject>& callback,
                                        const Cache& cache, const Options& options)
{
    return load(RequestType::CLIP_LIB_WITH_DATA, url, callback, cache, options);
}

int IContentLoader::loadLoader(const std::string& url, const Callback<DisplayLoader>& callback, const Cache& cache,
                               const Options& options)
{
    return load(RequestType::LOADER, url, callback, cache, options);
}

// Raw bytes have no cached form, so a success is not remembered, though a failure is when a cache
// is given.
int IContentLoader::loadExternalAssetLibrary(const std::string& url, const Callback<const Bytes>& callback,
                                             const Cache& cache, const Options& options)
{
    return load(RequestType::EXTERNAL_ASSET_LIBRARY, url, callback, cache, options);
}

} // namespace mq

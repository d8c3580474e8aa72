/*
 * Sends each kind of load through one template to the application's content loader. The public
 * methods supply the loader's member function and a name for the log; `load()` checks the address,
 * wraps the callback and returns the request's id. `passError` is set on each request, whatever
 * the caller chose, so that a failure comes back to the wrapper, which logs it and leaves the
 * caller's callback uncalled.
 */
#include "game/gfx/GameContentLoader.h"

#include "platform/core/Error.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::game {

namespace {

void logFailure(const ErrorProxy& error, const std::string& url, const char* source)
{
    // `source` is the name of the load method, such as "loadMC". The new error keeps the code,
    // type and stack of the one received.
    const std::string message =
        fmt::format("{} url: {} source: {}\n stack: {}", error.getMessage(), url, source, error.getStack());
    logger().logError(
        "ERROR", ErrorProxyFactory::create(message, error.getCode(), error.getType(), error.getStack()).toString());
}

} // namespace

// Works on a copy, so the caller's own options stay as they were.
GameContentLoader::Options GameContentLoader::enabledPassErrorOptions(Options options)
{
    options.passError = true;
    return options;
}

void GameContentLoader::checkURL(const std::string& url)
{
    if (url.empty())
        throw Error("Incorrect url: null or empty!");
}

template <class T, class Load>
int GameContentLoader::load(Load operation, const char* source, const std::string& url, const Callback<T>& callback,
                            const Cache& cache, const Options& options)
{
    // Comes before the request, so an empty address throws at the caller and nothing is started or
    // logged.
    checkURL(url);
    // Captures by value, because the answer may come after this call has returned and its
    // reference parameters are gone. Of `source` only the pointer is copied, so it has to be a
    // string literal or something that lives as long.
    const auto onLoaded = [=](const Ref<T>& content, const std::optional<ErrorProxy>& error) {
        // Missing content must come with an error, as `value()` throws on an empty optional.
        if (content)
            callback(content);
        else
            logFailure(error.value(), url, source);
    };
    return ((*_contentLoader).*operation)(url, {this, onLoaded}, cache, enabledPassErrorOptions(options));
}

int GameContentLoader::loadBitmap(const std::string& url, const Callback<vec::Bitmap>& callback, const Cache& cache,
                                  const Options& options)
{
    return load(&IContentLoader::loadBitmap, "loadBitmap", url, callback, cache, options);
}

int GameContentLoader::loadSprite(const std::string& url, const Callback<vec::Sprite>& callback, const Cache& cache,
                                  const Options& options)
{
    return load(&IContentLoader::loadSprite, "loadSprite", url, callback, cache, options);
}

int GameContentLoader::loadMC(const std::string& url, const Callback<vec::MovieClip>& callback, const Cache& cache,
                              const Options& options)
{
    return load(&IContentLoader::loadMC, "loadMC", url, callback, cache, options);
}

int GameContentLoader::loadDisplayObject(const std::string& url, const Callback<vec::DisplayObject>& callback,
                                         const Cache& cache, const Options& options)
{
    return load(&IContentLoader::loadDisplayObject, "loadDisplayObject", url, callback, cache, options);
}

int GameContentLoader::loadClipLib(const std::string& url, const Callback<ClipLibObject>& callback, const Cache& cache,
                                   const Options& options)
{
    return load(&IContentLoader::loadClipLib, "loadClipLib", url, callback, cache, options);
}

int GameContentLoader::loadLoader(const std::string& url, const Callback<DisplayLoader>& callback, const Cache& cache,
                                  const Options& options)
{
    return load(&IContentLoader::loadLoader, "loadLoader", url, callback, cache, options);
}

} // namespace mq::game

/*
 * Offers one load method for each kind of content, with callback, cache settings and options all
 * optional. A new object takes its loader from `AppSYS::contentLoader` as it is constructed, so
 * that must be set beforehand, and `init()` then makes the object the shared instance. The id that
 * a load returns is what `revokeLoading()` takes.
 */
#pragma once

#include "app/AppSYS.h"
#include "util/content/loader/IContentLoader.h"

namespace mq::game {

/// The application's content loader for callers that only want to hear of success: a failure is logged instead.
/// Each load returns the request's id, and throws for an empty address.
class GameContentLoader final : public Object {
public:
    // Has no parameter for an error, so a caller that must react to a failure cannot learn of it
    // here.
    template <class T> using Callback = Handler<const Ref<T>&>;
    using Cache = IContentLoader::Cache;
    using Options = ContentLoadOptions;

    /// The one made last.
    static const Ref<GameContentLoader>& instance() { return _instance; }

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
    int loadLoader(const std::string& url, const Callback<DisplayLoader>& callback = {}, const Cache& cache = {},
                   const Options& options = {});
    int revokeLoading(int id) { return _contentLoader->revokeLoading(id); }

    static Options enabledPassErrorOptions(Options options);
    // Rejects only the empty address; a malformed one passes.
    static void checkURL(const std::string& url);
    // Tests just the beginning, with case: "embed/a.png" and "embedded.png" match, "Embed/a.png"
    // does not.
    static bool checkForEmbed(const std::string& url) { return url.starts_with("embed"); }

private:
    void init() override { _instance = this; }
    // Defined in the source file, so only code there can instantiate it.
    template <class T, class Load>
    int load(Load operation, const char* source, const std::string& url, const Callback<T>& callback,
             const Cache& cache, const Options& options);

    // Empty until the first object has run its `init()`.
    static inline Ref<GameContentLoader> _instance;

    // Fixed for the object's life: a loader put into `AppSYS` later does not change where its
    // requests go.
    const Ref<IContentLoader> _contentLoader = AppSYS::contentLoader;
};

} // namespace mq::game

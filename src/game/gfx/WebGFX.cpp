/*
 * Fetches an asset library from a URL and passes its bytes to onContentLoaded(), marked with
 * METHOD.
 */
#include "game/gfx/WebGFX.h"

#include "app/AppSYS.h"
#include "util/content/cache/ContentResult.h"
#include "util/content/loader/IContentLoader.h"

namespace mq::game {

void WebGFX::performLoad(const std::string& url)
{
    // `url` is copied, as the callback may outlive this call.
    const auto onLoaded = [this, url](const Ref<const Bytes>& bytes) {
        onContentLoaded({{.bytes = bytes}, METHOD, url});
    };
    AppSYS::contentLoader->loadExternalAssetLibrary(url, {this, onLoaded});
}

} // namespace mq::game

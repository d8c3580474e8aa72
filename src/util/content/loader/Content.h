#pragma once

#include "platform/core/Bytes.h"
#include "util/ErrorProxy.h"

#include <variant>

namespace mq {

class ClipClass;
class ClipLibObject;
class DisplayLoader;

namespace gpu {
class BitmapData;
}
namespace vec {
class DisplayObject;
}

enum class RequestType {
    BITMAP = 1,
    SPRITE,
    MC,
    DISPLAY_OBJECT,
    CLIP_LIB,
    LOADER,
    CLIP_LIB_WITH_DATA,
    EXTERNAL_ASSET_LIBRARY,
};

/// What a load ends in.
using LoadedContent =
    std::variant<ErrorProxy, Ref<vec::DisplayObject>, Ref<ClipLibObject>, Ref<DisplayLoader>, Ref<const Bytes>>;

/// The reusable form of loaded content that caches keep. A failure is remembered too.
using CacheSource = std::variant<ErrorProxy, Ref<const gpu::BitmapData>, Ref<const ClipClass>, Ref<ClipLibObject>>;

namespace content::Constants {

/// Loads in progress at once, over the whole process.
inline constexpr int MAX_ACTIVE_LOADING_COUNT = 10;
/// Further attempts after a failed one.
inline constexpr int DEFAULT_LOADING_RETRY_COUNT = 3;

inline constexpr std::string_view EMPTY_URL_ERROR = "URL is not defined";
inline constexpr std::string_view WRONG_CACHE_ERROR = "Cached data type is wrong";
inline constexpr std::string_view WRONG_CONTENT_ERROR = "Content type is wrong";

/// The error value for one of the three messages.
inline ErrorProxy loaderError(std::string_view message)
{
    return ErrorProxyFactory::create(std::string(message), "contentLoader");
}

} // namespace content::Constants

} // namespace mq

/*
 * Maps each request type to the content it accepts, and converts between live content and the form
 * that caches hold. A fresh load passes through the loader functions first, and its result can
 * then be reduced to a cache source. Later requests turn that source back into content. Display
 * objects are rebuilt for each request, while a clip library is handed out as the same shared
 * object.
 */
#include "util/content/loader/ContentFactory.h"

#include "platform/core/Error.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/MovieClip.h"
#include "util/content/clip/ClipLibObject.h"
#include "util/content/clip/DisplayLoader.h"

namespace mq::ContentFactory {

namespace {

// Uses the root without a null check, relying on the caller having confirmed that the content is a
// sprite.
Ref<ClipLibObject> makeClipLib(const DisplayLoader& loader, bool keepData)
{
    const Ref<vec::Sprite> root = loader.content().as<vec::Sprite>();
    loader.stopContent();
    root->removeChildren();
    return create<ClipLibObject>(ClipClass::of(root), loader.domain(), loader.url(),
                                 keepData ? loader.bytes() : nullptr);
}

} // namespace

// Checks the content's actual class, so a still picture passes for DISPLAY_OBJECT but fails for
// SPRITE. EXTERNAL_ASSET_LIBRARY ends in the default branch and throws.
bool testLoaderContentIsValidForType(const Ref<DisplayLoader>& loader, RequestType type)
{
    switch (type) {
    case RequestType::BITMAP:
        return loader->content().is<vec::Bitmap>();
    case RequestType::SPRITE:
    case RequestType::CLIP_LIB:
    case RequestType::CLIP_LIB_WITH_DATA:
        return loader->content().is<vec::Sprite>();
    case RequestType::MC:
        return loader->content().is<vec::MovieClip>();
    case RequestType::DISPLAY_OBJECT:
    case RequestType::LOADER:
        return true;
    default:
        throw Error("Unknown type!");
    }
}

LoadedContent getContentFromLoader(const Ref<DisplayLoader>& loader, RequestType type)
{
    if (!testLoaderContentIsValidForType(loader, type))
        return content::Constants::loaderError(content::Constants::WRONG_CONTENT_ERROR);
    if (type == RequestType::CLIP_LIB || type == RequestType::CLIP_LIB_WITH_DATA)
        return makeClipLib(*loader, type == RequestType::CLIP_LIB_WITH_DATA);
    if (type == RequestType::LOADER)
        return loader;
    return loader->content();
}

// Pixels serve two types, but a cached library serves only CLIP_LIB: it was made without the
// file's bytes, so CLIP_LIB_WITH_DATA must not receive it.
bool testCacheSourceIsValidForType(const CacheSource& source, RequestType type)
{
    if (std::holds_alternative<Ref<const gpu::BitmapData>>(source))
        return type == RequestType::BITMAP || type == RequestType::DISPLAY_OBJECT;
    if (std::holds_alternative<Ref<ClipLibObject>>(source))
        return type == RequestType::CLIP_LIB;
    if (const auto* clipClass = std::get_if<Ref<const ClipClass>>(&source)) {
        if (type == RequestType::MC)
            return (*clipClass)->kind() == ClipClass::Kind::MovieClip;
        return (type == RequestType::SPRITE || type == RequestType::DISPLAY_OBJECT) && (*clipClass)->isSprite();
    }
    return true;
}

LoadedContent createContentFromCacheSource(const CacheSource& source, RequestType type)
{
    if (!testCacheSourceIsValidForType(source, type))
        return content::Constants::loaderError(content::Constants::WRONG_CACHE_ERROR);
    // The new bitmap object wraps the cached pixels, so each request gets its own display object.
    if (const auto* pixels = std::get_if<Ref<const gpu::BitmapData>>(&source))
        return Ref<vec::DisplayObject>(create<vec::Bitmap>(*pixels));
    if (const auto* clipClass = std::get_if<Ref<const ClipClass>>(&source))
        return Ref<vec::DisplayObject>((*clipClass)->createSprite());
    if (const auto* library = std::get_if<Ref<ClipLibObject>>(&source))
        return *library;
    // The three other alternatives have returned by now, so only an error can be left.
    return std::get<ErrorProxy>(source);
}

// The type must be the one the content was made for, or the `std::get` for CLIP_LIB throws. A
// loader, raw bytes or a library with data gives no source.
std::optional<CacheSource> extractCacheSourceFromContent(const LoadedContent& content, RequestType type)
{
    if (const auto* error = std::get_if<ErrorProxy>(&content))
        return *error;
    if (type == RequestType::CLIP_LIB)
        return std::get<Ref<ClipLibObject>>(content);
    const auto* object = std::get_if<Ref<vec::DisplayObject>>(&content);
    if (!object)
        return std::nullopt;
    if (const Ref<vec::Bitmap> bitmap = object->as<vec::Bitmap>())
        return bitmap->bitmapData();
    return ClipClass::of(object->as<vec::Sprite>());
}

} // namespace mq::ContentFactory

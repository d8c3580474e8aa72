/*
 * Looks up definitions by name and makes instances of them, turning errors into empty results. The
 * create operations that take a name share one template, which checks the kind, calls the matching
 * maker of the definition and reports what goes wrong to the log and the server. Pixels can be
 * kept by name, so that many bitmaps share one picture. The most general operation tries the
 * narrower ones in turn and relies on their silence about a wrong kind.
 */
#include "util/content/clip/ClipLibObject.h"

#include "platform/core/Error.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/MovieClip.h"
#include "util/ErrorProxy.h"
#include "util/ServerReporter.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

#include <algorithm>

namespace mq {

ClipLibObject::ClipLibObject(Ref<const ClipClass> rootClass, ClipDomain domain, std::string sourceURL,
                             Ref<const Bytes> data)
    : data(std::move(data)), _rootClass(std::move(rootClass)), _domain(std::move(domain)),
      _sourceURL(std::move(sourceURL))
{
}

Ref<const ClipClass> ClipLibObject::getClass(std::string_view name) const
{
    const auto found = _domain.find(name);
    return found == _domain.end() ? nullptr : found->second;
}

std::vector<std::string> ClipLibObject::getDefinitionNames() const
{
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, definition] : _domain)
        names.push_back(name);
    return names;
}

// Tells two kinds of empty result apart. A definition whose kind is not in `kinds` gives null
// silently, while an unknown name or an Error from `make` is reported first. Asking for a button
// named "Moon" that is a bitmap therefore leaves no trace in the log.
template <class T>
Ref<T> ClipLibObject::instantiate(std::string_view name, std::initializer_list<ClipClass::Kind> kinds,
                                  Ref<T> (ClipClass::*make)() const) const
{
    try {
        const Ref<const ClipClass> clipClass = getClass(name);
        if (!clipClass)
            throw Error(fmt::format("{} is not defined", name));
        return std::ranges::count(kinds, clipClass->kind()) > 0 ? (*clipClass.*make)() : nullptr;
    } catch (const Error& error) {
        reportLinkageError(name, error);
        return nullptr;
    }
}

void ClipLibObject::reportLinkageError(std::string_view name, const std::exception& error) const
{
    const std::string text = fmt::format("Content linkage error:\n ContentURL: {}\n LinkageName: {}\n Error: {}",
                                         _sourceURL, name, ErrorProxyFactory::create(error).toString());
    logger().logEvent(text);
    ServerReporter::instance().logInfo(fmt::format("Wrong linkage {}", name), "Content linkage error", text);
}

Ref<vec::Sprite> ClipLibObject::createSimpleButton(std::string_view name) const
{
    return instantiate(name, {ClipClass::Kind::Button}, &ClipClass::createSprite);
}

Ref<audio::Sound> ClipLibObject::createSound(std::string_view name) const
{
    return instantiate(name, {ClipClass::Kind::Sound}, &ClipClass::createSound);
}

Ref<vec::Sprite> ClipLibObject::createSprite(std::string_view name) const
{
    // Both kinds pass, because a movie clip is made by the same function and is a sprite too.
    // Buttons are left to createSimpleButton.
    return instantiate(name, {ClipClass::Kind::Sprite, ClipClass::Kind::MovieClip}, &ClipClass::createSprite);
}

Ref<vec::MovieClip> ClipLibObject::createMC(std::string_view name) const
{
    // For this kind createSprite builds a vec::MovieClip behind the Sprite reference, so the cast
    // finds it.
    return instantiate(name, {ClipClass::Kind::MovieClip}, &ClipClass::createSprite).as<vec::MovieClip>();
}

Ref<vec::Sprite> ClipLibObject::createRootSprite() const
{
    return _rootClass->createSprite();
}

Ref<gpu::BitmapData> ClipLibObject::getBitmapData(std::string_view name, bool cache)
{
    // Without `cache` the kept pixels are neither used nor replaced, and the caller gets a picture
    // of its own.
    if (const auto made = _bitmapData.find(name); cache && made != _bitmapData.end())
        return made->second;
    const Ref<gpu::BitmapData> pixels = instantiate(name, {ClipClass::Kind::BitmapData}, &ClipClass::createBitmapData);
    // A failure is not kept, so the next request for the name tries again, and reports again if it
    // fails.
    if (cache && pixels)
        _bitmapData.emplace(name, pixels);
    return pixels;
}

Ref<vec::Bitmap> ClipLibObject::createBitmap(std::string_view name, bool smoothing, bool cache)
{
    // Each call makes a new bitmap, but with `cache` those of one name show the same pixels, so a
    // change to the pixels appears in all of them.
    const Ref<gpu::BitmapData> pixels = getBitmapData(name, cache);
    return pixels ? create<vec::Bitmap>(pixels, smoothing) : nullptr;
}

Ref<vec::DisplayObject> ClipLibObject::createDisplayObject(std::string_view name, bool smoothing, bool cache)
{
    if (name.empty())
        return createRootSprite();
    // Asked first because the operations below would report an unknown name as a linkage error.
    if (!hasDefinition(name))
        return nullptr;
    // A definition has one kind, so at most one of these attempts gets as far as making something.
    // A sprite with a damaged file is reported once, and the later attempts then pass over it
    // silently. A sound matches none of them and gives null.
    if (const Ref<vec::Sprite> sprite = createSprite(name))
        return sprite;
    if (const Ref<vec::Sprite> button = createSimpleButton(name))
        return button;
    return createBitmap(name, smoothing, cache);
}

} // namespace mq

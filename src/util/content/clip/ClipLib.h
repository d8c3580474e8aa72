#pragma once

#include "util/content/clip/ClipClass.h"

namespace mq {

namespace vec {
class Bitmap;
class DisplayObject;
class MovieClip;
} // namespace vec

/// A loaded clip library. The create operations give nothing for a definition of another kind; a name that is not
/// defined or cannot be instantiated is logged and reported as well. Nothing here throws.
class ClipLib {
public:
    virtual ~ClipLib() = default;

    virtual const std::string& sourceURL() const = 0;

    virtual bool hasDefinition(std::string_view name) const = 0;
    /// Empty for an unknown name.
    virtual Ref<const ClipClass> getClass(std::string_view name) const = 0;
    virtual std::vector<std::string> getDefinitionNames() const = 0;

    virtual Ref<vec::Sprite> createSimpleButton(std::string_view name) const = 0;
    virtual Ref<audio::Sound> createSound(std::string_view name) const = 0;
    virtual Ref<vec::Sprite> createSprite(std::string_view name) const = 0;
    virtual Ref<vec::MovieClip> createMC(std::string_view name) const = 0;
    virtual Ref<vec::Sprite> createRootSprite() const = 0;

    /// With `cache` the pixels of a name are made once and then shared.
    virtual Ref<gpu::BitmapData> getBitmapData(std::string_view name, bool cache = true) = 0;
    virtual Ref<vec::Bitmap> createBitmap(std::string_view name, bool smoothing = false, bool cache = true) = 0;
    /// A sprite, a button or a bitmap; the root for an empty name. An unknown name is not reported here.
    virtual Ref<vec::DisplayObject> createDisplayObject(std::string_view name = {}, bool smoothing = false,
                                                        bool cache = true) = 0;
};

} // namespace mq

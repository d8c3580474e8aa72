#pragma once

#include "platform/core/Ref.h"

#include <string>

namespace mq::gpu {
class Image;
class Sprite;
} // namespace mq::gpu

namespace mq::display {

class Slice9Image;
class StarMC;

/// Makes displays from named pictures and armatures.
class IAssetLibrary {
public:
    virtual ~IAssetLibrary() = default;

    /// The still set-up pose of an armature; empty for an unknown one.
    virtual Ref<gpu::Sprite> createSprite(const std::string& name) = 0;
    /// Already playing. Throws for an unknown armature.
    virtual Ref<StarMC> createStarMC(const std::string& name) = 0;

    virtual bool hasImage(const std::string& name) const = 0;
    /// These throw for an unknown picture, and the second also for one without a nine-slice definition.
    virtual Ref<gpu::Image> createImage(const std::string& name) = 0;
    virtual Ref<Slice9Image> createSlice9Image(const std::string& name) = 0;

    /// Makes a defined font known to text fields, under the name inside its XML.
    virtual void registerBitmapFont(const std::string& fontName) = 0;
    virtual void unregisterBitmapFont(const std::string& fontName) = 0;
};

} // namespace mq::display

#pragma once

#include "platform/gpu/RenderLayer.h"
#include "platform/skeletal/Armature.h"

namespace mq::display {

/// What the game's two armature classes add to the player's: render layers, and nested slots by dotted path, in which
/// "body.hand" is the slot "hand" of the armature that the slot "body" shows.
class TBArmatureBase : public skeletal::Armature {
public:
    using Armature::Armature;

    /// Throws when the path leads nowhere.
    skeletal::Slot& getSubSlot(std::string_view path);
    /// Throws only for an empty path.
    bool hasSubSlot(std::string_view path);

    const Ref<gpu::RenderLayer>& renderLayer() const { return _renderLayer; }
    /// Hands the layer to the images and fast armatures that the slots hold now, shown or not.
    void setRenderLayer(const Ref<gpu::RenderLayer>& layer);

private:
    /// Null when the path leads nowhere; `failure` then says why.
    skeletal::Slot* followPath(std::string_view path, std::string& failure);

    Ref<gpu::RenderLayer> _renderLayer;
};

class TBArmature final : public TBArmatureBase {
public:
    TBArmature();

    /// Empty when that slot shows no armature.
    Ref<TBArmature> getSubArmature(std::string_view path) { return getSubSlot(path).childArmature().as<TBArmature>(); }
};

/// Unlike a TBArmature, it takes over the render layer of the armature that it is nested in.
class TBFastArmature final : public TBArmatureBase {
public:
    TBFastArmature();

    /// Empty when that slot shows no armature.
    Ref<TBFastArmature> getSubArmature(std::string_view path)
    {
        return getSubSlot(path).childArmature().as<TBFastArmature>();
    }
};

/// The display of an armature.
template <class Owner> class OwnedArmatureSprite : public gpu::Sprite {
public:
    Weak<Owner> ownerArmature;
};

using TBArmatureSprite = OwnedArmatureSprite<TBArmature>;
using TBFastArmatureSprite = OwnedArmatureSprite<TBFastArmature>;

} // namespace mq::display

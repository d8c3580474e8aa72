#pragma once

#include "platform/core/Error.h"
#include "platform/core/Signal.h"

#include <string>

namespace mq::display {
class ExternalAssetLibrary;
}

namespace mq::game {

class BaseProjectileAnimation;
class BaseUnitAnimation;
class StarMCPool;

/// An animation needs a file that has not been loaded and parsed yet.
class AssetNotReady : public Error {
public:
    using Error::Error;
};

/// Hands out the animations of units and projectiles by unit kind and colour ("blue" or "red"), and keeps those that
/// are given back for the length of a battle. What each kind is made of stands in animations/AnimationTables.cpp.
class AssetsByUnit {
public:
    /// While false, no animation is handed out.
    static inline bool animationsEnabled = true;
    /// An animation was refused because its files are not there yet; they have been asked for.
    static inline Signal onResourcesNotLoaded;

    /// Empty for a kind that has none, or whose files are missing. The caller loads it.
    static Ref<BaseUnitAnimation> getAnimationByUnit(int unitLibId, std::string_view color);
    /// The same for the shots of that unit kind.
    static Ref<BaseProjectileAnimation> getAnimationByProjectile(int sourceUnitLibId, std::string_view color);
    /// Both take an animation that has been cleared.
    static void pushUnitAnimation(const Ref<BaseUnitAnimation>& animation);
    static void pushProjectileAnimation(const Ref<BaseProjectileAnimation>& animation);

    static void startPooling();
    /// Disposes what is pooled, and from now on whatever is given back.
    static void stopPooling();

    /// False for spells.
    static bool hasDeathAnim(int unitLibId);

    /// Throws for an unknown asset, and AssetNotReady for one that is not there yet.
    static Ref<display::ExternalAssetLibrary> getAsset(std::string_view name, std::string_view color = "none");
    /// The segments that all beams of that clip share.
    static Ref<StarMCPool> getBeamPool(const Ref<display::ExternalAssetLibrary>& library, const std::string& clipName);
};

} // namespace mq::game

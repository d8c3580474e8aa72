/*
 * Supplies battle animations from those given back earlier, and builds a new one only when none is
 * spare for that colour and unit kind. If a file for the build is missing, it requests the kind's
 * files, sends a signal and returns null, so callers must cope with getting nothing. Animations
 * given back are kept only between startPooling() and stopPooling(). All pools sit in one static
 * object that outlives each battle, so stopPooling() is what empties them.
 */
#include "game/screens/battle/AssetsByUnit.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/StarMC.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/PreloadManager.h"
#include "game/gfx/StarMCPool.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/AssetLibrary.h"
#include "game/screens/battle/animations/AnimationTables.h"
#include "game/screens/battle/animations/BaseProjectileAnimation.h"
#include "game/screens/battle/animations/FakeUnitAnimation.h"

namespace mq::game {

namespace {

/// Spare animations by colour and unit kind; the last given back is the first handed out.
template <class Animation> class AnimationPools {
public:
    Ref<Animation> pop(std::string_view color, int unitLibId)
    {
        // The first request for a key creates its empty pool, which then answers null.
        std::vector<Ref<Animation>>& pool = _pools[{std::string(color), unitLibId}];
        if (pool.empty())
            return nullptr;
        Ref<Animation> animation = std::move(pool.back());
        pool.pop_back();
        return animation;
    }

    void push(const Ref<Animation>& animation, int unitLibId)
    {
        // Filed under the animation's own colour, which must equal the colour asked for if pop()
        // is to find it again.
        _pools[{animation->color, unitLibId}].push_back(animation);
    }

    void disposeAll()
    {
        // The map is swapped out before the loop, so nothing that happens during disposal can
        // change what is being iterated.
        for (const auto& [key, pool] : std::exchange(_pools, {})) {
            for (const Ref<Animation>& animation : pool)
                animation->dispose();
        }
    }

private:
    std::map<std::pair<std::string, int>, std::vector<Ref<Animation>>> _pools;
};

struct Pools {
    // Governs units and projectiles only; beam pools are created and shared whatever its value.
    bool isPooling = false;
    AnimationPools<BaseUnitAnimation> units;
    AnimationPools<BaseProjectileAnimation> projectiles;
    /// Each pool holds the library of its key.
    std::map<std::pair<const display::ExternalAssetLibrary*, std::string>, Ref<StarMCPool>> beamClips;
};

Pools& pools()
{
    static Pools instance;
    return instance;
}

bool areAssetsLoaded(const battle::UnitLibItem& kind, std::string_view color)
{
    // Each asset may be there either without a colour or in the one asked for. A kind that lists
    // no assets passes.
    return std::ranges::all_of(kind.assets, [&](int assetId) {
        const Ref<AssetLibItem> item = AssetLibrary::instance()->getItem(assetId);
        return item && (GameSYS::assets->getEALByAsset(item) || GameSYS::assets->getEALByAsset(item, color));
    });
}

/// A battle goes on without an animation whose files are missing, and asks for them for the next time.
template <class Animation>
Ref<Animation> buildOrRequest(Ref<Animation> (*build)(int, std::string_view), int unitLibId, std::string_view color)
{
    const Ref<battle::UnitLibItem> kind = UnitAdaptedLibrary::instance()->getItem(unitLibId);
    // An unknown kind has no files to ask for, so neither a request nor the signal goes out.
    if (!kind)
        return nullptr;
    const auto requestFiles = [&kind] {
        GameSYS::preloadManager->loadUnits({kind});
        AssetsByUnit::onResourcesNotLoaded.send();
        return nullptr;
    };
    try {
        if (areAssetsLoaded(*kind, color))
            return build(unitLibId, color);
    } catch (const AssetNotReady&) {
        // A file that the kind's own list leaves out is as missing as one that it names.
        return requestFiles();
    }
    return requestFiles();
}

} // namespace

Ref<BaseUnitAnimation> AssetsByUnit::getAnimationByUnit(int unitLibId, std::string_view color)
{
    if (!animationsEnabled)
        return nullptr;
    // A spare one skips the file check, as its files were there when it was built.
    const Ref<BaseUnitAnimation> spare = pools().units.pop(color, unitLibId);
    return spare ? spare : buildOrRequest(buildUnitAnimation, unitLibId, color);
}

Ref<BaseProjectileAnimation> AssetsByUnit::getAnimationByProjectile(int sourceUnitLibId, std::string_view color)
{
    if (!animationsEnabled)
        return nullptr;
    const Ref<BaseProjectileAnimation> spare = pools().projectiles.pop(color, sourceUnitLibId);
    return spare ? spare : buildOrRequest(buildProjectileAnimation, sourceUnitLibId, color);
}

void AssetsByUnit::pushUnitAnimation(const Ref<BaseUnitAnimation>& animation)
{
    // Fake animations are disposed of even while pooling is on.
    if (!pools().isPooling || animation.is<FakeUnitAnimation>()) {
        animation->dispose();
        return;
    }
    // pop() hands an animation out as it is, so whatever its last user did to its look is undone
    // here.
    animation->setAlpha(1);
    animation->setPosition(0, 0);
    animation->setVisible(true);
    pools().units.push(animation, animation->unitLib->id);
}

void AssetsByUnit::pushProjectileAnimation(const Ref<BaseProjectileAnimation>& animation)
{
    // One without a colour is the placeholder of an invisible shot, which nobody would ask for again.
    if (pools().isPooling && !animation->color.empty())
        pools().projectiles.push(animation, animation->unitLibId);
    else
        animation->dispose();
}

void AssetsByUnit::startPooling()
{
    pools().isPooling = true;
}

void AssetsByUnit::stopPooling()
{
    // Cleared first, so that an animation given back during the disposal below is disposed of as
    // well instead of entering a pool.
    pools().isPooling = false;
    pools().units.disposeAll();
    pools().projectiles.disposeAll();
    for (const auto& [key, pool] : std::exchange(pools().beamClips, {})) {
        // The pool gives up its clips through clear(), and this loop disposes of them.
        for (const Ref<display::StarMC>& clip : pool->clear())
            clip->dispose();
    }
}

bool AssetsByUnit::hasDeathAnim(int unitLibId)
{
    const Ref<battle::UnitLibItem> kind = UnitAdaptedLibrary::instance()->getItem(unitLibId);
    // An unknown kind also answers false.
    return kind && kind->type != battle::UnitTypeLibrary::NO_TARGET;
}

Ref<display::ExternalAssetLibrary> AssetsByUnit::getAsset(std::string_view name, std::string_view color)
{
    const Ref<AssetLibItem> item = AssetLibrary::instance()->getItemByName(name);
    // The two failures differ for buildOrRequest(): it catches AssetNotReady and requests the
    // files, while this plain Error passes through to the caller.
    if (!item)
        throw Error("Failed to find asset " + std::string(name));
    const Ref<display::ExternalAssetLibrary> library = GameSYS::assets->getEALByAsset(item, color);
    if (!library)
        throw AssetNotReady("Item not loaded: " +
                            GameSYS::assets->getAssetUrlByColor(item, color).value_or(item->title));
    return library;
}

Ref<StarMCPool> AssetsByUnit::getBeamPool(const Ref<display::ExternalAssetLibrary>& library,
                                          const std::string& clipName)
{
    // A reference into the map, so the pool created below is stored at once and the next call with
    // the same library and clip gets it too.
    Ref<StarMCPool>& pool = pools().beamClips[{library.get(), clipName}];
    if (!pool)
        pool = create<SimpleStarMCPool>(library, clipName);
    return pool;
}

} // namespace mq::game

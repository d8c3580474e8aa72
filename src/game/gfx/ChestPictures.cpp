/*
 * Looks pictures up in the `misc` library by path: "gold" becomes "chests/gold" or
 * "bigChests/gold", while a market icon already is the whole path. `misc` must have been filled
 * before the first call, as it is used without a null test.
 */
#include "game/gfx/ChestPictures.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/GameSYS.h"
#include "game/gfx/GFXAssets.h"
#include "util/log/ILogger.h"

namespace mq::game {

namespace {

Ref<gpu::Texture> miscTexture(const std::string& name)
{
    if (GameSYS::assets->misc->hasImage(name))
        return GameSYS::assets->misc->createTexture(name);
    logger().logWarning("No chest picture " + name);
    return nullptr;
}

} // namespace

Ref<gpu::Texture> chestTexture(const std::string& chestAsset)
{
    return miscTexture("chests/" + chestAsset);
}

Ref<gpu::Texture> bigChestTexture(const std::string& chestAsset)
{
    return miscTexture("bigChests/" + chestAsset);
}

Ref<gpu::Texture> marketTexture(const std::string& icon)
{
    return miscTexture(icon);
}

} // namespace mq::game

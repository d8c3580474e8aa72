/*
 * Finds loaded graphics by asset, card, clan or arena and makes textures from them. An asset item
 * and a colour give an address for the device's platform and quality, and that address is the key
 * under which `GameSYS::gfx` holds the library. The card and clan getters read `cardLib`,
 * `smallCardAtlas` and `clanIconsLib` directly, so these must be filled first. Clip pools and
 * arena items are made on first request and then kept.
 */
#include "game/gfx/GFXAssets.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/gfx/MainGFX.h"
#include "game/gfx/StarMCPool.h"
#include "game/gfx/Textures.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/AssetLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "game/uiComponents/ArenaAnimationItem.h"
#include "platform/gpu/TextureAtlas.h"
#include "util/RandomUtil.h"

#include <fmt/format.h>

namespace mq::game {

namespace {

constexpr const char* DEFAULT_CARD = "cards/default.png";

// Throws for an unknown name, so callers can use the item without a null test.
Ref<AssetLibItem> itemNamed(std::string_view name)
{
    const auto item = AssetLibrary::instance()->getItemByName(name);
    if (!item)
        throw Error(fmt::format("No such asset {}", name));
    return item;
}

} // namespace

std::optional<std::string> GFXAssets::getAssetUrlByColor(const Ref<AssetLibItem>& item, std::string_view color) const
{
    return item->getUrl(color, GameSYS::currentPlatform, GameSYS::currentQuality);
}

std::optional<std::string> GFXAssets::getAssetUrl(std::string_view name, std::string_view color) const
{
    return getAssetUrlByColor(itemNamed(name), color);
}

GFXAssets::Library GFXAssets::getAssetByColor(const Ref<AssetLibItem>& item, std::string_view color) const
{
    if (const Library library = getEALByAsset(item, color))
        return library;
    // This only chooses the message: if "blue" was asked for and just "red" is loaded, the colour
    // is blamed; if no colour is loaded, the missing address is named.
    if (std::ranges::any_of(item->colors, [&](const auto& other) { return bool(getEALByAsset(item, other)); }))
        throw Error(fmt::format("Item color is wrong: {}", color));
    // An item without a file for this colour has no address, and the message then shows "null".
    throw Error("Item not loaded: " + getAssetUrlByColor(item, color).value_or("null"));
}

GFXAssets::Library GFXAssets::getEAL(std::string_view name, std::string_view color) const
{
    return getEALByAsset(itemNamed(name), color);
}

GFXAssets::Library GFXAssets::getEALByAsset(const Ref<AssetLibItem>& item, std::string_view color) const
{
    const auto url = getAssetUrlByColor(item, color);
    const Library library = url ? GameSYS::gfx->getItem<display::ExternalAssetLibrary>(*url) : nullptr;
    // A library that has arrived but is not parsed yet is reported as absent too.
    return library && library->isParsed() ? library : nullptr;
}

Ref<gpu::Texture> GFXAssets::getCardTexture(int cardId) const
{
    return getCardTextureByNane(std::to_string(cardId));
}

Ref<gpu::Texture> GFXAssets::getCardTextureByNane(std::string_view name) const
{
    const std::string picture = fmt::format("cards/{}.png", name);
    // Card 17 is looked up as "cards/17.png". The test comes before the texture is made, whereas
    // `getSmallCard()` asks the atlas straight away and checks the result.
    return cardLib->hasImage(picture) ? cardLib->createTexture(picture) : getDefaultCardTexture();
}

Ref<gpu::Texture> GFXAssets::getDefaultCardTexture() const
{
    return cardLib->createTexture(DEFAULT_CARD);
}

Ref<gpu::Texture> GFXAssets::getSmallCard(int cardId) const
{
    const Ref<gpu::Texture> texture = smallCardAtlas->getTexture(fmt::format("cards/{}.png", cardId));
    return texture ? texture : getDefaultSmallCardTexture();
}

Ref<gpu::Texture> GFXAssets::getDefaultSmallCardTexture() const
{
    return smallCardAtlas->getTexture(DEFAULT_CARD);
}

Ref<gpu::Texture> GFXAssets::getRandomSmallCard() const
{
    // The default name stands in when the atlas has no names to draw from.
    return smallCardAtlas->getTexture(RandomUtil::getItem(smallCardAtlas->getNames()).value_or(DEFAULT_CARD));
}

Ref<gpu::Texture> GFXAssets::getClanIcon(int iconId, IconSize size) const
{
    const auto nameOf = [size](int id) {
        return fmt::format("{}/{}.png", size == IconSize::Small ? "small" : "normal", id);
    };
    // Id 5 in the small size is "small/5.png"; if that is lacking, "small/0.png" is taken, so the
    // fallback keeps the size. Icon 0 is not tested for and has to exist in both sizes.
    return clanIconsLib->createTexture(nameOf(clanIconsLib->hasImage(nameOf(iconId)) ? iconId : 0));
}

Ref<gpu::Texture> GFXAssets::getShirt(int cardId, int rarity) const
{
    const BgTextureFolder& bg = GameSYS::textures->bg;
    // A rarity other than -1 is used as given and `cardId` is ignored; only -1 leads to the card
    // lookup, so a caller has to supply at least one of the two.
    switch (rarity != -1 ? rarity : CardAdaptedLibrary::instance()->require(cardId).rarity) {
    case RarityLibrary::COMMON_TYPE:
        return bg.tshirt1();
    case RarityLibrary::RARE_TYPE:
        return bg.tshirt2();
    case RarityLibrary::UNIQUE_TYPE:
        return bg.tshirt3();
    case RarityLibrary::LEGENDARY_TYPE:
        return bg.tshirt4();
    default:
        return nullptr;
    }
}

// The key joins address and symbol: two symbols of one library get separate pools, while two
// colours that lead to the same address share one.
template <class Pool>
Ref<StarMCPool> GFXAssets::getPool(const Ref<AssetLibItem>& item, std::string_view color, const std::string& symbol)
{
    const auto url = getAssetUrlByColor(item, color);
    if (!url)
        throw Error(fmt::format("no url for asset and color {} {}", item->id, color));
    const std::string key = *url + " SYMBOL: " + symbol;
    // The library is asked for only when the pool is new. If it is not loaded, `getAssetByColor()`
    // throws before anything is entered, so a later call can try again.
    if (!starMCPoolsByUrl.contains(key))
        starMCPoolsByUrl.emplace(key, create<Pool>(getAssetByColor(item, color), symbol, *url));
    return starMCPoolsByUrl.at(key);
}

Ref<StarMCPool> GFXAssets::getMCPool(const Ref<AssetLibItem>& item, std::string_view color, const std::string& symbol)
{
    return getPool<StarMCPool>(item, color, symbol);
}

Ref<StarMCPool> GFXAssets::getSimpleMCPool(const Ref<AssetLibItem>& item, std::string_view color,
                                           const std::string& symbol)
{
    return getPool<SimpleStarMCPool>(item, color, symbol);
}

Ref<ArenaAnimationItem> GFXAssets::getArenaItem(int arenaId, const Handler<>& callback)
{
    // A reference into the map: for a new arena `[]` adds an empty entry, which the assignment
    // below fills. Entries of a `std::map` stay in place when others are added.
    Ref<ArenaAnimationItem>& item = _arenasRepository[arenaId];
    if (!item)
        item = create<ArenaAnimationItem>();
    // Runs on each call, also for an item made earlier, so that this caller's callback is handed
    // on too. The arena must be one that `ArenaLibrary` knows.
    item->load(*ArenaLibrary::instance()->getItem(arenaId), callback);
    return item;
}

Ref<const codec::ZipArchive> GFXAssets::getArchive(const std::string& url) const
{
    return GameSYS::gfx->getItem<const codec::ZipArchive>(url);
}

Ref<gpu::Texture> GFXAssets::getTexture(const std::string& assetName, const std::string& textureName) const
{
    // Asks for the colourless library, so an asset loaded only in red or blue throws here.
    return getAssetByColor(itemNamed(assetName), AssetLibItem::COLOR_NONE)->createTexture(textureName);
}

} // namespace mq::game

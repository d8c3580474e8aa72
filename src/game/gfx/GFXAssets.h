#pragma once

#include "game/GameSYS.h"
#include "game/lib/LibraryLinks.h"
#include "platform/core/Handler.h"

#include <map>

namespace mq::display {
class ExternalAssetLibrary;
}

namespace mq::gpu {
class TextureAtlas;
}

namespace mq::game {

class ArenaAnimationItem;
struct AssetLibItem;
class StarMCPool;

/// The way to loaded graphics (`GameSYS::assets`). Colours are "none", "red" and "blue"; an asset name that the asset
/// table lacks throws.
class GFXAssets final : public Object, public ILoadedContent {
public:
    using Library = Ref<display::ExternalAssetLibrary>;

    /// For the device's platform and quality; nothing when the item has no such file.
    std::optional<std::string> getAssetUrlByColor(const Ref<AssetLibItem>& item, std::string_view color = "none") const;
    std::optional<std::string> getAssetUrl(std::string_view name, std::string_view color = "none") const;

    /// Throws when it is not loaded.
    Library getAssetByColor(const Ref<AssetLibItem>& item, std::string_view color) const;
    /// These two are empty until the library has been loaded and parsed.
    Library getEAL(std::string_view name, std::string_view color = "none") const;
    Library getEALByAsset(const Ref<AssetLibItem>& item, std::string_view color = "none") const;

    /// A card or a badge without a picture gets the default one.
    Ref<gpu::Texture> getCardTexture(int cardId) const;
    Ref<gpu::Texture> getCardTextureByNane(std::string_view name) const;
    Ref<gpu::Texture> getDefaultCardTexture() const;
    Ref<gpu::Texture> getSmallCard(int cardId) const;
    Ref<gpu::Texture> getDefaultSmallCardTexture() const;
    Ref<gpu::Texture> getRandomSmallCard() const;
    enum class IconSize { Normal, Small };
    /// Icon 0 for an id that the library lacks.
    Ref<gpu::Texture> getClanIcon(int iconId, IconSize size = IconSize::Normal) const;
    /// The card back of that rarity, or else of the card's; empty for an unknown rarity.
    Ref<gpu::Texture> getShirt(int cardId = -1, int rarity = -1) const;

    /// There is one pool for each library and symbol: whichever getter comes first decides its kind.
    Ref<StarMCPool> getMCPool(const Ref<AssetLibItem>& item, std::string_view color, const std::string& symbol);
    Ref<StarMCPool> getSimpleMCPool(const Ref<AssetLibItem>& item, std::string_view color, const std::string& symbol);

    /// The arena's one animation item, at once; the callback comes when its library is there.
    Ref<ArenaAnimationItem> getArenaItem(int arenaId, const Handler<>& callback = {});

    Ref<const codec::ZipArchive> getArchive(const std::string& url) const override;
    Ref<gpu::Texture> getTexture(const std::string& assetName, const std::string& textureName) const override;

    /// The preload of the main interface fills these.
    Library cardLib;
    Library clanIconsLib;
    Library misc;
    Library guiAnimations;
    Library guiAnimations2;
    Library tutorialLib;
    Library boss;
    /// Every picture of `cardLib`, reduced.
    Ref<gpu::TextureAtlas> smallCardAtlas;

    std::map<std::string, Ref<StarMCPool>> starMCPoolsByUrl;

private:
    void init() override { LibraryLinks::content = Ref(this); }
    template <class Pool>
    Ref<StarMCPool> getPool(const Ref<AssetLibItem>& item, std::string_view color, const std::string& symbol);

    std::map<int, Ref<ArenaAnimationItem>> _arenasRepository;
};

} // namespace mq::game

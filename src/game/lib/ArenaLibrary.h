#pragma once

#include "game/lib/AssetLibrary.h"
#include "game/lib/LibraryLinks.h"
#include "game/linkedData/ILinkedData.h"
#include "platform/core/Numbers.h"

namespace mq::game {

/// An arena of the rating ladder, or the tutorial's.
struct ArenaLibItem {
    void load(const DataProxy& data);
    /// Fills `unlocksCards` and the three assets from their ids.
    void postLoad();

    int id = 0;
    /// The rating at which the arena opens.
    int rate = 0;
    std::string type;
    std::string title;
    std::string altTitle;

    /// The rarity weight that a player may give away in one donation period.
    int maxCountDonation = 0;
    /// The cards that one request can receive.
    int incomingCommonLimit = 0;
    int incomingRareLimit = 0;
    /// The cards that a player may give to one request.
    int outGoingCommonLimit = 0;
    int outGoingRareLimit = 0;

    std::vector<int> unlockIds;
    int uiAnimId = 0;
    int bgId = 0;
    int bgAnimId = 0;

    std::vector<Ref<CardData>> unlocksCards;
    /// The picture in the menus. Its title also names the arena's preview.
    Ref<AssetLibItem> uiAnim;
    /// The battle background and its animated layer.
    Ref<AssetLibItem> bg;
    Ref<AssetLibItem> bgAnim;
};

/// All but the previews works before linking too.
class ArenaLibrary final : public ItemLibrary<ArenaLibrary, ArenaLibItem>, public ILinkedData {
public:
    static constexpr const char* NORMAL_TYPE = "normal";
    static constexpr const char* TRAINING_TYPE = "tutorial";

    using ItemLibrary::ItemLibrary;

    void load(const DataProxy& data) override;
    void postLoad(const LinkCallback& callback) override;

    /// The normal arenas, lowest first.
    const List& usualLlist() const { return _usualList; }
    /// The highest normal arena that the rating reaches, or the lowest when it reaches none.
    Ref<ArenaLibItem> getCurrentArena(double rating) const;
    /// The normal arenas up to and including the current one.
    List getCurrentArenasForBattle(double rating) const;
    /// The first normal arena that unlocks the card, or none.
    Ref<ArenaLibItem> getCardOpenedArena(int cardId) const;
    Ref<ArenaLibItem> getTrainingArena() const;
    /// The arena of a battle state's `arenaId`; a state that names no known arena is shown in arena 10.
    Ref<ArenaLibItem> getBattleArena(double arenaId) const;

    /// The preview of the normal arena at that position; throws when there is none.
    Ref<gpu::Texture> getPrvTextureByIndex(int index) const;
    Ref<gpu::Texture> getPrvTexture(double rating) const;

private:
    List _usualList;
};

} // namespace mq::game

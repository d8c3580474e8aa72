#pragma once

#include "game/lib/ItemLibrary.h"
#include "game/lib/LibraryLinks.h"
#include "game/linkedData/ILinkedData.h"
#include "game/model/drop/DropFactory.h"

namespace mq::game {

/// A series of boss fights.
struct PVEArenaLibItem {
    void load(const DataProxy& data);

    /// The main boss of a level, counted from 0; throws when there is none.
    int getGeneralBossIDByLevel(int level) const;

    int id = 0;
    std::string title;
    std::string altTitle;
    int energyForBoss = 0;
    int energyForRandomBoss = 0;
    /// The arena's rank in the player's progress.
    int order = 0;
    /// What opening the next arena costs once this one is completed.
    Ref<PriceArrayItem> priceForUnlock;
    /// The boss ids of each level.
    std::vector<std::vector<int>> levels;
    std::vector<int> unlockIds;
    /// Filled by linking.
    std::vector<Ref<CardData>> unlockCards;
};

class PVEArenaLibrary final : public ItemLibrary<PVEArenaLibrary, PVEArenaLibItem>, public ILinkedData {
public:
    using ItemLibrary::ItemLibrary;

    const List& itemsList() const { return list(); }
    void postLoad(const LinkCallback& callback) override;
    /// The first arena that unlocks the card, or none.
    Ref<PVEArenaLibItem> getCardOpenedArena(int cardId) const;
};

} // namespace mq::game

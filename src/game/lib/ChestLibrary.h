#pragma once

#include "game/lib/ItemLibrary.h"
#include "game/model/drop/DropFactory.h"

namespace mq::game {

/// One kind of chest of one arena.
struct ChestLibItem {
    void load(const DataProxy& data);

    /// The crystals that open a started chest at once, with that many milliseconds to go.
    int forcePriceAt(double timeLeft) const;

    int id = 0;
    int arenaId = 0;
    /// Milliseconds that a slot chest takes to unlock, or that a free or king chest takes to come back.
    int time = 0;
    std::string type;
    Ref<PromiseArrayItem> promise;
    /// Names the chest's text, its picture and its animated asset.
    std::string chestAsset;
    /// The crystals that open a chest which has not been started.
    int forcePrice = 0;
    /// None unless the market sells the chest.
    Ref<BasePriceItem> price;

    /// The last element of `promise` of each kind, or none.
    Ref<PromiseCardItem> cardPromise;
    Ref<PromiseCurrencyItem> goldPromise;
    Ref<PromiseCurrencyItem> gemPromise;
};

class ChestLibrary final : public ItemLibrary<ChestLibrary, ChestLibItem> {
public:
    /// Won in battle; unlocks in a slot.
    static constexpr const char* TYPE_DEFAULT = "default";
    /// A slot chest that cannot be opened early.
    static constexpr const char* TYPE_TUTORIAL = "tutorial";
    static constexpr const char* TYPE_FREE = "free";
    /// Opened with ten stars.
    static constexpr const char* TYPE_KING = "king";
    /// Sold in the market and opened at once.
    static constexpr const char* TYPE_PAID = "paid";

    using ItemLibrary::ItemLibrary;

    /// In the order of the data; empty for an arena without chests.
    List getChestsByArena(int arenaId) const;
};

} // namespace mq::game

#pragma once

#include "game/lib/ItemLibrary.h"

namespace mq::game {

/// A boss.
struct PVEBotLibItem {
    void load(const DataProxy& data);

    int id = 0;
    int level = 0;
    std::string name;
    /// The picture is "boss/" followed by this.
    std::string assetName;
};

class PVEBotLibrary final : public ItemLibrary<PVEBotLibrary, PVEBotLibItem> {
public:
    using ItemLibrary::ItemLibrary;

    const List& itemList() const { return list(); }
    std::optional<std::string> getAssetNameByID(int id) const;
};

} // namespace mq::game

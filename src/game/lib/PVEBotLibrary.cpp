#include "game/lib/PVEBotLibrary.h"

namespace mq::game {

void PVEBotLibItem::load(const DataProxy& data)
{
    id = data.getInt("id");
    level = data.getInt("level");
    name = data.getString("name");
    assetName = data.getString("icon.name");
}

std::optional<std::string> PVEBotLibrary::getAssetNameByID(int id) const
{
    const auto boss = firstItem([&](const PVEBotLibItem& item) { return item.id == id; });
    return boss ? std::optional(boss->assetName) : std::nullopt;
}

} // namespace mq::game

/*
 * Reads achievements and their levels from data and finds one by its action.
 */
#include "game/lib/AchiLibrary.h"

namespace mq::game {

void AchiLevel::load(const DataProxy& data)
{
    count = data.getInt("count");
    description = data.getString("description");
    promise = DropFactory::parsePromise(data.getValue("drop")).as<PromiseArrayItem>();
}

void AchiLibItem::load(const DataProxy& data)
{
    id = data.getInt("id");
    title = data.getString("title");
    action = data.getString("action");
    // Adds to `levels` in the data's order, without sorting or clearing, so load an item only
    // once.
    for (const DataProxy& level : data.getList("levels"))
        levels.emplace_back().load(level);
}

Ref<AchiLibItem> AchiLibrary::getItemByAction(std::string_view action) const
{
    // The match is exact and case-sensitive.
    return firstItem([&](const AchiLibItem& item) { return item.action == action; });
}

} // namespace mq::game

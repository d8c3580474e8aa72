#include "game/lib/PVEArenaLibrary.h"

#include "game/lib/CardUnlocks.h"
#include "platform/core/Error.h"
#include <algorithm>
#include <fmt/format.h>

namespace mq::game {

namespace {

constexpr std::size_t MAIN_BOSS_POSITION = 3;

} // namespace

void PVEArenaLibItem::load(const DataProxy& data)
{
    id = data.getInt("id");
    title = data.getString("title");
    altTitle = data.getString("altTitle");
    energyForBoss = data.getInt("botPrice.price.0.data.count", true);
    energyForRandomBoss = data.getInt("randomBotPrice.price.0.data.count", true);
    order = data.getInt("order");
    priceForUnlock = DropFactory::parsePriceList(data.getValue("unlockPrice.price"));
    for (const DataProxy& level : data.getList("levels"))
        levels.push_back(CardUnlocks::readIds(level, "bots"));
    unlockIds = CardUnlocks::readIds(data, "unlock");
}

int PVEArenaLibItem::getGeneralBossIDByLevel(int level) const
{
    if (level < 0 || level >= std::ssize(levels) || levels[level].size() <= MAIN_BOSS_POSITION)
        throw Error(fmt::format("PvE arena {} has no main boss at level {}", id, level));
    return levels[level][MAIN_BOSS_POSITION];
}

void PVEArenaLibrary::postLoad(const LinkCallback& callback)
{
    if (!CardUnlocks::canLink())
        return callback(false, false);
    for (const auto& arena : list())
        arena->unlockCards = CardUnlocks::link(arena->unlockIds);
    callback(true, true);
}

Ref<PVEArenaLibItem> PVEArenaLibrary::getCardOpenedArena(int cardId) const
{
    return firstItem([&](const PVEArenaLibItem& arena) { return std::ranges::count(arena.unlockIds, cardId) > 0; });
}

} // namespace mq::game

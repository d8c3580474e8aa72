/*
 * Reads the arenas, links them to their cards and pictures, and picks one by rating, id, card or
 * type. load() stores plain ids and gathers the normal arenas in `_usualList`; postLoad() then
 * turns the ids into references once the cards can be linked. The rating lookups rest on that
 * list, and the previews need the links from postLoad().
 */
#include "game/lib/ArenaLibrary.h"

#include "game/lib/CardUnlocks.h"
#include "platform/core/Error.h"
#include <algorithm>
#include <fmt/format.h>

namespace mq::game {

namespace {

Ref<gpu::Texture> previewOf(const ArenaLibItem& arena)
{
    return LibraryLinks::content->getTexture("locations prv", arena.uiAnim->title);
}

} // namespace

void ArenaLibItem::load(const DataProxy& data)
{
    id = data.getInt("id");
    rate = data.getInt("rate");
    unlockIds = CardUnlocks::readIds(data, "unlock");
    title = data.getString("title");
    altTitle = data.getString("altTitle", true);
    uiAnimId = data.getInt("uiAnim");
    bgId = data.getInt("bg");
    bgAnimId = data.getInt("bgAnim");
    maxCountDonation = data.getInt("maxCountDonation");
    type = data.getString("type");
    // In the dotted path, entry 0 of giftLimits is common and entry 1 is rare.
    incomingCommonLimit = data.getInt("giftLimits.0.incoming");
    incomingRareLimit = data.getInt("giftLimits.1.incoming");
    outGoingCommonLimit = data.getInt("giftLimits.0.outgoing");
    outGoingRareLimit = data.getInt("giftLimits.1.outgoing");
}

void ArenaLibItem::postLoad()
{
    const auto& assets = AssetLibrary::instance();
    unlocksCards = CardUnlocks::link(unlockIds);
    uiAnim = assets->getItem(uiAnimId);
    bg = assets->getItem(bgId);
    bgAnim = assets->getItem(bgAnimId);
}

void ArenaLibrary::load(const DataProxy& data)
{
    ItemLibrary::load(data);
    // The rating lookups need ascending `rate`; nothing sorts here, so the data must give that
    // order.
    _usualList = allItems([](const ArenaLibItem& arena) { return arena.type == NORMAL_TYPE; });
}

void ArenaLibrary::postLoad(const LinkCallback& callback)
{
    // Checked before the loop, so no arena is touched until the cards can be linked.
    if (!CardUnlocks::canLink())
        return callback(false, false);
    for (const auto& arena : list())
        arena->postLoad();
    callback(true, true);
}

Ref<ArenaLibItem> ArenaLibrary::getCurrentArena(double rating) const
{
    const List reached = getCurrentArenasForBattle(rating);
    return reached.empty() ? nullptr : reached.back();
}

ArenaLibrary::List ArenaLibrary::getCurrentArenasForBattle(double rating) const
{
    if (_usualList.empty())
        return {};
    // The search starts at the second arena, so the first counts as reached at any rating. With
    // rates 0, 400 and 800, a rating of 500 gives the first two, and getCurrentArena() the one at
    // 400.
    const auto isAhead = [&](const auto& arena) { return arena->rate > rating; };
    return {_usualList.begin(), std::find_if(_usualList.begin() + 1, _usualList.end(), isAhead)};
}

Ref<ArenaLibItem> ArenaLibrary::getCardOpenedArena(int cardId) const
{
    return firstItem([&](const ArenaLibItem& arena) {
        return arena.type == NORMAL_TYPE && std::ranges::count(arena.unlockIds, cardId) > 0;
    });
}

Ref<ArenaLibItem> ArenaLibrary::getBattleArena(double arenaId) const
{
    constexpr int FALLBACK_ARENA = 10;
    // Zero, negative and NaN ids skip the lookup, 3.7 looks up 3, and an id that is not found ends
    // at the fallback too.
    const Ref<ArenaLibItem> arena = arenaId > 0 ? getItem(trunc32(arenaId)) : nullptr;
    return arena ? arena : getItem(FALLBACK_ARENA);
}

Ref<ArenaLibItem> ArenaLibrary::getTrainingArena() const
{
    return firstItem([](const ArenaLibItem& arena) { return arena.type == TRAINING_TYPE; });
}

Ref<gpu::Texture> ArenaLibrary::getPrvTextureByIndex(int index) const
{
    if (index < 0 || index >= std::ssize(_usualList))
        throw Error(fmt::format("No arena at position {}", index));
    return previewOf(*_usualList[index]);
}

Ref<gpu::Texture> ArenaLibrary::getPrvTexture(double rating) const
{
    return previewOf(*getCurrentArena(rating));
}

} // namespace mq::game

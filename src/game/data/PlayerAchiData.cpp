/*
 * Tracks the progress of the achievements and one running total of rewards that wait to be
 * claimed. load() builds the list anew and fills it up from the library, so each library
 * achievement has an entry. resync() instead updates the entries in place. Between loads,
 * onAchievementAchieved() raises the total and notifyDropDroppped() lowers it.
 */
#include "game/data/PlayerAchiData.h"

#include "game/lib/AchiLibrary.h"
#include "util/log/ILogger.h"

#include <algorithm>

namespace mq::game {

void AchiData::load(const DataProxy& progress, Ref<AchiLibItem> item)
{
    libItem = std::move(item);
    if (!progress)
        return;
    complete = progress.getBool("complete");
    dropped = progress.getInt("dropped");
    count = progress.getInt("count");
    // Starts below zero by the rewards claimed, then gains one per level reached. With levels at
    // 10, 20 and 30, a count of 25 and 1 dropped, it runs -1, 0, 1 and `level` ends at 2.
    dropvsAvailableCount = -dropped;
    for (int position = 0; position < std::ssize(libItem->levels); ++position) {
        if (count >= libItem->levels[position].count) {
            ++dropvsAvailableCount;
            level = position + 1;
        }
    }
}

void PlayerAchiData::load(const DataProxy& source)
{
    _dataList.clear();
    _availableDropsCount = 0;
    // Without the "achievement.storage" branch, `source` itself is taken as the list.
    for (const DataProxy& pair : source.getChild("achievement.storage", true, source).getList()) {
        const std::string action = pair.getString("0");
        if (const Ref<AchiLibItem> item = AchiLibrary::instance()->getItemByAction(action))
            add(pair.getChild("1"), item);
        else
            logger().logWarning("Skipped the progress of an unknown achievement: " + action);
    }
    // Achievements without progress get an entry with zero counts.
    for (const Ref<AchiLibItem>& item : AchiLibrary::instance()->list())
        if (!getItem(item->id))
            add({}, item);
    onDropCountChanged.send();
}

void PlayerAchiData::resync(const DataProxy& game)
{
    std::vector<int> claimed;
    for (const DataProxy& pair : game.getList("achievement.storage")) {
        const Ref<AchiLibItem> item = AchiLibrary::instance()->getItemByAction(pair.getString("0"));
        const Ref<AchiData> data = item ? getItem(item->id) : nullptr;
        if (!data)
            continue;
        // Remembered before load() overwrites it, since a rise is what shows a claim.
        const int dropped = data->dropped;
        data->load(pair.getChild("1"), item);
        if (data->dropped > dropped)
            claimed.push_back(item->id);
    }
    // Summed afresh, because achieving and claiming move only the total and leave
    // dropvsAvailableCount as loaded.
    _availableDropsCount = 0;
    for (const Ref<AchiData>& data : _dataList)
        _availableDropsCount += data->dropvsAvailableCount;
    onDropCountChanged.send();
    // Held back until all entries and the total are current, so a listener never sees a
    // half-updated state.
    for (const int id : claimed)
        onDropDroppped.send(id);
}

void PlayerAchiData::add(const DataProxy& progress, const Ref<AchiLibItem>& item)
{
    const auto data = create<AchiData>();
    data->load(progress, item);
    _dataList.push_back(data);
    _availableDropsCount += data->dropvsAvailableCount;
}

void PlayerAchiData::onAchievementAchieved()
{
    ++_availableDropsCount;
    onDropCountChanged.send();
}

void PlayerAchiData::notifyDropDroppped(int id)
{
    // The id must belong to a held achievement, as the lookup is dereferenced.
    ++getItem(id)->dropped;
    --_availableDropsCount;
    onDropCountChanged.send();
    onDropDroppped.send(id);
}

Ref<AchiData> PlayerAchiData::getItem(int id) const
{
    const auto found = std::ranges::find_if(_dataList, [id](const auto& data) { return data->libItem->id == id; });
    return found == _dataList.end() ? nullptr : *found;
}

} // namespace mq::game

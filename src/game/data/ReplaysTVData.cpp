/*
 * Turns the server's replay groups into one list per arena and counts the ids that were not among
 * those last shown. With `checkNewReplays` set, a load compares against the remembered ids;
 * without it, and when the screen closes, the current ids become the remembered ones.
 */
#include "game/data/ReplaysTVData.h"

#include "game/data/Records.h"

#include <algorithm>

namespace mq::game {

void ReplaysTVData::load(const DataProxy& data)
{
    _replaysIds.clear();
    for (const DataProxy& group : data.getList()) {
        const ReplayList replays = loadSharedRecords<ShortReplay>(group.getList("replays"));
        for (const Ref<ShortReplay>& replay : replays)
            _replaysIds.push_back(replay->id);
        // Ids received as a, b, c are stored as c, b, a.
        _replays[group.getInt("arenaId")].assign(replays.rbegin(), replays.rend());
    }

    if (!checkNewReplays) {
        _lastShowedReplays = _replaysIds;
        _countNewReplays = 0;
        return;
    }
    const auto isNew = [this](const std::string& id) { return std::ranges::count(_lastShowedReplays, id) == 0; };
    const auto count = static_cast<int>(std::ranges::count_if(_replaysIds, isNew));
    // `exchange` stores the new count and yields the old one, so the signal goes out only when the
    // number differs.
    if (std::exchange(_countNewReplays, count) != count)
        countNewReplayesChange.send();
}

void ReplaysTVData::tvScreenClose()
{
    _countNewReplays = 0;
    _lastShowedReplays = _replaysIds;
    countNewReplayesChange.send();
}

ReplayList ReplaysTVData::getRepalysByArenaID(int arenaId) const
{
    const auto found = _replays.find(arenaId);
    return found == _replays.end() ? ReplayList() : found->second;
}

} // namespace mq::game

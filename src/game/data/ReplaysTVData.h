#pragma once

#include "game/data/ShortReplay.h"
#include "platform/core/Signal.h"

#include <map>

namespace mq::game {

/// The top replays of each arena, and how many of them are new since the player last closed the replay TV.
class ReplaysTVData {
public:
    /// Arenas that the answer does not name keep their list.
    void load(const DataProxy& data);
    void tvScreenClose();

    int countNewReplays() const { return _countNewReplays; }
    /// In the reverse of the server's order; empty for an arena without a list.
    ReplayList getRepalysByArenaID(int arenaId) const;

    /// While false, a load takes all its replays as seen.
    bool checkNewReplays = false;
    Signal countNewReplayesChange;

private:
    std::map<int, ReplayList> _replays;
    std::vector<std::string> _replaysIds;
    std::vector<std::string> _lastShowedReplays;
    int _countNewReplays = 0;
};

} // namespace mq::game

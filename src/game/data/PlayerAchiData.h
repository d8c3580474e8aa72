#pragma once

#include "platform/core/Signal.h"
#include "util/DataProxy.h"

namespace mq::game {

struct AchiLibItem;

/// The progress of one achievement.
struct AchiData {
    /// `progress` is "no data" for an achievement that has not been begun.
    void load(const DataProxy& progress, Ref<AchiLibItem> item);

    Ref<AchiLibItem> libItem;
    bool complete = false;
    int count = 0;
    /// The rewards already claimed.
    int dropped = 0;
    /// The highest level reached, from 1; 0 for none.
    int level = 0;
    /// The rewards that were waiting when this was loaded.
    int dropvsAvailableCount = 0;
};

/// All achievements, and the number of rewards that wait to be claimed.
class PlayerAchiData : public Object {
public:
    /// Takes the list of (action, progress) pairs, or a record that holds it under "achievement.storage".
    void load(const DataProxy& source);
    /// Takes up the progress of the `game` record after a reconnect into the achievements held, which the screens
    /// keep, and tells of each reward that was claimed meanwhile as a claim does.
    void resync(const DataProxy& game);

    void onAchievementAchieved();
    void notifyDropDroppped(int id);

    int getAvailableDropsCount() const { return _availableDropsCount; }
    const std::vector<Ref<AchiData>>& dataList() const { return _dataList; }
    Ref<AchiData> getItem(int id) const;

    Signal onDropCountChanged;
    /// Carries the achievement's id.
    Signal1<int> onDropDroppped;

private:
    void add(const DataProxy& progress, const Ref<AchiLibItem>& item);

    std::vector<Ref<AchiData>> _dataList;
    int _availableDropsCount = 0;
};

} // namespace mq::game

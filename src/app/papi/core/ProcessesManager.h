#pragma once

#include "platform/core/Handler.h"

#include <map>

namespace mq::app {

/// The budget of time that the game may spend waiting for the platform. Time counts while at least one call is active;
/// when it runs out, the active calls are revoked and no new ones may start.
class ProcessesManager final : public Object {
public:
    /// The second handler is given the milliseconds counted so far, whenever the last active call ends under a limit.
    ProcessesManager(Handler<> onAutoDisable, Handler<int> onActiveTimeLimitProgress);

    bool enabled() const { return _enabled; }
    /// Without a limit.
    void enable() { _enabled = true; }
    void disable();

    /// Ids are never reused, so removing one that has gone is harmless.
    int addActiveItem(const Handler<>& revoke);
    void removeActiveItem(int id);

    /// A whole new budget, in milliseconds; 0 disables.
    void setActiveTimeLimit(int limit);
    void clearActiveTimeLimit();

private:
    void tryStartTimer();
    void stopTimer();
    void autoDisable();

    Handler<> _onAutoDisable;
    Handler<int> _onActiveTimeLimitProgress;
    bool _enabled = true;
    /// 0 is no limit.
    int _activeTimeLimit = 0;
    int _activeTimePassed = 0;
    std::int64_t _lastActivationStamp = 0;
    std::map<int, Handler<>> _activeItems;
    int _itemIDCounter = 0;
};

} // namespace mq::app

/*
 * Counts the time during which at least one item is active, and switches everything off when the
 * limit is used up. The first item starts a delayed call for the time left; removing the last one
 * stops it and books the elapsed time, so idle gaps cost nothing.
 */
#include "app/papi/core/ProcessesManager.h"

#include "platform/runtime/Runtime.h"
#include "util/calls/IDelayedCallManager.h"

namespace mq::app {

ProcessesManager::ProcessesManager(Handler<> onAutoDisable, Handler<int> onActiveTimeLimitProgress)
    : _onAutoDisable(std::move(onAutoDisable)), _onActiveTimeLimitProgress(std::move(onActiveTimeLimitProgress))
{
}

void ProcessesManager::disable()
{
    if (!_enabled)
        return;
    _enabled = false;
    clearActiveTimeLimit();
    // The map is emptied first, so a revoke handler that removes its own id finds nothing and
    // cannot disturb the loop.
    for (const auto& [id, revoke] : std::exchange(_activeItems, {}))
        revoke();
}

int ProcessesManager::addActiveItem(const Handler<>& revoke)
{
    _activeItems.emplace(++_itemIDCounter, revoke);
    if (_activeItems.size() == 1)
        tryStartTimer();
    return _itemIDCounter;
}

void ProcessesManager::removeActiveItem(int id)
{
    if (_activeItems.erase(id) == 0 || !_activeItems.empty() || !_enabled || _activeTimeLimit <= 0)
        return;
    _activeTimePassed += static_cast<int>(runtime::getTimer() - _lastActivationStamp);
    stopTimer();
    _onActiveTimeLimitProgress(_activeTimePassed);
}

void ProcessesManager::setActiveTimeLimit(int limit)
{
    if (limit == 0) {
        disable();
    } else if (_enabled) {
        stopTimer();
        _activeTimeLimit = limit;
        _activeTimePassed = 0;
        tryStartTimer();
    }
}

void ProcessesManager::clearActiveTimeLimit()
{
    _activeTimeLimit = 0;
    stopTimer();
}

void ProcessesManager::tryStartTimer()
{
    if (!_enabled || _activeItems.empty() || _activeTimeLimit == 0)
        return;
    _lastActivationStamp = runtime::getTimer();
    // With a limit of 5000 and 3200 already used, 1800 ms are left, passed on as 1.8.
    const int timeLeft = std::max(1, _activeTimeLimit - _activeTimePassed);
    delayedCalls().create(timeLeft * 0.001, {this, &ProcessesManager::autoDisable});
}

void ProcessesManager::stopTimer()
{
    delayedCalls().killAllOf({this, &ProcessesManager::autoDisable});
}

void ProcessesManager::autoDisable()
{
    // The handler runs while the items are still active; disable revokes them afterwards.
    _onAutoDisable();
    disable();
}

} // namespace mq::app

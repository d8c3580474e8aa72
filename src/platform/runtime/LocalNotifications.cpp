/*
 * Keeps reminders in two maps under the same id: the notification itself and the timer that will
 * deliver it. Scheduling fills both, and cancelling, opening or delivering in the foreground
 * empties them before any listener is told.
 */
#include "platform/runtime/LocalNotifications.h"

#include "platform/runtime/Stage.h"

#include <algorithm>

namespace mq::runtime {

LocalNotifications& LocalNotifications::instance()
{
    static const auto notifications = create<LocalNotifications>();
    return *notifications;
}

void LocalNotifications::schedule(const LocalNotification& notification)
{
    // An overdue reminder that its receiver schedules again must not come back in every frame.
    constexpr double SHORTEST_DELAY = 1;

    const int id = notification.id;
    cancel(id);
    _pending[id] = notification;
    // A delay of 0 becomes 1 second, hence 1000 ms.
    _timers[id] = setTimeout(std::max(SHORTEST_DELAY, notification.delay) * 1000, {this, [this, id] { deliver(id); }});
}

void LocalNotifications::cancel(int id)
{
    if (const auto timer = _timers.extract(id))
        runtime::cancel(timer.mapped());
    _pending.erase(id);
}

void LocalNotifications::cancelAll()
{
    while (!_pending.empty())
        cancel(_pending.begin()->first);
}

void LocalNotifications::open(int id)
{
    // Copied because cancel() erases the entry; listeners may then schedule the same id again. An
    // unknown id makes at() throw.
    const LocalNotification notification = _pending.at(id);
    cancel(id);
    onOpened.send(notification);
}

void LocalNotifications::deliver(int id)
{
    // In the background the entry stays pending with its timer spent, until open() or a cancel.
    if (!Stage::instance().isActive())
        return;
    const LocalNotification notification = _pending.at(id);
    cancel(id);
    onReceived.send(notification);
}

Signal1<Network>& onReachabilityChanged()
{
    static Signal1<Network> signal;
    return signal;
}

} // namespace mq::runtime

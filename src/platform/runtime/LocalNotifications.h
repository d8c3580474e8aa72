#pragma once

#include "platform/core/Signal.h"
#include "platform/runtime/Runtime.h"

#include <map>
#include <string>

namespace mq::runtime {

struct LocalNotification {
    int id = 0;
    /// Seconds from the moment of scheduling.
    double delay = 0;
    std::string title;
    std::string message;
    std::string icon;
};

/// Stands in for the device's reminders. They live in this process only and are not shown on the desktop.
class LocalNotifications : public Object {
public:
    static LocalNotifications& instance();

    /// One came due while the game was in the foreground.
    Signal1<const LocalNotification&> onReceived;
    /// The player came to the game through one.
    Signal1<const LocalNotification&> onOpened;

    /// Takes the place of one with the same id.
    void schedule(const LocalNotification& notification);
    void cancel(int id);
    void cancelAll();

    /// By id: those that are not due yet, and those that came due in the background.
    const std::map<int, LocalNotification>& pending() const { return _pending; }
    /// What a tap on a pending one does.
    void open(int id);

private:
    void deliver(int id);

    std::map<int, LocalNotification> _pending;
    std::map<int, TimerId> _timers;
};

enum class Network { None, Mobile, WiFi, Other };

/// Where a device reports a change of its network. A desktop reports none.
Signal1<Network>& onReachabilityChanged();

} // namespace mq::runtime

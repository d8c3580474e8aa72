#pragma once

#include "platform/core/Handler.h"

namespace mq::game {

/// Keeps the device's reminders in step with the player's timers.
class IPAPINotificationManager {
public:
    virtual ~IPAPINotificationManager() = default;

    /// Once the player has been loaded.
    virtual void start(const Handler<>& onDone) = 0;
};

} // namespace mq::game

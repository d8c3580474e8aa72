#pragma once

#include "platform/core/Handler.h"

#include <cstdint>

namespace mq {

/// Identifies a delayed call. Handles are never reused, and 0 is none.
using DelayedCallHandle = std::uint64_t;

/// Makes calls later. A call whose owner has died by then is dropped.
class IDelayedCallManager {
public:
    virtual ~IDelayedCallManager() = default;

    virtual DelayedCallHandle create(double delaySeconds, const Handler<>& callback) = 0;
    /// Calls in the next frame, never in this one.
    virtual DelayedCallHandle createFrameSkip(const Handler<>& callback) = 0;
    /// Harmless for a call that has already been made.
    virtual void kill(DelayedCallHandle handle) = 0;
    /// Cancels every pending call of that handler, whoever asked for it.
    virtual void killAllOf(const Handler<>& callback) = 0;
};

/// `AppSYS::delayedCallManager`, which is set to a DelayedCall here when start-up has not got that far.
IDelayedCallManager& delayedCalls();

} // namespace mq

#pragma once

#include "util/calls/IDelayedCallManager.h"

namespace mq {

/// Delayed calls on the runtime's timers.
class DelayedCall final : public IDelayedCallManager {
public:
    DelayedCallHandle create(double delaySeconds, const Handler<>& callback) override;
    DelayedCallHandle createFrameSkip(const Handler<>& callback) override;
    void kill(DelayedCallHandle handle) override;
    void killAllOf(const Handler<>& callback) override;
};

} // namespace mq

#pragma once

#include "platform/core/Handler.h"

namespace mq {

/// A piece of work that reports its end through a callback: one step, or a chain of them. It is executed once and
/// cannot fail; it ends, is killed, or waits for good. While it runs it keeps itself alive.
class IAsyncProcess {
public:
    virtual ~IAsyncProcess() = default;

    /// Starts the work. Functions and callbacks run within the frame budget of AsyncCallManager, unless `syncMode`
    /// (for this process) or `syncChildren` (for its steps) has them run at once.
    /// True when the process has ended already and no call of the callback is still to come.
    virtual bool execute(const Handler<>& callback = {}, bool dontCallIfDoneAtOnce = false, bool syncMode = false,
                         bool syncChildren = false) = 0;
    /// Stops the work; the callback is never called.
    virtual void kill() = 0;
    /// From 0 to 1.
    virtual double getProgress() const = 0;
};

} // namespace mq

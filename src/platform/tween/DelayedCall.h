#pragma once

#include "platform/core/Handler.h"

#include <cstdint>

namespace mq::tween {

/// The handle of a pending call. Dropping the handle does not cancel the call; an empty or spent one is harmless.
class DelayedCall {
public:
    DelayedCall() = default;
    explicit DelayedCall(std::uint64_t timerId) : _timerId(timerId) {}

    bool isPending() const;
    void kill();

private:
    std::uint64_t _timerId = 0;
};

DelayedCall delayedCall(double seconds, const Handler<>& handler);
/// 1 is the next frame. Calls due in one frame are made first in, first out.
DelayedCall delayedCallInFrames(int frames, const Handler<>& handler);
void killDelayedCallsTo(const Handler<>& handler);

} // namespace mq::tween

/*
 * Hands delayed calls to the runtime's timers and frame counter; the handle holds nothing but the
 * timer's id.
 */
#include "platform/tween/DelayedCall.h"

#include "platform/runtime/Runtime.h"

namespace mq::tween {

bool DelayedCall::isPending() const
{
    return runtime::isPending(_timerId);
}

void DelayedCall::kill()
{
    runtime::cancel(_timerId);
}

DelayedCall delayedCall(double seconds, const Handler<>& handler)
{
    // Seconds become the milliseconds that the runtime counts in: 0.25 becomes 250.
    return DelayedCall(runtime::setTimeout(seconds * 1000, handler));
}

DelayedCall delayedCallInFrames(int frames, const Handler<>& handler)
{
    return DelayedCall(runtime::callAfterFrames(frames, handler));
}

void killDelayedCallsTo(const Handler<>& handler)
{
    runtime::cancelAllOf(handler);
}

} // namespace mq::tween

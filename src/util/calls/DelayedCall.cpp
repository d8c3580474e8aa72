#include "util/calls/DelayedCall.h"

#include "app/AppSYS.h"
#include "platform/runtime/Runtime.h"

namespace mq {

IDelayedCallManager& delayedCalls()
{
    if (!AppSYS::delayedCallManager)
        AppSYS::delayedCallManager = create<DelayedCall>();
    return *AppSYS::delayedCallManager;
}

DelayedCallHandle DelayedCall::create(double delaySeconds, const Handler<>& callback)
{
    return runtime::setTimeout(delaySeconds * 1000, callback);
}

DelayedCallHandle DelayedCall::createFrameSkip(const Handler<>& callback)
{
    return runtime::callAfterFrames(1, callback);
}

void DelayedCall::kill(DelayedCallHandle handle)
{
    runtime::cancel(handle);
}

void DelayedCall::killAllOf(const Handler<>& callback)
{
    runtime::cancelAllOf(callback);
}

} // namespace mq

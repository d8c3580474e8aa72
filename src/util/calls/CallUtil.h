#pragma once

#include "util/calls/IDelayedCallManager.h"

namespace mq::CallUtil {

/// Calls a handler one frame later with copies of the arguments. The call cannot be cancelled.
template <class... Args> void applyOnNextFrame(const Handler<Args...>& func, std::decay_t<Args>... args)
{
    if (func)
        delayedCalls().createFrameSkip(unowned([func, args...] { func(args...); }));
}

inline void applyOnNextFrame(const Handler<>& func)
{
    applyOnNextFrame<>(func);
}

} // namespace mq::CallUtil

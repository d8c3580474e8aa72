#pragma once

#include "platform/core/Handler.h"
#include "util/ShowingScope.h"

namespace mq::game {

struct EnterFrameEvent {
    /// Milliseconds since the previous pass. It has no upper bound: a stall is reported whole.
    int timePassed = 0;

    double seconds() const { return timePassed / 1000.0; }
};

/// The game's frame ticker: every registered callback runs once a frame.
///
/// Callbacks may add and remove callbacks. One that is added during a pass first runs in the next; a removal moves
/// the last callback into the gap, so the order is that of registration only until then.
class EnterFramer {
public:
    using Callback = Handler<const EnterFrameEvent&>;

    /// Does nothing for a callback that is already registered.
    static void addEnterFrameUpdate(const Callback& callback);
    /// For the rest of the showing: the callback is removed when it ends.
    static void addEnterFrameUpdate(ShowingScope& showing, const Callback& callback);
    static void removeEnterFrameUpdate(const Callback& callback);
    /// Stops the passes until the list has been emptied and filled again.
    static void pause();
};

} // namespace mq::game

#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Handler.h"

namespace mq::gpu {
class DisplayObject;
class TouchEvent;
} // namespace mq::gpu

namespace mq {
class ShowingScope;
}

namespace mq::game {

/// Recognises a quick horizontal swipe on a display object; the tab screens watch the stage with one.
class SwapController final : public Object {
public:
    /// Turns every detector off. It is no count: the last writer decides.
    static inline bool globalBlock = false;

    static constexpr double minDistance = 30;
    /// Milliseconds.
    static constexpr int maxSwapTtime = 250;

    /// One of the handlers may be empty.
    SwapController(const Ref<gpu::DisplayObject>& target, Handler<> onLeft, Handler<> onRight);

    /// Until the showing ends.
    void activate(ShowingScope& showing);
    /// Within a showing, for a while: a screen that blocks swipes for a time turns it off and on again.
    void activate();
    void deactivate();

private:
    void onTouch(gpu::TouchEvent& event);

    Weak<gpu::DisplayObject> _target;
    Handler<> _onLeft;
    Handler<> _onRight;
    Point _start;
    std::int64_t _startTime = 0;
    bool _locked = true;
};

} // namespace mq::game

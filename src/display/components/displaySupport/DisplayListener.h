#pragma once

#include "platform/core/Handler.h"
#include "platform/runtime/Input.h"

namespace mq::gpu {
class TouchEvent;
}

namespace mq::vec {
struct MouseEvent;
}

namespace mq::display {

class BaseComponent;

/// What a display support registers on a display in place of a component's handler: it notes the event's details in
/// ShiftKeysState and then calls the handler.
class DisplayListener : public Object {
public:
    explicit DisplayListener(Handler<> handler) : _handler(std::move(handler)) {}
    static Ref<DisplayListener> forClick(const Handler<BaseComponent&>& onClick, BaseComponent& target);

    void notify() const { _handler(); }
    template <class Event> void notifyWithKeysOf(const Event& event) const
    {
        recordKeys(event.modifiers);
        notify();
    }

    void onMouseRelease(const vec::MouseEvent& event) const;
    /// These two ignore the touch events of other phases.
    void onTouchPress(const gpu::TouchEvent& event) const;
    void onTouchRelease(const gpu::TouchEvent& event) const;

private:
    static void recordKeys(runtime::Modifiers modifiers);

    Handler<> _handler;
};

} // namespace mq::display

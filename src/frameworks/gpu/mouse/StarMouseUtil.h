#pragma once

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Touch.h"

namespace mq {
class ShowingScope;
}

namespace mq::display {

/// A mouse-like event. It bubbles; its target is the object that was being watched for it.
class StarMouseEvent : public gpu::Event {
public:
    explicit StarMouseEvent(const gpu::TouchEvent& cause) : touchEvent(&cause), modifiers(cause.modifiers) {}
    explicit StarMouseEvent(const runtime::MouseEvent& cause) : mouseEvent(&cause), modifiers(cause.modifiers) {}

    /// What caused it: the stage's mouse-up for a native click, a touch event for all others.
    const gpu::TouchEvent* const touchEvent = nullptr;
    const runtime::MouseEvent* const mouseEvent = nullptr;
    const runtime::Modifiers modifiers;
};

/// Gives objects of the GPU display list, which know only touches, clicks and other mouse-like events.
///
/// A click on a child reaches a click handler of its ancestor twice, bubbled and as the ancestor's own; roll-out is
/// sent for every touch event that qualifies, not once an exit. Screens are written against both.
class StarMouseUtil {
public:
    using Type = gpu::EventType<StarMouseEvent>;
    using Listener = Type::Listener;
    using Target = const Ref<gpu::DisplayObject>&;

    static constexpr Type CLICK{{"click"}};
    /// A click sent from within the stage's mouse-up.
    static constexpr Type NATIVE_CLICK{{"nativeClick"}};
    static constexpr Type ROLL_OVER{{"rollOver"}};
    static constexpr Type ROLL_OUT{{"rollOut"}};
    static constexpr Type MOUSE_DOWN{{"mouseDown"}};
    static constexpr Type MOUSE_UP{{"mouseUp"}};

    /// Throws for a type other than the six.
    static void addEventListener(Target target, const Type& type, const Listener& handler);
    static void removeEventListener(Target target, const Type& type, const Listener& handler);
    /// For the rest of the showing: the handler leaves the target when it ends.
    static void addEventListener(ShowingScope& showing, Target target, const Type& type, const Listener& handler);

    static void addClickEventListener(Target target, const Listener& handler, bool native = false);
    static void addClickEventListener(ShowingScope& showing, Target target, const Listener& handler,
                                      bool native = false);
    /// `native` must be what it was when the handler was added.
    static void removeClickEventListener(Target target, const Listener& handler, bool native = false);
    static void addRollOverEventListener(Target target, const Listener& handler);
    static void removeRollOverEventListener(Target target, const Listener& handler);
    static void addRollOutEventListener(Target target, const Listener& handler);
    static void removeRollOutEventListener(Target target, const Listener& handler);
    static void addMouseDownEventListener(Target target, const Listener& handler);
    static void removeMouseDownEventListener(Target target, const Listener& handler);
    static void addMouseUpEventListener(Target target, const Listener& handler);
    static void removeMouseUpEventListener(Target target, const Listener& handler);
};

} // namespace mq::display

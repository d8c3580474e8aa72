/*
 * Stores the modifier keys of a click, press or release in the static ShiftKeysState, and for a
 * release also whether it ended over the display, before calling the wrapped handler, which can
 * therefore read the details of its own event.
 */
#include "display/components/displaySupport/DisplayListener.h"

#include "display/components/BaseComponent.h"
#include "display/components/ShiftKeysState.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Touch.h"
#include "platform/vector/Events.h"

namespace mq::display {

Ref<DisplayListener> DisplayListener::forClick(const Handler<BaseComponent&>& onClick, BaseComponent& target)
{
    // The lambda copies onClick but holds target by reference, so target must be alive whenever a
    // click is delivered.
    return create<DisplayListener>(Handler<>(&target, [onClick, &target] { onClick(target); }));
}

void DisplayListener::recordKeys(runtime::Modifiers modifiers)
{
    ShiftKeysState::shiftPressed = modifiers.shift;
    ShiftKeysState::ctrlPressed = modifiers.ctrl;
}

void DisplayListener::onMouseRelease(const vec::MouseEvent& event) const
{
    // Of the two release types that the vector list registers, Up gives true and ReleaseOutside
    // gives false.
    ShiftKeysState::isInBounds = event.type == vec::Mouse::Up;
    notifyWithKeysOf(event);
}

void DisplayListener::onTouchPress(const gpu::TouchEvent& event) const
{
    if (event.getTouch(event.currentTarget, gpu::TouchPhase::Began))
        notifyWithKeysOf(event);
}

void DisplayListener::onTouchRelease(const gpu::TouchEvent& event) const
{
    const gpu::Touch* touch = event.getTouch(event.currentTarget, gpu::TouchPhase::Ended);
    if (!touch)
        return;
    // The touch point is taken in the target's own coordinates, and a hit test that finds nothing
    // there means a release outside.
    ShiftKeysState::isInBounds = event.currentTarget->hitTest(touch->getLocation(event.currentTarget)) != nullptr;
    notifyWithKeysOf(event);
}

} // namespace mq::display

/*
 * Turns mouse events into phases of a single touch and dispatches them to the display objects
 * concerned. handle() picks the phase and the chain: a fresh hit test while hovering or at a
 * press, the recorded chain while pressed. advance() stores the new touch, then tells the objects
 * that were left, then those now touched.
 */
#include "platform/gpu/TouchProcessor.h"

#include <algorithm>

namespace mq::gpu {

using Mouse = runtime::MouseEvent::Type;

void TouchProcessor::handle(const runtime::MouseEvent& event)
{
    switch (event.type) {
    case Mouse::Move:
        if (!isPressed())
            advance(TouchPhase::Hover, chainAt(event.position), event);
        else if (event.position != _touch.position)
            advance(TouchPhase::Moved, _touch.chain, event);
        break;
    case Mouse::Down:
        // A Down during a press first ends that press as cancelled, so that its objects still get
        // their Ended.
        if (isPressed())
            cancel();
        advance(TouchPhase::Began, chainAt(event.position), event);
        break;
    case Mouse::Up:
        if (isPressed())
            advance(TouchPhase::Ended, _touch.chain, event);
        break;
    case Mouse::Leave:
        cancel();
        break;
    }
}

void TouchProcessor::cancel()
{
    const runtime::MouseEvent event{Mouse::Leave, _touch.position};
    if (isPressed())
        advance(TouchPhase::Ended, _touch.chain, event);
    // The empty chain puts every object of the last one among those left.
    advance(TouchPhase::Hover, {}, event);
}

bool TouchProcessor::isOverHandCursor() const
{
    return std::any_of(_touch.chain.begin(), _touch.chain.end(),
                       [](const Ref<DisplayObject>& object) { return object->useHandCursor(); });
}

std::vector<Ref<DisplayObject>> TouchProcessor::chainAt(Point position) const
{
    DisplayObject* target = _stage->hitTest(position);
    return target ? target->ancestry() : std::vector<Ref<DisplayObject>>();
}

void TouchProcessor::advance(TouchPhase phase, std::vector<Ref<DisplayObject>> chain, const runtime::MouseEvent& event)
{
    // Listeners may stop the engine, which comes back here; they go on seeing this copy.
    const Touch touch{phase, event.position, event.type == Mouse::Leave, std::move(chain)};
    // The state is replaced before any dispatch, so a listener that comes back here finds the new
    // phase. Going from button, panel, stage to panel, stage leaves only the button.
    std::vector<Ref<DisplayObject>> left = std::exchange(_touch, touch).chain;
    std::erase_if(left, [&](const Ref<DisplayObject>& object) { return touch.isTouching(object.get()); });

    TouchEvent leaving(touch, event.modifiers);
    DisplayObject::dispatchAlong(left, TOUCH, leaving);
    TouchEvent touching(touch, event.modifiers);
    DisplayObject::dispatchAlong(touch.chain, TOUCH, touching);
}

} // namespace mq::gpu

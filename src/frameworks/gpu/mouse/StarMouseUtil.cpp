/*
 * Manages the controllers that give a display object its mouse-like events. Each target carries a
 * record in its input state, with one controller for each type that has listeners. Adding a
 * listener creates record and controller on demand; removing the last one takes both away again.
 * The named functions only choose a type and forward to the general pair, and the showing variants
 * also schedule the removal.
 */
#include "frameworks/gpu/mouse/StarMouseUtil.h"

#include "frameworks/gpu/mouse/Controllers.h"
#include "platform/core/Error.h"
#include "util/ShowingScope.h"

#include <fmt/format.h>

#include <map>

namespace mq::display {

namespace {

/// Kept in the target, so that the controllers end with it.
struct ControllerRecord : Object {
    // Keyed by the address of the type constant, not by its name, so a copy of a constant is not
    // recognised.
    std::map<const StarMouseUtil::Type*, Ref<mouse::BaseController>> controllers;
};

// Compares addresses for the same reason; every type accepted here needs its own controller class.
Ref<mouse::BaseController> createController(const StarMouseUtil::Type& type, StarMouseUtil::Target target)
{
    if (&type == &StarMouseUtil::CLICK)
        return create<mouse::ClickController>(target);
    if (&type == &StarMouseUtil::NATIVE_CLICK)
        return create<mouse::NativeClickController>(target);
    if (&type == &StarMouseUtil::ROLL_OVER)
        return create<mouse::RollOverController>(target);
    if (&type == &StarMouseUtil::ROLL_OUT)
        return create<mouse::RollOutController>(target);
    if (&type == &StarMouseUtil::MOUSE_DOWN)
        return create<mouse::MouseDownController>(target);
    if (&type == &StarMouseUtil::MOUSE_UP)
        return create<mouse::MouseUpController>(target);
    throw Error(fmt::format("unknown type '{}'", type.name));
}

} // namespace

void StarMouseUtil::addEventListener(Target target, const Type& type, const Listener& handler)
{
    Ref<ControllerRecord> record = target->inputState().as<ControllerRecord>();
    if (!record)
        record = create<ControllerRecord>();
    if (!record->controllers.contains(&type))
        record->controllers.emplace(&type, createController(type, target));
    // Attached only after the controller exists: if createController throws for an unknown type, a
    // target without a record stays without one.
    target->inputState() = record;
    record->controllers.at(&type)->addListener(handler);
}

// Tolerates a null target, a target without a record and a type never added, and does nothing for
// them.
void StarMouseUtil::removeEventListener(Target target, const Type& type, const Listener& handler)
{
    const Ref<ControllerRecord> record = target ? target->inputState().as<ControllerRecord>() : nullptr;
    if (!record || !record->controllers.contains(&type))
        return;
    // An own reference keeps the controller alive beyond its removal from the map.
    const Ref<mouse::BaseController> controller = record->controllers.at(&type);
    controller->removeListener(handler);
    // Other handlers of this type still need the controller's events.
    if (controller->hasListeners())
        return;

    // Unhooks the controller from the target's touches before the map lets go of it.
    controller->cleanup();
    record->controllers.erase(&type);
    // With two types in use, removing the last CLICK handler leaves the record for the other; it
    // goes when that one is removed too.
    if (record->controllers.empty())
        target->inputState().reset();
}

void StarMouseUtil::addClickEventListener(Target target, const Listener& handler, bool native)
{
    addEventListener(target, native ? NATIVE_CLICK : CLICK, handler);
}

void StarMouseUtil::addEventListener(ShowingScope& showing, Target target, const Type& type, const Listener& handler)
{
    addEventListener(target, type, handler);
    // Holds the target weakly, so the showing does not prolong its life, and skips the removal if
    // it is gone. The type is captured by reference and must still exist at closing, which holds
    // for the static constants.
    showing.atClose(unowned([target = Weak(target), &type, handler] {
        if (const Ref<gpu::DisplayObject> alive = target.lock())
            removeEventListener(alive, type, handler);
    }));
}

void StarMouseUtil::addClickEventListener(ShowingScope& showing, Target target, const Listener& handler, bool native)
{
    addEventListener(showing, target, native ? NATIVE_CLICK : CLICK, handler);
}

// The flag selects the controller to search. A handler added with true sits under NATIVE_CLICK, so
// removing it with the default false looks under CLICK and leaves it in place.
void StarMouseUtil::removeClickEventListener(Target target, const Listener& handler, bool native)
{
    removeEventListener(target, native ? NATIVE_CLICK : CLICK, handler);
}

// The handler runs once for each change to hovering, not for every hover event.
void StarMouseUtil::addRollOverEventListener(Target target, const Listener& handler)
{
    addEventListener(target, ROLL_OVER, handler);
}

void StarMouseUtil::removeRollOverEventListener(Target target, const Listener& handler)
{
    removeEventListener(target, ROLL_OVER, handler);
}

void StarMouseUtil::addRollOutEventListener(Target target, const Listener& handler)
{
    addEventListener(target, ROLL_OUT, handler);
}

void StarMouseUtil::removeRollOutEventListener(Target target, const Listener& handler)
{
    removeEventListener(target, ROLL_OUT, handler);
}

// The handler runs when a touch begins on the target, before it is known whether a click will
// follow.
void StarMouseUtil::addMouseDownEventListener(Target target, const Listener& handler)
{
    addEventListener(target, MOUSE_DOWN, handler);
}

void StarMouseUtil::removeMouseDownEventListener(Target target, const Listener& handler)
{
    removeEventListener(target, MOUSE_DOWN, handler);
}

void StarMouseUtil::addMouseUpEventListener(Target target, const Listener& handler)
{
    addEventListener(target, MOUSE_UP, handler);
}

void StarMouseUtil::removeMouseUpEventListener(Target target, const Listener& handler)
{
    removeEventListener(target, MOUSE_UP, handler);
}

} // namespace mq::display

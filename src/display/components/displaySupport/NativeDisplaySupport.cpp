/*
 * Carries out component operations on the vector list by casting the untyped display and
 * forwarding to it. All pointer input goes through two helpers: listen registers one
 * DisplayListener for one or more mouse event types, and stopListening takes it off again. An add
 * method wraps the component's handler in a new listener and returns it as the handle. The caller
 * keeps that handle and passes it to the matching remove method, which must name the same event
 * types, as nothing else records them.
 */
#include "display/components/displaySupport/NativeDisplaySupport.h"

#include "display/components/displaySupport/DisplayListener.h"
#include "display/components/nat/HBox.h"
#include "platform/vector/Stage.h"

namespace mq::display {

namespace {

using vec::Mouse;

// Enough for position, visibility, alpha and parentage. Mouse input and the hand cursor need
// narrower types and do their own casts.
Ref<vec::DisplayObject> asVector(const Ref<Object>& display)
{
    return display.as<vec::DisplayObject>();
}

// Method is a template parameter because the callbacks differ in shape: notify takes no argument,
// while the others take the mouse event. The display must be a vec::InteractiveObject, which is
// more than testDisplayIsValid checks.
template <class Method>
ListenerHandle listen(const Ref<Object>& display, std::initializer_list<Mouse> types, ListenerHandle handle,
                      Method method)
{
    // The same listener object goes on each type, so a single handle covers them all.
    for (Mouse type : types)
        display.as<vec::InteractiveObject>()->onMouse(type).addHandler({handle, method});
    return handle;
}

// Needs no method, unlike the GPU list's removal, because handlers are found by the listener they
// belong to. Since each add method creates its own listener, other registrations on the same
// display stay in place.
ListenerHandle stopListening(const Ref<Object>& display, std::initializer_list<Mouse> types,
                             const ListenerHandle& handle)
{
    // With an empty handle even the cast is skipped, so removing something that was never added
    // does nothing.
    if (handle) {
        for (Mouse type : types)
            display.as<vec::InteractiveObject>()->onMouse(type).removeHandlersOf(handle.get());
    }
    return nullptr;
}

} // namespace

// Created on the first call and shared from then on; the class has no fields, so its users cannot
// affect one another through it.
IDisplaySupport& NativeDisplaySupport::instance()
{
    static NativeDisplaySupport support;
    return support;
}

const char* NativeDisplaySupport::name() const
{
    return "native";
}

bool NativeDisplaySupport::testDisplayIsValid(const Ref<Object>& display) const
{
    return display.is<vec::DisplayObject>();
}

bool NativeDisplaySupport::testDisplayContainerIsValid(const Ref<Object>& display) const
{
    return display.is<vec::DisplayObjectContainer>();
}

void NativeDisplaySupport::addDisplayToParent(const Ref<Object>& display, const Ref<Object>& parent, int index) const
{
    const auto container = parent.as<vec::DisplayObjectContainer>();
    // The count is read before the child goes in: with two children, -1 becomes index 2, just past
    // the last one, while 0 stays 0 and puts the child at the bottom.
    container->addChildAt(asVector(display), index == -1 ? container->numChildren() : index);
}

void NativeDisplaySupport::removeDisplayFromParent(const Ref<Object>& display) const
{
    asVector(display)->removeFromParent();
}

void NativeDisplaySupport::setDisplayXY(const Ref<Object>& display, int x, int y) const
{
    asVector(display)->setX(x);
    asVector(display)->setY(y);
}

// The last parameter is left unnamed because it has no effect here: both values lead to the same
// Click registration, and removal ignores it too.
ListenerHandle NativeDisplaySupport::addClickListenerToDisplay(const Ref<Object>& display,
                                                               const Handler<BaseComponent&>& onClick,
                                                               BaseComponent& target, bool) const
{
    return listen(display, {Mouse::Click}, DisplayListener::forClick(onClick, target),
                  &DisplayListener::notifyWithKeysOf<vec::MouseEvent>);
}

ListenerHandle NativeDisplaySupport::removeClickListenerFromDisplay(const Ref<Object>& display,
                                                                    const ListenerHandle& handle, bool) const
{
    return stopListening(display, {Mouse::Click}, handle);
}

ListenerHandle NativeDisplaySupport::addRollOverListenerToDisplay(const Ref<Object>& display,
                                                                  const Handler<>& onRollOver) const
{
    // The plain notify leaves ShiftKeysState alone, so a roll-over handler sees the keys of an
    // earlier click, press or release.
    return listen(display, {Mouse::RollOver}, create<DisplayListener>(onRollOver), &DisplayListener::notify);
}

ListenerHandle NativeDisplaySupport::removeRollOverListenerFromDisplay(const Ref<Object>& display,
                                                                       const ListenerHandle& handle) const
{
    return stopListening(display, {Mouse::RollOver}, handle);
}

ListenerHandle NativeDisplaySupport::addRollOutListenerToDisplay(const Ref<Object>& display,
                                                                 const Handler<>& onRollOut) const
{
    return listen(display, {Mouse::RollOut}, create<DisplayListener>(onRollOut), &DisplayListener::notify);
}

ListenerHandle NativeDisplaySupport::removeRollOutListenerFromDisplay(const Ref<Object>& display,
                                                                      const ListenerHandle& handle) const
{
    return stopListening(display, {Mouse::RollOut}, handle);
}

ListenerHandle NativeDisplaySupport::addPressListenerToDisplay(const Ref<Object>& display,
                                                               const Handler<>& onPress) const
{
    // Takes the event along, so that Shift and Ctrl are noted before onPress runs.
    return listen(display, {Mouse::Down}, create<DisplayListener>(onPress),
                  &DisplayListener::notifyWithKeysOf<vec::MouseEvent>);
}

ListenerHandle NativeDisplaySupport::removePressListenerFromDisplay(const Ref<Object>& display,
                                                                    const ListenerHandle& handle) const
{
    return stopListening(display, {Mouse::Down}, handle);
}

ListenerHandle NativeDisplaySupport::addUnpressListenerToDisplay(const Ref<Object>& display,
                                                                 const Handler<>& onUnpress) const
{
    // A release is reported by one of two event types, depending on where the button comes up.
    // Both lead to onMouseRelease, which turns the type into ShiftKeysState::isInBounds before it
    // calls the handler.
    return listen(display, {Mouse::Up, Mouse::ReleaseOutside}, create<DisplayListener>(onUnpress),
                  &DisplayListener::onMouseRelease);
}

ListenerHandle NativeDisplaySupport::removeUnpressListenerFromDisplay(const Ref<Object>& display,
                                                                      const ListenerHandle& handle) const
{
    // Must list the same two types as the add method; with one left out, the listener would stay
    // registered for it.
    return stopListening(display, {Mouse::Up, Mouse::ReleaseOutside}, handle);
}

bool NativeDisplaySupport::testDisplayIsHovered(const Ref<Object>& display) const
{
    const Ref<vec::DisplayObject> object = asVector(display);
    // The stage is tested first because the pointer position is read from it; a display that is
    // not on a stage counts as not hovered. The test uses the bounds, so a pointer over an empty
    // corner of a round shape still counts.
    return object->stage() && object->getBounds(nullptr).contains(object->stage()->pointerPosition());
}

void NativeDisplaySupport::switchDisplayHandMouseCursor(const Ref<Object>& display, bool on) const
{
    // Button mode belongs to vec::Sprite, so this call needs a sprite and not just any valid
    // display.
    display.as<vec::Sprite>()->setButtonMode(on);
}

void NativeDisplaySupport::disposeDisplay(const Ref<Object>& display) const
{
    // Disposal on this list means no more than leaving the parent.
    removeDisplayFromParent(display);
}

Point NativeDisplaySupport::getDisplayLocalToGlobal(const Ref<Object>& display, Point point) const
{
    return asVector(display)->localToGlobal(point);
}

Point NativeDisplaySupport::getDisplayGlobalToLocal(const Ref<Object>& display, Point point) const
{
    return asVector(display)->globalToLocal(point);
}

Ref<Object> NativeDisplaySupport::createDisplayContainer() const
{
    const auto sprite = create<vec::Sprite>();
    // Switches the mouse off for the new container itself, a step that the GPU list's version does
    // not have.
    sprite->setMouseEnabled(false);
    return sprite;
}

bool NativeDisplaySupport::getDisplayVisible(const Ref<Object>& display) const
{
    return asVector(display)->visible();
}

void NativeDisplaySupport::setDisplayVisible(const Ref<Object>& display, bool visible) const
{
    asVector(display)->setVisible(visible);
}

double NativeDisplaySupport::getDisplayAlpha(const Ref<Object>& display) const
{
    return asVector(display)->alpha();
}

void NativeDisplaySupport::setDisplayAlpha(const Ref<Object>& display, double alpha) const
{
    asVector(display)->setAlpha(alpha);
}

Ref<BaseHBox> NativeDisplaySupport::createHBox(int spacing, Align vAlign) const
{
    // The qualifier matters: the HBox that sits directly in mq::display is the GPU row.
    return create<nat::HBox>(spacing, vAlign);
}

} // namespace mq::display

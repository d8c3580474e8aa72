/*
 * Carries out component operations on the GPU list by casting the untyped display and forwarding
 * to it. Pointer input takes two routes: clicks and rolls are registered through StarMouseUtil,
 * while presses and releases listen to the display's own touch events. In both cases a new
 * DisplayListener stands between the event and the component's handler. The caller stores the
 * returned handle and must pass it back to the matching remove method, which rebuilds the same
 * handle and method pair to name the registration.
 */
#include "display/components/displaySupport/GpuDisplaySupport.h"

#include "display/components/displaySupport/DisplayListener.h"
#include "display/components/gpu/HBox.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"

namespace mq::display {

namespace {

// The forwarding methods rely on this cast, so the display must be one that testDisplayIsValid
// accepts.
Ref<gpu::DisplayObject> asGpu(const Ref<Object>& display)
{
    return display.as<gpu::DisplayObject>();
}

} // namespace

// Created on the first call and shared from then on. HBox passes this same object to its base
// class.
IDisplaySupport& GpuDisplaySupport::instance()
{
    static GpuDisplaySupport support;
    return support;
}

const char* GpuDisplaySupport::name() const
{
    return "gpu";
}

bool GpuDisplaySupport::testDisplayIsValid(const Ref<Object>& display) const
{
    return display.is<gpu::DisplayObject>();
}

bool GpuDisplaySupport::testDisplayContainerIsValid(const Ref<Object>& display) const
{
    return display.is<gpu::DisplayObjectContainer>();
}

void GpuDisplaySupport::addDisplayToParent(const Ref<Object>& display, const Ref<Object>& parent, int index) const
{
    const auto container = parent.as<gpu::DisplayObjectContainer>();
    // The count is read before the child goes in: with three children, -1 becomes index 3, just
    // past the last one. Other values go through unchanged.
    container->addChildAt(asGpu(display), index == -1 ? container->numChildren() : index);
}

void GpuDisplaySupport::removeDisplayFromParent(const Ref<Object>& display) const
{
    asGpu(display)->removeFromParent();
}

void GpuDisplaySupport::setDisplayXY(const Ref<Object>& display, int x, int y) const
{
    asGpu(display)->setX(x);
    asGpu(display)->setY(y);
}

ListenerHandle GpuDisplaySupport::addClickListenerToDisplay(const Ref<Object>& display,
                                                            const Handler<BaseComponent&>& onClick,
                                                            BaseComponent& target, bool nativeEventOnly) const
{
    ListenerHandle handle = DisplayListener::forClick(onClick, target);
    // Clicks arrive as StarMouseEvent, so the template is instantiated for that type; it reads the
    // event's modifiers before it calls the handler.
    StarMouseUtil::addClickEventListener(asGpu(display), {handle, &DisplayListener::notifyWithKeysOf<StarMouseEvent>},
                                         nativeEventOnly);
    return handle;
}

ListenerHandle GpuDisplaySupport::removeClickListenerFromDisplay(const Ref<Object>& display,
                                                                 const ListenerHandle& handle,
                                                                 bool nativeEventOnly) const
{
    // An empty handle means that nothing was registered, so the display is not touched and the
    // call may be repeated. Otherwise the handle, the method and nativeEventOnly must all match
    // those used for adding.
    if (handle)
        StarMouseUtil::removeClickEventListener(
            asGpu(display), {handle, &DisplayListener::notifyWithKeysOf<StarMouseEvent>}, nativeEventOnly);
    return nullptr;
}

ListenerHandle GpuDisplaySupport::addRollOverListenerToDisplay(const Ref<Object>& display,
                                                               const Handler<>& onRollOver) const
{
    ListenerHandle handle = create<DisplayListener>(onRollOver);
    // Uses plain notify, which records no keys: during a roll-over handler ShiftKeysState still
    // shows the last click, press or release. Roll-out does the same.
    StarMouseUtil::addRollOverEventListener(asGpu(display), {handle, &DisplayListener::notify});
    return handle;
}

ListenerHandle GpuDisplaySupport::removeRollOverListenerFromDisplay(const Ref<Object>& display,
                                                                    const ListenerHandle& handle) const
{
    if (handle)
        StarMouseUtil::removeRollOverEventListener(asGpu(display), {handle, &DisplayListener::notify});
    return nullptr;
}

ListenerHandle GpuDisplaySupport::addRollOutListenerToDisplay(const Ref<Object>& display,
                                                              const Handler<>& onRollOut) const
{
    ListenerHandle handle = create<DisplayListener>(onRollOut);
    StarMouseUtil::addRollOutEventListener(asGpu(display), {handle, &DisplayListener::notify});
    return handle;
}

ListenerHandle GpuDisplaySupport::removeRollOutListenerFromDisplay(const Ref<Object>& display,
                                                                   const ListenerHandle& handle) const
{
    if (handle)
        StarMouseUtil::removeRollOutEventListener(asGpu(display), {handle, &DisplayListener::notify});
    return nullptr;
}

ListenerHandle GpuDisplaySupport::addPressListenerToDisplay(const Ref<Object>& display, const Handler<>& onPress) const
{
    ListenerHandle handle = create<DisplayListener>(onPress);
    // TOUCH covers all phases of a touch, so onTouchPress does the filtering and calls the handler
    // only when a touch has begun on this display.
    asGpu(display)->addEventListener(gpu::TOUCH, {handle, &DisplayListener::onTouchPress});
    return handle;
}

ListenerHandle GpuDisplaySupport::removePressListenerFromDisplay(const Ref<Object>& display,
                                                                 const ListenerHandle& handle) const
{
    if (handle)
        asGpu(display)->removeEventListener(gpu::TOUCH, {handle, &DisplayListener::onTouchPress});
    return nullptr;
}

ListenerHandle GpuDisplaySupport::addUnpressListenerToDisplay(const Ref<Object>& display,
                                                              const Handler<>& onUnpress) const
{
    // Listens to the same event type as a press; only the handle and the method tell the two
    // registrations apart. By the time onUnpress runs, onTouchRelease has already set
    // ShiftKeysState::isInBounds.
    ListenerHandle handle = create<DisplayListener>(onUnpress);
    asGpu(display)->addEventListener(gpu::TOUCH, {handle, &DisplayListener::onTouchRelease});
    return handle;
}

ListenerHandle GpuDisplaySupport::removeUnpressListenerFromDisplay(const Ref<Object>& display,
                                                                   const ListenerHandle& handle) const
{
    // The method here has to be the one used for adding, onTouchRelease and not onTouchPress,
    // because both are registered under TOUCH.
    if (handle)
        asGpu(display)->removeEventListener(gpu::TOUCH, {handle, &DisplayListener::onTouchRelease});
    return nullptr;
}

bool GpuDisplaySupport::testDisplayIsHovered(const Ref<Object>&) const
{
    return false;
}

void GpuDisplaySupport::switchDisplayHandMouseCursor(const Ref<Object>& display, bool on) const
{
    asGpu(display)->setUseHandCursor(on);
}

void GpuDisplaySupport::disposeDisplay(const Ref<Object>& display) const
{
    // Leaves the whole job to the object's own dispose(), whereas the vector list's support only
    // takes the display out of its parent.
    asGpu(display)->dispose();
}

Point GpuDisplaySupport::getDisplayLocalToGlobal(const Ref<Object>& display, Point point) const
{
    return asGpu(display)->localToGlobal(point);
}

Point GpuDisplaySupport::getDisplayGlobalToLocal(const Ref<Object>& display, Point point) const
{
    return asGpu(display)->globalToLocal(point);
}

Ref<Object> GpuDisplaySupport::createDisplayContainer() const
{
    return create<gpu::Sprite>();
}

bool GpuDisplaySupport::getDisplayVisible(const Ref<Object>& display) const
{
    return asGpu(display)->visible();
}

void GpuDisplaySupport::setDisplayVisible(const Ref<Object>& display, bool visible) const
{
    asGpu(display)->setVisible(visible);
}

double GpuDisplaySupport::getDisplayAlpha(const Ref<Object>& display) const
{
    return asGpu(display)->alpha();
}

void GpuDisplaySupport::setDisplayAlpha(const Ref<Object>& display, double alpha) const
{
    asGpu(display)->setAlpha(alpha);
}

Ref<BaseHBox> GpuDisplaySupport::createHBox(int spacing, Align vAlign) const
{
    // The unqualified HBox is the GPU row. Its constructor picks this list's support by itself, so
    // only spacing and alignment are passed.
    return create<HBox>(spacing, vAlign);
}

} // namespace mq::display

#pragma once

#include "display/components/Align.h"
#include "platform/core/Geometry.h"
#include "platform/core/Handler.h"

namespace mq::display {

class BaseComponent;
class BaseHBox;
class DisplayListener;

/// Keeps one pointer listener alive. Removing the listener returns an empty handle to store in its place.
using ListenerHandle = Ref<DisplayListener>;

/// All that a component does to its display object, so that one component class works on either display list.
class IDisplaySupport {
public:
    virtual ~IDisplaySupport() = default;

    virtual const char* name() const = 0;
    /// Whether it belongs to this display list. Every other operation takes that for granted.
    virtual bool testDisplayIsValid(const Ref<Object>& display) const = 0;
    virtual bool testDisplayContainerIsValid(const Ref<Object>& display) const = 0;

    /// Index -1 is the top.
    virtual void addDisplayToParent(const Ref<Object>& display, const Ref<Object>& parent, int index = -1) const = 0;
    virtual void removeDisplayFromParent(const Ref<Object>& display) const = 0;
    virtual void setDisplayXY(const Ref<Object>& display, int x, int y) const = 0;

    /// A click must be removed with the `nativeEventOnly` that it was added with.
    virtual ListenerHandle addClickListenerToDisplay(const Ref<Object>& display, const Handler<BaseComponent&>& onClick,
                                                     BaseComponent& target, bool nativeEventOnly = false) const = 0;
    virtual ListenerHandle removeClickListenerFromDisplay(const Ref<Object>& display, const ListenerHandle& handle,
                                                          bool nativeEventOnly = false) const = 0;
    virtual ListenerHandle addRollOverListenerToDisplay(const Ref<Object>& display,
                                                        const Handler<>& onRollOver) const = 0;
    virtual ListenerHandle removeRollOverListenerFromDisplay(const Ref<Object>& display,
                                                             const ListenerHandle& handle) const = 0;
    virtual ListenerHandle addRollOutListenerToDisplay(const Ref<Object>& display,
                                                       const Handler<>& onRollOut) const = 0;
    virtual ListenerHandle removeRollOutListenerFromDisplay(const Ref<Object>& display,
                                                            const ListenerHandle& handle) const = 0;
    virtual ListenerHandle addPressListenerToDisplay(const Ref<Object>& display, const Handler<>& onPress) const = 0;
    virtual ListenerHandle removePressListenerFromDisplay(const Ref<Object>& display,
                                                          const ListenerHandle& handle) const = 0;
    /// Also for a release outside the display; ShiftKeysState::isInBounds tells which it was.
    virtual ListenerHandle addUnpressListenerToDisplay(const Ref<Object>& display,
                                                       const Handler<>& onUnpress) const = 0;
    virtual ListenerHandle removeUnpressListenerFromDisplay(const Ref<Object>& display,
                                                            const ListenerHandle& handle) const = 0;

    virtual bool testDisplayIsHovered(const Ref<Object>& display) const = 0;
    virtual void switchDisplayHandMouseCursor(const Ref<Object>& display, bool on) const = 0;
    virtual void disposeDisplay(const Ref<Object>& display) const = 0;
    virtual Point getDisplayLocalToGlobal(const Ref<Object>& display, Point point) const = 0;
    virtual Point getDisplayGlobalToLocal(const Ref<Object>& display, Point point) const = 0;
    virtual Ref<Object> createDisplayContainer() const = 0;
    virtual bool getDisplayVisible(const Ref<Object>& display) const = 0;
    virtual void setDisplayVisible(const Ref<Object>& display, bool visible) const = 0;
    virtual double getDisplayAlpha(const Ref<Object>& display) const = 0;
    virtual void setDisplayAlpha(const Ref<Object>& display, double alpha) const = 0;
    virtual Ref<BaseHBox> createHBox(int spacing = 0, Align vAlign = Align::NONE) const = 0;
};

} // namespace mq::display

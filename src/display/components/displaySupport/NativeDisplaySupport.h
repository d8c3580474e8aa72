/*
 * Declares the vector-list implementation of the display operations, a shared object without
 * fields whose methods receive the display anew on each call. As nothing is remembered between
 * calls, the component has to keep each listener handle and give it back to the remove method that
 * pairs with the add method it came from.
 */
#pragma once

#include "display/components/displaySupport/IDisplaySupport.h"

namespace mq::display {

/// Lets components work on the vector list.
class NativeDisplaySupport final : public IDisplaySupport {
public:
    // Returns the interface, where the default arguments are declared. The overrides below repeat
    // none, so a call made through this class itself must pass them all, such as the index or
    // nativeEventOnly.
    static IDisplaySupport& instance();

    const char* name() const override;
    bool testDisplayIsValid(const Ref<Object>& display) const override;
    bool testDisplayContainerIsValid(const Ref<Object>& display) const override;

    void addDisplayToParent(const Ref<Object>& display, const Ref<Object>& parent, int index) const override;
    void removeDisplayFromParent(const Ref<Object>& display) const override;
    void setDisplayXY(const Ref<Object>& display, int x, int y) const override;

    // nativeEventOnly is only here to fit the interface: on this list a click is added and removed
    // in the same way for true and false.
    ListenerHandle addClickListenerToDisplay(const Ref<Object>& display, const Handler<BaseComponent&>& onClick,
                                             BaseComponent& target, bool nativeEventOnly) const override;
    ListenerHandle removeClickListenerFromDisplay(const Ref<Object>& display, const ListenerHandle& handle,
                                                  bool nativeEventOnly) const override;
    // Roll-over and roll-out handlers run without any update of ShiftKeysState, unlike those for
    // click, press and unpress.
    ListenerHandle addRollOverListenerToDisplay(const Ref<Object>& display, const Handler<>& onRollOver) const override;
    ListenerHandle removeRollOverListenerFromDisplay(const Ref<Object>& display,
                                                     const ListenerHandle& handle) const override;
    ListenerHandle addRollOutListenerToDisplay(const Ref<Object>& display, const Handler<>& onRollOut) const override;
    ListenerHandle removeRollOutListenerFromDisplay(const Ref<Object>& display,
                                                    const ListenerHandle& handle) const override;
    ListenerHandle addPressListenerToDisplay(const Ref<Object>& display, const Handler<>& onPress) const override;
    ListenerHandle removePressListenerFromDisplay(const Ref<Object>& display,
                                                  const ListenerHandle& handle) const override;
    // One handle stands for two registrations, a release over the display and one outside it, and
    // a single remove call ends both.
    ListenerHandle addUnpressListenerToDisplay(const Ref<Object>& display, const Handler<>& onUnpress) const override;
    ListenerHandle removeUnpressListenerFromDisplay(const Ref<Object>& display,
                                                    const ListenerHandle& handle) const override;

    // Computed from the stage's current pointer position at each call, not from earlier roll
    // events, so it works without any listener.
    bool testDisplayIsHovered(const Ref<Object>& display) const override;
    void switchDisplayHandMouseCursor(const Ref<Object>& display, bool on) const override;
    void disposeDisplay(const Ref<Object>& display) const override;
    Point getDisplayLocalToGlobal(const Ref<Object>& display, Point point) const override;
    Point getDisplayGlobalToLocal(const Ref<Object>& display, Point point) const override;
    Ref<Object> createDisplayContainer() const override;
    bool getDisplayVisible(const Ref<Object>& display) const override;
    void setDisplayVisible(const Ref<Object>& display, bool visible) const override;
    double getDisplayAlpha(const Ref<Object>& display) const override;
    void setDisplayAlpha(const Ref<Object>& display, double alpha) const override;
    Ref<BaseHBox> createHBox(int spacing, Align vAlign) const override;
};

} // namespace mq::display

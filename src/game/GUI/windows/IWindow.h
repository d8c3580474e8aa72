#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Signal.h"

namespace mq::game {

class IWindow;

/// The animation with which a window opens or closes. One effect may run on several windows at a time.
class IWindowFX {
public:
    virtual ~IWindowFX() = default;

    virtual void animate(const Ref<IWindow>& window, const Handler<>& callback = {}) = 0;
    /// Jumps to the end of that window's animation, and makes its call.
    virtual void finish(const Ref<IWindow>& window) = 0;
};

/// A window as WindowsManager sees it.
class IWindow {
public:
    using WindowSignal = Signal1<IWindow&>;

    WindowSignal onCreationComplete;
    /// Before and after the open effect.
    WindowSignal onOpen;
    WindowSignal onOpened;
    /// Before and after the close effect.
    WindowSignal onClose;
    WindowSignal onClosed;

    virtual ~IWindow() = default;

    /// Until it is, opening waits for `onCreationComplete`.
    virtual bool isCreated() const = 0;
    /// Nothing below it can be touched.
    virtual bool isModal() const = 0;
    /// Its owner keeps it to open it again.
    virtual bool isResident() const = 0;
    virtual bool isCentered() const = 0;
    /// A request to open it while it is open waits in the queue.
    virtual bool isUnique() const = 0;
    /// Either may be empty.
    virtual Ref<IWindowFX> openFX() const = 0;
    virtual Ref<IWindowFX> closeFX() const = 0;
    /// In the queue, higher comes first.
    virtual double priority() const = 0;

    /// Each runs just before the matching signal.
    virtual void preOpen() = 0;
    virtual void postOpen() = 0;
    virtual void preClose() = 0;
    virtual void postClose() = 0;
    /// `area` is in design units.
    virtual void centerWindow(const Rectangle& area) = 0;
};

/// The display that windows are shown on.
class IWindowsBridge {
public:
    virtual ~IWindowsBridge() = default;

    virtual void addWindow(const Ref<IWindow>& window) = 0;
    /// Throws for a window that it does not show.
    virtual void removeWindow(const Ref<IWindow>& window) = 0;
    virtual bool hasWindow(const Ref<IWindow>& window) const = 0;
    virtual void centerWindow(const Ref<IWindow>& window) = 0;
    /// The window area in the screen's pixels.
    virtual void resize(double x, double y, double width, double height) = 0;
};

} // namespace mq::game

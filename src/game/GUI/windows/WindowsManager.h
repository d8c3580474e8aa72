#pragma once

#include "game/GUI/windows/IWindow.h"

#include <vector>

namespace mq::game {

/// Opens and closes the dialogs, and owns each from its opening to the end of its closing. It keeps the back stack and
/// the tab swipes in step with them.
///
/// A request that meets a running effect of the same window first brings that effect to its end.
class WindowsManager {
public:
    /// When a window starts to open.
    static inline Signal1<IWindow&> onWindowOpen;

    /// Throws the second time.
    static void initialize(Ref<IWindowsBridge> bridge);

    /// In order of opening. A window leaves the list when it starts to close.
    static const std::vector<Ref<IWindow>>& getOpenedWindows();

    /// Hands the window back. A unique window that is open already opens again once it, and the window opened last,
    /// have closed.
    template <class Window> static Ref<Window> openWindow(Ref<Window> window)
    {
        requestOpen(window);
        return window;
    }
    static void closeWindow(Ref<IWindow> window, bool instant = false);
    /// The newest first.
    static void closeAllWindows(bool instant = false);

    static void centerWindow(const Ref<IWindow>& window);
    /// The window area in pixels. Does nothing before initialize().
    static void resizeOverlay(double x, double y, double width, double height);

private:
    static void requestOpen(const Ref<IWindow>& window);
};

} // namespace mq::game

#pragma once

#include "platform/gpu/DisplayObjectContainer.h"

#include <vector>

namespace mq::game {

class ILayerWindow {
public:
    virtual ~ILayerWindow() = default;

    virtual double scaleX() const = 0;
    virtual double scaleY() const = 0;
    virtual void setScaleX(double scale) = 0;
    virtual void setScaleY(double scale) = 0;
    virtual Ref<gpu::DisplayObject> displayObgect() = 0;
};

/// Hangs plain windows from the top of a layer, without effects or overlays. The dialogs go through WindowsManager.
class WindowManager : public Object {
public:
    static inline int openWindowsCount = 0;

    /// The last one made by create().
    static const Ref<WindowManager>& instance() { return _instance; }

    void initialize(Ref<gpu::DisplayObjectContainer> layer);
    void openWindow(const Ref<ILayerWindow>& window);
    void closeWindow(Ref<ILayerWindow> window);
    void closeAllWindows();
    /// The size of the game's view, in pixels.
    void onResize(double width, double height);

private:
    void init() override;
    void place(ILayerWindow& window) const;

    static inline Ref<WindowManager> _instance;
    Ref<gpu::DisplayObjectContainer> _layer;
    std::vector<Ref<ILayerWindow>> _windows;
    Point _viewSize;
};

} // namespace mq::game

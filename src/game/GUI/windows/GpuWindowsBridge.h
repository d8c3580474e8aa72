#pragma once

#include "game/GUI/windows/IWindow.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"

#include <vector>

namespace mq::game {

struct WindowsFactory {
    /// A quad of 1 by 1 that fades in to dim what lies below.
    static Ref<gpu::Quad> createOverlay(std::uint32_t color = 0x808080);
};

/// Shows windows in a layer of the GPU display list, in design units, each modal one over an overlay of its own.
class GpuWindowsBridge : public Object, public IWindowsBridge {
public:
    explicit GpuWindowsBridge(const Ref<gpu::DisplayObjectContainer>& root);

    /// Throws for a window that is no object of the GPU display list.
    void addWindow(const Ref<IWindow>& window) override;
    void removeWindow(const Ref<IWindow>& window) override;
    bool hasWindow(const Ref<IWindow>& window) const override;
    void centerWindow(const Ref<IWindow>& window) override { window->centerWindow(_scaledBounds); }
    void resize(double x, double y, double width, double height) override;

private:
    struct ShownWindow {
        Ref<IWindow> window;
        Ref<gpu::DisplayObject> view;
        /// Empty unless the window is modal.
        Ref<gpu::Quad> overlay;
    };

    void layOut(const ShownWindow& shown);
    void window_removedFromStageHandler(gpu::Event& event) { forget(event.currentTarget); }
    void forget(const gpu::DisplayObject* view);

    Ref<gpu::Sprite> _scaledRoot;
    std::vector<ShownWindow> _windows;
    Rectangle _scaledBounds;
};

} // namespace mq::game

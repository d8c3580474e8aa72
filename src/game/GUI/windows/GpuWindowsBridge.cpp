/*
 * Keeps a list of shown windows, each with its view and, if modal, a dimming overlay beneath it.
 * resize() sets the scale and the design-unit bounds by which overlays and centred windows are
 * laid out. A window leaves through removeWindow() or by its view dropping off the stage, and both
 * paths end in forget(), which unlists it and fades its overlay.
 */
#include "game/GUI/windows/GpuWindowsBridge.h"

#include "game/view/DesignSpace.h"
#include "platform/core/Error.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace mq::game {

namespace {

constexpr double OVERLAY_ALPHA = 0.4;
constexpr double OVERLAY_FADE_TIME = 0.2;

void dismissOverlay(const Ref<gpu::Quad>& overlay)
{
    // The quad stays on the display list while it fades, and must not catch touches meant for what
    // lies below.
    overlay->setTouchable(false);
    // Overwriting stops a fade-in that may still be running on the same quad.
    tween::to(overlay, OVERLAY_FADE_TIME).alpha(0).overwrite().onComplete({overlay, [quad = overlay.get()] {
                                                                               quad->removeFromParent();
                                                                           }});
}

} // namespace

Ref<gpu::Quad> WindowsFactory::createOverlay(std::uint32_t color)
{
    auto overlay = create<gpu::Quad>(1, 1, color);
    tween::to(overlay, OVERLAY_FADE_TIME).alpha(0, OVERLAY_ALPHA);
    return overlay;
}

GpuWindowsBridge::GpuWindowsBridge(const Ref<gpu::DisplayObjectContainer>& root)
    : _scaledRoot(root->addChild(create<gpu::Sprite>()))
{
}

void GpuWindowsBridge::addWindow(const Ref<IWindow>& window)
{
    // The check comes before any change, so a rejected window leaves neither an overlay nor a list
    // entry behind.
    ShownWindow shown{window, window.as<gpu::DisplayObject>()};
    if (!shown.view)
        throw Error("Window is not an object of the GPU display list");
    // Added before the view, so it lies under its own window but over the windows shown earlier.
    if (window->isModal())
        shown.overlay = _scaledRoot->addChild(WindowsFactory::createOverlay(0x000000));
    layOut(shown);
    _scaledRoot->addChild(shown.view);
    shown.view->addEventListener(gpu::REMOVED_FROM_STAGE, {this, &GpuWindowsBridge::window_removedFromStageHandler});
    _windows.push_back(shown);
}

void GpuWindowsBridge::removeWindow(const Ref<IWindow>& window)
{
    if (!hasWindow(window))
        throw Error("Window is not added");
    const auto view = window.as<gpu::DisplayObject>();
    // Must precede the removal: it takes the listener off, so leaving the stage does not call
    // forget() a second time for a view no longer listed.
    forget(view.get());
    view->removeFromParent();
}

bool GpuWindowsBridge::hasWindow(const Ref<IWindow>& window) const
{
    return std::ranges::count(_windows, window, &ShownWindow::window) > 0;
}

void GpuWindowsBridge::resize(double x, double y, double width, double height)
{
    const double unitsPerPixel = UI_SIZE.y / height;
    // The height is always the full design height and the width varies. If UI_SIZE.y were 2000, an
    // area 1000 pixels high at x 50 would start at 100 units, with the root scaled by 0.5. The
    // root itself is not moved, so the bounds carry the offset. The height must not be 0.
    _scaledBounds = {x * unitsPerPixel, y * unitsPerPixel, width * UI_SIZE.y / height, UI_SIZE.y};
    _scaledRoot->setScale(height / UI_SIZE.y);
    for (const ShownWindow& shown : _windows)
        layOut(shown);
}

void GpuWindowsBridge::layOut(const ShownWindow& shown)
{
    if (shown.overlay) {
        shown.overlay->setPosition(_scaledBounds.topLeft());
        shown.overlay->setWidth(_scaledBounds.width);
        shown.overlay->setHeight(_scaledBounds.height);
    }
    // A window that is not centred keeps its position on a resize; just its overlay follows.
    if (shown.window->isCentered())
        centerWindow(shown.window);
}

// The view must be in the list: removeWindow() checks this, and the listener is attached only
// while a window is shown.
void GpuWindowsBridge::forget(const gpu::DisplayObject* view)
{
    const auto found = std::ranges::find_if(_windows, [view](const ShownWindow& shown) { return shown.view == view; });
    // Taken out before the erasing, which ends the one in the list.
    const ShownWindow shown = std::move(*found);
    _windows.erase(found);
    // The bridge outlives every showing and is what ends a window's: it stops watching the window as it lets go of it.
    shown.view->removeEventListener(gpu::REMOVED_FROM_STAGE, {this, &GpuWindowsBridge::window_removedFromStageHandler});
    if (shown.overlay)
        dismissOverlay(shown.overlay);
}

} // namespace mq::game

/*
 * Keeps windows centred below the top of a layer, scaled to the height of the view. openWindow()
 * places a window and attaches it, and onResize() places the open ones again. The layer from
 * initialize() and the size from onResize() must be there before the first opening, since both are
 * used without a check.
 */
#include "game/GUI/windows/WindowManager.h"

#include "game/view/DesignSpace.h"

namespace mq::game {

void WindowManager::init()
{
    openWindowsCount = 0;
    _instance = this;
}

void WindowManager::initialize(Ref<gpu::DisplayObjectContainer> layer)
{
    _layer = std::move(layer);
    _windows.clear();
}

void WindowManager::openWindow(const Ref<ILayerWindow>& window)
{
    ++openWindowsCount;
    place(*window);
    _layer->addChild(window->displayObgect());
    // A reopened window moves to the back of the list instead of standing in it twice.
    std::erase(_windows, window);
    _windows.push_back(window);
}

// Taken by value because closeAllWindows() passes an element of _windows, and erasing it would
// otherwise invalidate the argument in use.
void WindowManager::closeWindow(Ref<ILayerWindow> window)
{
    --openWindowsCount;
    _layer->removeChild(window->displayObgect());
    std::erase(_windows, window);
}

void WindowManager::closeAllWindows()
{
    while (!_windows.empty())
        closeWindow(_windows.back());
}

void WindowManager::onResize(double width, double height)
{
    _viewSize = {width, height};
    for (const Ref<ILayerWindow>& window : _windows)
        place(*window);
}

void WindowManager::place(ILayerWindow& window) const
{
    constexpr double TOP = 55;

    // A view twice as high as UI_SIZE gives scale 2. It is set before the width is read for
    // centring; the distance from the top is not scaled.
    window.setScaleX(_viewSize.y / UI_SIZE.y);
    window.setScaleY(_viewSize.y / UI_SIZE.y);
    const Ref<gpu::DisplayObject> view = window.displayObgect();
    view->setPosition((_viewSize.x - view->width()) / 2, TOP);
}

} // namespace mq::game

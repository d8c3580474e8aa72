#include "platform/runtime/Stage.h"

#include "platform/gpu/Painter.h"
#include "platform/gpu/RenderTexture.h"
#include "platform/gpu/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Window.h"

namespace mq::runtime {

Stage& Stage::instance()
{
    static const Ref<Stage> stage = create<Stage>();
    return *stage;
}

void Stage::openWindow(const std::string& title)
{
    handle(Window::open(title, settings().windowWidth, settings().windowHeight).size());
    _painter = create<gpu::Painter>();
    onPhase(Phase::Input).addHandler({this, &Stage::pollWindow});
    onPhase(Phase::Render).addHandler({this, &Stage::renderWindow});
}

bool Stage::hasWindow() const
{
    return Window::shown() != nullptr;
}

void Stage::setFullScreen(bool fullScreen)
{
    _isFullScreen = fullScreen;
    if (hasWindow())
        Window::shown()->setFullScreen(fullScreen);
}

void Stage::pollWindow()
{
    Window& window = *Window::shown();
    while (const std::optional<InputEvent> event = window.pollEvent())
        dispatch(*event);
    window.setHandCursor((_overlay && _overlay->wantsHandCursor()) || (_scene && _scene->wantsHandCursor()));
}

void Stage::renderWindow()
{
    if (_scene && _scene->isSuspended())
        return;
    _painter->paintWindow(_width, _height, {this, &Stage::drawLayers});
    Window::shown()->present();
    gpu::Renderer::instance().useSpareTime();
}

gpu::BitmapData Stage::screenshot()
{
    gpu::RenderTexture picture(_width, _height);
    picture.paint({this, [this](gpu::Painter& painter) {
                       gpu::Renderer::instance().clear(1);
                       drawLayers(painter);
                   }});
    return picture.readPixels();
}

void Stage::drawLayers(gpu::Painter& painter)
{
    // A scene that fails to draw must not take the overlay with it: that is where the error box is.
    if (_scene)
        guarded([&] { _scene->draw(painter); });
    if (_overlay)
        _overlay->draw(painter);
}

void Stage::dispatch(const InputEvent& event)
{
    guarded([&] { std::visit([this](const auto& input) { handle(input); }, event); });
}

void Stage::handle(const MouseEvent& event)
{
    using Type = MouseEvent::Type;
    if (event.type != Type::Leave)
        _mousePosition = event.position;

    // Each step is guarded by itself, so that a failing listener cannot leave a press without its end.
    bool isCovered = false;
    guarded([&] { isCovered = _overlay && _overlay->handleMouse(event); });
    if (event.type != Type::Leave)
        guarded([&] {
            (event.type == Type::Down ? onMouseDown : event.type == Type::Up ? onMouseUp : onMouseMove).send(event);
        });

    const bool reachesScene = !isCovered || (_isScenePressed && event.type != Type::Down);
    if (event.type != Type::Move)
        _isScenePressed = reachesScene && event.type == Type::Down;
    if (_scene)
        _scene->handleMouse(reachesScene ? event : MouseEvent{Type::Leave});
}

void Stage::handle(const WheelEvent& event)
{
    if (!(_overlay && _overlay->handleWheel(event)))
        onMouseWheel.send(event);
}

void Stage::handle(KeyEvent event)
{
    if (_overlay && _overlay->handleKey(event))
        return;
    (event.isDown ? onKeyDown : onKeyUp).send(event);
    if (_scene)
        _scene->handleKey(event);
    if (event.key == Key::Back && event.isDown && !event.isDefaultPrevented)
        sendToBackground();
}

void Stage::sendToBackground()
{
    // As on a phone, the back key that nothing took puts the game away and leaves it running; closing the window is
    // how it ends. Without a window there is nobody to report the minimising, so the stage goes inactive itself.
    if (hasWindow())
        Window::shown()->minimize();
    else
        handle(ActivationEvent{false});
}

void Stage::handle(const TextInputEvent& event)
{
    if (_overlay)
        _overlay->handleText(event);
}

void Stage::handle(const ResizeEvent& event)
{
    if (event.width < 1 || event.height < 1 || (event.width == _width && event.height == _height))
        return;
    _width = event.width;
    _height = event.height;
    onResize.send();
}

void Stage::handle(const ActivationEvent& event)
{
    if (std::exchange(_isActive, event.isActive) == event.isActive)
        return;
    if (!_isActive)
        dispatch(MouseEvent{MouseEvent::Type::Leave});
    (_isActive ? onActivate : onDeactivate).send();
}

} // namespace mq::runtime

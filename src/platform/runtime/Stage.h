#pragma once

#include "platform/core/Signal.h"
#include "platform/runtime/StageLayer.h"

namespace mq::gpu {
class BitmapData;
}

namespace mq::runtime {

/// The application's screen: its size, its input, and the two display lists drawn on it.
///
/// Until openWindow() it is offscreen: frames run and input can be dispatched, but only screenshot() draws.
class Stage : public Object {
public:
    static Stage& instance();

    Signal onResize;
    Signal onActivate;
    Signal onDeactivate;
    /// Sent wherever the pointer is: after the overlay has had the event, and before the scene.
    Signal1<const MouseEvent&> onMouseDown;
    Signal1<const MouseEvent&> onMouseMove;
    Signal1<const MouseEvent&> onMouseUp;
    /// These three are not sent when the overlay has used the event up.
    Signal1<const WheelEvent&> onMouseWheel;
    Signal1<KeyEvent&> onKeyDown;
    Signal1<KeyEvent&> onKeyUp;

    /// Opens the window at the size that the settings ask for; call it before anything is drawn. Throws a one-line
    /// error when there is no display or no OpenGL.
    void openWindow(const std::string& title);
    bool hasWindow() const;

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    Point mousePosition() const { return _mousePosition; }
    bool isActive() const { return _isActive; }

    bool isFullScreen() const { return _isFullScreen; }
    void setFullScreen(bool fullScreen);

    /// The stage does not keep its layers alive.
    void setScene(const Weak<StageLayer>& scene) { _scene = scene; }
    void setOverlay(const Weak<StageLayer>& overlay) { _overlay = overlay; }

    /// The system's back action: the window is minimised and the stage deactivated, as an application put into the
    /// background. The back key does this when no listener has prevented its default.
    void sendToBackground();

    /// The one way in for all input, the window's and a test's. What a listener throws goes to the uncaught-error
    /// listeners.
    void dispatch(const InputEvent& event);

    /// Draws the stage as it is now, with or without a window.
    gpu::BitmapData screenshot();

private:
    void handle(const MouseEvent& event);
    void handle(const WheelEvent& event);
    void handle(KeyEvent event);
    void handle(const TextInputEvent& event);
    void handle(const ResizeEvent& event);
    void handle(const ActivationEvent& event);

    void pollWindow();
    void renderWindow();
    void drawLayers(gpu::Painter& painter);

    Weak<StageLayer> _scene;
    Weak<StageLayer> _overlay;
    Ref<gpu::Painter> _painter;
    int _width = 575;
    int _height = 1024;
    Point _mousePosition;
    bool _isActive = true;
    bool _isFullScreen = false;
    bool _isScenePressed = false;
};

} // namespace mq::runtime

#pragma once

#include "platform/gpu/Juggler.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/runtime/StageLayer.h"

namespace mq::gpu {

class StatsDisplay;
class TouchProcessor;

/// Runs the GPU display list on the runtime's stage: draws it, turns the pointer into touches, drives the juggler.
class Engine : public Object, public runtime::StageLayer {
public:
    using RootFactory = Ref<Sprite> (*)();

    /// The root is made in the next frame and becomes the stage's first child. The view port and the stage start at
    /// the window's size; keeping up with the window is the owner's business.
    explicit Engine(RootFactory makeRoot);
    ~Engine() override;

    const Ref<Stage>& stage() const { return _stage; }
    const Ref<Sprite>& root() const { return _root; }
    const Ref<Juggler>& juggler() const { return _juggler; }

    void start();
    /// Stops the juggler and input; a touch under way is cancelled.
    void stop(bool suspendRendering = false);
    bool isStarted() const { return _isStarted; }

    /// The window's pixels that the stage is stretched over.
    const Rectangle& viewPort() const { return _viewPort; }
    void setViewPort(const Rectangle& viewPort) { _viewPort = viewPort; }
    /// Window pixels per stage unit; 1 while there is no engine.
    static double contentScaleFactor();

    /// Shows frame rate, memory and draw calls in the bottom right corner.
    void showStats(double scale);

    void draw(Painter& painter) override;
    bool isSuspended() const override { return _isSuspended; }
    bool handleMouse(const runtime::MouseEvent& event) override;
    bool handleKey(runtime::KeyEvent& event) override;
    bool wantsHandCursor() const override;

private:
    void init() override;
    void createRoot();
    void advance();
    Matrix stageToWindow() const;

    RootFactory _makeRoot;
    Ref<Stage> _stage;
    Ref<Sprite> _root;
    Ref<Juggler> _juggler;
    Ref<TouchProcessor> _touches;
    Ref<StatsDisplay> _stats;
    Rectangle _viewPort;
    std::int64_t _lastFrameTime = 0;
    bool _isStarted = false;
    bool _isSuspended = false;
};

} // namespace mq::gpu

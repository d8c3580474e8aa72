/*
 * Connects a GPU display list to the runtime's window. init() registers the engine as the window's
 * scene and adds a per-frame handler; after that the window reaches it through draw() and the
 * input handlers. Drawing does not ask whether the engine is started, while the juggler and the
 * input handlers do. The view port and the stage's size together give one matrix, which draw()
 * applies as it is and handleMouse() inverts.
 */
#include "platform/gpu/Engine.h"

#include "platform/gpu/Painter.h"
#include "platform/gpu/StatsDisplay.h"
#include "platform/gpu/TouchProcessor.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"

#include <algorithm>

namespace mq::gpu {

namespace {

/// After a stall, animations go on from where they were instead of leaping ahead.
constexpr double MAX_FRAME_SECONDS = 1;

// Held weakly, so that this static does not keep the engine alive: once the engine is gone,
// contentScaleFactor() answers 1 again. With several engines, the last one initialised counts.
Weak<Engine>& currentEngine()
{
    static Weak<Engine> engine;
    return engine;
}

} // namespace

Engine::Engine(RootFactory makeRoot)
    : _makeRoot(makeRoot), _stage(create<Stage>()), _juggler(create<Juggler>()),
      _touches(create<TouchProcessor>(_stage))
{
}

Engine::~Engine() = default;

void Engine::init()
{
    runtime::Stage& window = runtime::Stage::instance();
    _stage->setStageSize(window.stageWidth(), window.stageHeight());
    _viewPort = {0, 0, static_cast<double>(window.stageWidth()), static_cast<double>(window.stageHeight())};
    window.setScene(this);
    currentEngine() = this;

    // Until this has run, root() is empty.
    runtime::callAfterFrames(1, {this, &Engine::createRoot});
    runtime::onEnterFrame().addHandler({this, &Engine::advance});
}

void Engine::createRoot()
{
    _root = _makeRoot();
    _stage->addChildAt(_root, 0);
}

void Engine::start()
{
    _isStarted = true;
    _isSuspended = false;
    // Without this the first step after a start would count from an older time, at first from 0.
    _lastFrameTime = runtime::getTimer();
}

void Engine::stop(bool suspendRendering)
{
    _isStarted = false;
    _isSuspended = suspendRendering;
    _touches->cancel();
}

void Engine::advance()
{
    const std::int64_t now = runtime::getTimer();
    // The timer counts milliseconds, and the stored time moves on even while stopped. A frame of
    // 16 ms advances the juggler by 0.016; a stall of 5000 ms gives 5, which is cut to 1.
    const double seconds = static_cast<double>(now - std::exchange(_lastFrameTime, now)) / 1000;
    if (_isStarted)
        _juggler->advanceTime(std::min(seconds, MAX_FRAME_SECONDS));
}

double Engine::contentScaleFactor()
{
    return currentEngine() ? currentEngine()->stageToWindow().a : 1;
}

Matrix Engine::stageToWindow() const
{
    // A stage 400 wide in a view port 800 wide at x = 100 is scaled by 2, so stage x = 50 lands on
    // window x = 200. The lower bound of 1 avoids dividing by zero for a stage without size.
    return Matrix::scaling(_viewPort.width / std::max(_stage->stageWidth(), 1),
                           _viewPort.height / std::max(_stage->stageHeight(), 1))
        .then(Matrix::translation(_viewPort.x, _viewPort.y));
}

void Engine::showStats(double scale)
{
    if (!_stats)
        _stats = create<StatsDisplay>();
    _stats->setScale(scale);
}

void Engine::draw(Painter& painter)
{
    painter.drawObject(*_stage, stageToWindow());
    if (_stats) {
        // Drawn after the stage and without its matrix, so the position is in window pixels. It is
        // set anew in each draw, which keeps the corner right when the view port or the display's
        // own size changes.
        _stats->setPosition(_viewPort.right() - _stats->width(), _viewPort.bottom() - _stats->height());
        painter.drawObject(*_stats);
    }
}

bool Engine::handleMouse(const runtime::MouseEvent& event)
{
    if (_isStarted) {
        runtime::MouseEvent onStage = event;
        onStage.position = stageToWindow().inverted().transformPoint(event.position);
        _touches->handle(onStage);
    }
    return _isStarted;
}

bool Engine::handleKey(runtime::KeyEvent& event)
{
    if (_isStarted)
        (event.isDown ? _stage->onKeyDown : _stage->onKeyUp).send(event);
    return _isStarted;
}

bool Engine::wantsHandCursor() const
{
    return _touches->isOverHandCursor();
}

} // namespace mq::gpu

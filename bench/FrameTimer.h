#pragma once

#include "platform/runtime/Runtime.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <functional>

namespace mq::bench {

/// Times every frame by the wall clock, from the start of its input to the end of its drawing, and waits at its end
/// until the software renderer, which rasterises on threads of its own, has finished the picture. A display's swap
/// waits so; the offscreen one does not, and frames sent on without waiting pile up in the renderer's memory.
/// Make it before the window is opened, so that it sees each frame's first input handler.
class FrameTimer : public Object {
public:
    /// Receives each frame's milliseconds.
    std::function<void(double)> onFrame;

private:
    void init() override { runtime::onPhase(runtime::Phase::Input).addHandler({this, &FrameTimer::begin}); }

    static double now()
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    void begin()
    {
        _start = now();
        // Last among the drawing handlers, wherever the game has added its own since.
        const Handler<> end{this, &FrameTimer::end};
        runtime::onPhase(runtime::Phase::Render).removeHandler(end);
        runtime::onPhase(runtime::Phase::Render).addHandler(end);
    }

    void end()
    {
        glFinish();
        if (onFrame)
            onFrame(now() - _start);
    }

    double _start = 0;
};

} // namespace mq::bench

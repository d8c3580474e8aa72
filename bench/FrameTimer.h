#pragma once

#include "platform/runtime/Runtime.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <ctime>
#include <functional>

namespace mq::bench {

/// Times every frame by the wall clock, from the start of its input to the end of its drawing, and waits at its end
/// until the software renderer, which rasterises on threads of its own, has finished the picture. A display's swap
/// waits so; the offscreen one does not, and frames sent on without waiting pile up in the renderer's memory.
/// Make it before the window is opened, so that it sees each frame's first input handler. The processor time of the
/// frame, the whole process's (the game, the renderer's threads and the server in it), is known as each frame ends: on
/// a crowded machine it says more than the wall clock does.
class FrameTimer : public Object {
public:
    /// Receives each frame's milliseconds.
    std::function<void(double)> onFrame;

    /// Of the frame that ended last, as steady-clock milliseconds.
    double lastStart() const { return _lastStart; }
    double lastProcessorMilliseconds() const { return _lastProcessorMs; }

private:
    void init() override { runtime::onPhase(runtime::Phase::Input).addHandler({this, &FrameTimer::begin}); }

    static double now()
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    static double processorNow()
    {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    void begin()
    {
        _start = now();
        _processorStart = processorNow();
        // Last among the drawing handlers, wherever the game has added its own since.
        const Handler<> end{this, &FrameTimer::end};
        runtime::onPhase(runtime::Phase::Render).removeHandler(end);
        runtime::onPhase(runtime::Phase::Render).addHandler(end);
    }

    void end()
    {
        glFinish();
        _lastStart = _start;
        _lastProcessorMs = processorNow() - _processorStart;
        if (onFrame)
            onFrame(now() - _start);
    }

    double _start = 0;
    double _processorStart = 0;
    double _lastStart = 0;
    double _lastProcessorMs = 0;
};

} // namespace mq::bench

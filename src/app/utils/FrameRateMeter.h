#pragma once

#include "platform/core/Signal.h"

namespace mq::app {

/// Counts frames, and reports their rate at the end of each period.
class FrameRateMeter final : public Object {
public:
    /// Frames a second.
    Signal1<double> onMeasured;
    /// In milliseconds.
    int period = 1000;

    void start();
    void stop();

private:
    void countFrame();

    std::int64_t _lastTimestamp = 0;
    /// A thousand for each frame, so that dividing by the milliseconds gives frames a second.
    int _frameCountMul1000 = 0;
};

} // namespace mq::app

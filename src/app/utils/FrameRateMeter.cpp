/*
 * Counts frames through the runtime's frame signal and sends their rate once at least a period has
 * passed.
 */
#include "app/utils/FrameRateMeter.h"

#include "platform/runtime/Runtime.h"

namespace mq::app {

void FrameRateMeter::start()
{
    _lastTimestamp = runtime::getTimer();
    _frameCountMul1000 = 0;
    runtime::onEnterFrame().addHandlerIfNotExists({this, &FrameRateMeter::countFrame});
}

void FrameRateMeter::stop()
{
    runtime::onEnterFrame().removeHandler({this, &FrameRateMeter::countFrame});
}

void FrameRateMeter::countFrame()
{
    _frameCountMul1000 += 1000;
    const std::int64_t now = runtime::getTimer();
    if (now - _lastTimestamp < period)
        return;
    // Divides by the real elapsed time, as a frame rarely lands exactly on the period: 60 frames
    // in 1016 ms give about 59.06.
    const auto elapsed = static_cast<double>(now - std::exchange(_lastTimestamp, now));
    onMeasured.send(std::exchange(_frameCountMul1000, 0) / elapsed);
}

} // namespace mq::app

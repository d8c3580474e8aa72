#include "app/utils/FrameRateMeter.h"

#include "platform/runtime/Runtime.h"

namespace mq::app {

void FrameRateMeter::start()
{
    _lastTimestamp = runtime::getTimer();
    _frameCount = 0;
    runtime::onEnterFrame().addHandlerIfNotExists({this, &FrameRateMeter::countFrame});
}

void FrameRateMeter::stop()
{
    runtime::onEnterFrame().removeHandler({this, &FrameRateMeter::countFrame});
}

void FrameRateMeter::countFrame()
{
    ++_frameCount;
    const std::int64_t now = runtime::getTimer();
    if (now - _lastTimestamp < period)
        return;
    const auto elapsed = static_cast<double>(now - std::exchange(_lastTimestamp, now));
    onMeasured.send(std::exchange(_frameCount, 0) * 1000.0 / elapsed);
}

} // namespace mq::app

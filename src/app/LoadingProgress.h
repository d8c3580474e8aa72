#pragma once

#include "platform/core/Ref.h"

namespace mq {
class ConditionalProcess;
}

namespace mq::app {

class BasePreloadScreen;

/// For as long as it lives, shows a chain's progress on the preload screen, and never lets it fall.
class LoadingProgress final : public Object {
public:
    /// With a `percentPerSecond` other than 0 the bar also creeps on by itself, so that a slow start looks alive.
    LoadingProgress(Ref<ConditionalProcess> chain, Ref<BasePreloadScreen> screen, double percentPerSecond);

private:
    void init() override;
    void push();
    void track();
    void update(double ratio, double prediction = -1);

    Ref<ConditionalProcess> _chain;
    Ref<BasePreloadScreen> _screen;
    double _lastRatio = 0;
    std::int64_t _lastPushStamp = 0;
    double _pushDelta;
};

} // namespace mq::app

#include "app/LoadingProgress.h"

#include "app/screen/BasePreloadScreen.h"
#include "platform/runtime/Runtime.h"
#include "util/process/ConditionalProcess.h"

namespace mq::app {

namespace {

constexpr int PUSH_INTERVAL = 500;
constexpr double MAX_PUSHED_RATIO = 0.99;

} // namespace

LoadingProgress::LoadingProgress(Ref<ConditionalProcess> chain, Ref<BasePreloadScreen> screen, double percentPerSecond)
    : _chain(std::move(chain)), _screen(std::move(screen)), _pushDelta(percentPerSecond / 100 * PUSH_INTERVAL / 1000)
{
}

void LoadingProgress::init()
{
    _lastPushStamp = runtime::getTimer();
    if (_pushDelta > 0)
        runtime::onEnterFrame().addHandler({this, &LoadingProgress::push});
    runtime::onEnterFrame().addHandler({this, &LoadingProgress::track});
}

void LoadingProgress::push()
{
    if (runtime::getTimer() - _lastPushStamp < PUSH_INTERVAL)
        return;
    _lastPushStamp += PUSH_INTERVAL;
    update(std::min(MAX_PUSHED_RATIO, _lastRatio + _pushDelta));
}

void LoadingProgress::track()
{
    update(_chain->getProgress(), _chain->getProgressAfterCurrentItemLoaded());
}

void LoadingProgress::update(double ratio, double prediction)
{
    if (!(ratio > _lastRatio))
        return;
    _lastRatio = ratio;
    _screen->updateLoadingProgress(ratio);
    _screen->predictLoadingProgressAtNextStep(prediction);
}

} // namespace mq::app

/*
 * Answers size questions from the runtime's stage and passes its resize signal to a single
 * handler.
 */
#include "root/papi/BaseIFrameRootPAPI.h"

#include "platform/runtime/Stage.h"

namespace mq::app {

int BaseIFrameRootPAPI::getBaseWidth() const
{
    return runtime::Stage::instance().stageWidth();
}

int BaseIFrameRootPAPI::getBaseHeight() const
{
    return runtime::Stage::instance().stageHeight();
}

void BaseIFrameRootPAPI::startTrackingBaseResize(const Handler<>& handler)
{
    // Drops the previous handler first; otherwise it would stay subscribed with nothing left to
    // remove it by.
    stopTrackingBaseResize();
    _resizeHandler = handler;
    runtime::Stage::instance().onResize.addHandler(_resizeHandler);
}

void BaseIFrameRootPAPI::stopTrackingBaseResize()
{
    // Empties the field while handing over the old handler.
    runtime::Stage::instance().onResize.removeHandler(std::exchange(_resizeHandler, nullptr));
}

} // namespace mq::app

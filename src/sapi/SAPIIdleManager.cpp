/*
 * Checks once per frame how long the pointer's whole-pixel horizontal position has stayed
 * unchanged.
 */
#include "sapi/SAPIIdleManager.h"

#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "sapi/SAPISettings.h"

namespace mq::sapi {

void SAPIIdleManager::onEnterFrame()
{
    if (_activityStamp && runtime::getTimer() - *_activityStamp > SAPISettings::idleErrorTimeout) {
        // Cleared before the handler runs, so later frames do not call it again until the pointer
        // moves.
        _activityStamp.reset();
        return _onIdle();
    }
    const int pointerX = trunc32(runtime::Stage::instance().mousePosition().x);
    if (std::exchange(_pointerX, pointerX) != pointerX)
        _activityStamp = runtime::getTimer();
}

} // namespace mq::sapi

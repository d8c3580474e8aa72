/*
 * Keeps the stage's size and finds what a touch hits within it.
 */
#include "platform/gpu/Stage.h"

namespace mq::gpu {

void Stage::setStageSize(int width, int height)
{
    _stageWidth = width;
    _stageHeight = height;
}

DisplayObject* Stage::hitTest(Point localPoint)
{
    const Rectangle area{0, 0, static_cast<double>(_stageWidth), static_cast<double>(_stageHeight)};
    // Tested before the children, so one reaching past the stage's edge gets no touch there.
    if (!acceptsTouchAt(localPoint) || !area.contains(localPoint))
        return nullptr;
    DisplayObject* hit = DisplayObjectContainer::hitTest(localPoint);
    return hit ? hit : this;
}

} // namespace mq::gpu

/*
 * Answers whether the touch is on an object from the chain recorded with it, not from the display
 * list as it stands now.
 */
#include "platform/gpu/Touch.h"

#include "platform/gpu/DisplayObject.h"

#include <algorithm>

namespace mq::gpu {

bool Touch::isTouching(const DisplayObject* object) const
{
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

Point Touch::getLocation(const DisplayObject* space) const
{
    // A null space leaves the position in the stage's coordinates.
    return space ? space->globalToLocal(position) : position;
}

const Touch* TouchEvent::getTouch(const DisplayObject* object, std::optional<TouchPhase> phase) const
{
    return _touch.isTouching(object) && (!phase || _touch.phase == *phase) ? &_touch : nullptr;
}

} // namespace mq::gpu

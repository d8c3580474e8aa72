#include "util/animation/UniformTransformHelper.h"

namespace mq {

void UniformTransformHelper::setup(const Ref<gpu::DisplayObjectContainer>& target, Point pivot)
{
    _target = target;
    const double scaleX = target->scaleX();
    const double scaleY = target->scaleY();
    _targetX = (target->x() - pivot.x) / scaleX + pivot.x;
    _targetY = (target->y() - pivot.y) / scaleY + pivot.y;
    _localPivot = {pivot.x / scaleX, pivot.y / scaleY};
    if (scaleX != 0 || scaleY != 0)
        scale = scaleX;
}

void UniformTransformHelper::update()
{
    _target->setScale(scale);
    _target->setX(_targetX + _localPivot.x * (1 - scale));
    _target->setY(_targetY + _localPivot.y * (1 - scale));
}

} // namespace mq

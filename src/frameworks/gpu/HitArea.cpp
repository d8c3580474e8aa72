/*
 * Answers hit tests and measurements from its stored size alone.
 */
#include "frameworks/gpu/HitArea.h"

namespace mq::display {

gpu::DisplayObject* HitArea::hitTest(Point localPoint)
{
    return Rectangle{0, 0, _size.x, _size.y}.contains(localPoint) ? this : nullptr;
}

Rectangle HitArea::measure(const Matrix& matrix) const
{
    // Two opposite corners are transformed: 10 by 20 at scale 2 measures 20 by 40.
    const Point first = matrix.transformPoint({});
    const Point second = matrix.transformPoint(_size);
    return {first.x, first.y, second.x - first.x, second.y - first.y};
}

} // namespace mq::display

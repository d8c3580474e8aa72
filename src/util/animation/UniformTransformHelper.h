#pragma once

#include "platform/core/Geometry.h"
#include "platform/gpu/DisplayObjectContainer.h"

namespace mq {

/// Scales a display object uniformly about a fixed point. The point is given in the object's parent, so that it
/// stays where it is on screen while the scale changes:
///
///     _zoom.setup(layer, {layer->width() / 2, layer->height() / 2});
///     _zoom.scale = 1.27 * _zoom.scale;
///     _zoom.update();
class UniformTransformHelper {
public:
    /// Takes the object's present scale as `scale`, so that update() alone changes nothing.
    void setup(const Ref<gpu::DisplayObjectContainer>& target, Point pivot);
    /// Gives the object `scale` about the pivot.
    void update();

    double scale = 1;

private:
    Ref<gpu::DisplayObjectContainer> _target;
    double _targetX = 0;
    double _targetY = 0;
    Point _localPivot;
};

} // namespace mq

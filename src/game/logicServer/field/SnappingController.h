#pragma once

#include "game/logicServer/math/Dot.h"
#include "platform/core/Numbers.h"

namespace mq::battle {

/// A grid that deploy points snap to.
struct SnappingController {
    double stepX = NaN;
    double stepY = NaN;
    double offsetX = NaN;
    double offsetY = NaN;

    /// Moves the point to the nearest grid lines between itself and the offset.
    void snap(Dot& point) const;
    void describe(FieldTable& table);
};

} // namespace mq::battle

#pragma once

#include "frameworks/gpu/HitArea.h"

#include <algorithm>

namespace mq::game {

/// Catches every touch on its rectangle but those in a hole.
class HitAreaWithHoles final : public display::HitArea {
public:
    using HitArea::HitArea;

    void addHole(const Rectangle& hole) { _holes.push_back(hole); }
    void clearHoles() { _holes.clear(); }

    gpu::DisplayObject* hitTest(Point localPoint) override
    {
        const auto holdsPoint = [localPoint](const Rectangle& hole) { return hole.contains(localPoint); };
        return std::ranges::any_of(_holes, holdsPoint) ? nullptr : HitArea::hitTest(localPoint);
    }

private:
    std::vector<Rectangle> _holes;
};

} // namespace mq::game

#pragma once

#include "game/screens/battle/animations/BaseUnitAnimation.h"

namespace mq::display {
class NativeSprite;
}

namespace mq::game {

/// Stands in for a missing animation with the unit's collision circle. It serves one unit and is never pooled.
class FakeUnitAnimation final : public BaseUnitAnimation {
public:
    void update(const battle::Unit* unit, int elapsed) override;
    void setColorTransform(const std::optional<gpu::ColorTransform>& transform) override;

private:
    void onLoad() override;

    /// The plain disc, the disc of a heavy unit, and the ring of an attacking one.
    Ref<display::NativeSprite> nativeSprite;
    Ref<display::NativeSprite> nativeSprite2;
    Ref<display::NativeSprite> nativeSprite3;
};

} // namespace mq::game

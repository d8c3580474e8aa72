#pragma once

#include "frameworks/skeletal/StarMC.h"
#include "game/screens/battle/animations/FacingAnimation.h"

namespace mq::game {

/// A turret that turns on a still base.
class GunAnimation final : public FacingAnimation {
public:
    /// `flash` is empty for a turret without a muzzle flash.
    GunAnimation(Ref<DirectionalAnimation> turret, Ref<display::StarMC> base, Ref<display::MultiAtlasMC> flash)
        : FacingAnimation(std::move(turret)), _base(std::move(base)), _flash(std::move(flash))
    {
    }

    void update(const battle::Unit* unit, int elapsed) override;
    void setDirection(double dx, double dy, bool flipped, const battle::Unit* unit) override;
    void onAttackReallyStarted(int startOffset) override;
    void onStopped() override { play("idle"); }
    void setColorTransform(const std::optional<gpu::ColorTransform>& transform) override;

private:
    void init() override;
    void onLoad() override;
    Point lineOfFire(const battle::Unit& unit) const;

    Ref<display::StarMC> _base;
    Ref<display::MultiAtlasMC> _flash;
};

} // namespace mq::game

#pragma once

#include "game/screens/battle/animations/projectiles/FlyingProjectileAnimation.h"

namespace mq::game {

/// A straight shot that bursts above all units where it hit.
class CommonProjectileAnimation final : public FlyingProjectileAnimation {
public:
    /// One that rotates is drawn pointing up, and is turned along its path.
    CommonProjectileAnimation(Ref<display::StarMC> shot, Ref<display::MultiAtlasMC> impact, bool rotates = false)
        : FlyingProjectileAnimation(std::move(shot), std::move(impact)), _rotates(rotates)
    {
    }

    void launch(const ProjectileFlight& flight) override;
    void update(int elapsed, Point position) override;

private:
    void onArrived() override;

    bool _rotates;
    Point _lastDrawnAt;
};

} // namespace mq::game

#pragma once

#include "game/screens/battle/animations/projectiles/FlyingProjectileAnimation.h"

namespace mq::game {

/// A whirlwind that winds up, travels, and blows itself out where it was last drawn.
class GargoyleProjectileAnimations final : public FlyingProjectileAnimation {
public:
    GargoyleProjectileAnimations(Ref<display::StarMC> shot, Ref<display::MultiAtlasMC> end,
                                 Ref<display::MultiAtlasMC> start)
        : FlyingProjectileAnimation(std::move(shot), std::move(end)), _start(std::move(start))
    {
    }

    void launch(const ProjectileFlight& flight) override;
    void update(int elapsed, Point position) override;

private:
    void onArrived() override;
    void endStartPhase();

    Ref<display::MultiAtlasMC> _start;
};

} // namespace mq::game

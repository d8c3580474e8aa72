#pragma once

#include "game/screens/battle/animations/FacingAnimation.h"

namespace mq::game {

/// A still tower with a creature on top that turns and attacks.
class CreepTowerAnimation final : public FacingAnimation {
public:
    CreepTowerAnimation(Ref<DirectionalAnimation> creature, Ref<display::MultiAtlasMC> tower)
        : FacingAnimation(std::move(creature)), _tower(std::move(tower))
    {
    }

    void onAttackReallyStarted(int startOffset) override;
    void onDeath() override { goToStaying(); }
    void setColorTransform(const std::optional<gpu::ColorTransform>& transform) override;

private:
    void init() override;
    void onLoad() override { goToStaying(); }
    void goToStaying() { play("stay"); }

    Ref<display::MultiAtlasMC> _tower;
};

} // namespace mq::game

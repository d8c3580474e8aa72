#pragma once

#include "game/screens/battle/animations/buildings/BaseBeamBuildingAnimation.h"
#include "game/screens/battle/animations/buildings/EyePulseAnimation.h"

namespace mq::game {

/// A lens whose beam stays on its target for as long as it attacks, and brightens with its glowing eye.
class InfernoAnimation final : public BaseBeamBuildingAnimation {
public:
    InfernoAnimation(Ref<display::MultiAtlasMC> body, Ref<BeamAnimation> beam, Ref<display::StarMC> hit,
                     Ref<EyePulseAnimation> eye)
        : BaseBeamBuildingAnimation(std::move(body), std::move(beam), std::move(hit)), _eye(std::move(eye))
    {
    }

    void update(const battle::Unit* unit, int elapsed) override;
    void onAttackStarted() override;

private:
    void onLoad() override;

    Ref<EyePulseAnimation> _eye;
};

} // namespace mq::game

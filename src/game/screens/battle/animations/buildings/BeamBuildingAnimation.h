#pragma once

#include "game/screens/battle/animations/buildings/BaseBeamBuildingAnimation.h"

namespace mq::game {

/// A main or side tower: each attack is a pulse at its top, then one flash of the beam.
class BeamBuildingAnimation final : public BaseBeamBuildingAnimation {
public:
    BeamBuildingAnimation(Ref<display::MultiAtlasMC> body, Ref<BeamAnimation> beam, Ref<display::StarMC> hit,
                          Ref<display::MultiAtlasMC> pulse)
        : BaseBeamBuildingAnimation(std::move(body), std::move(beam), std::move(hit)), _pulse(std::move(pulse))
    {
    }

    void update(const battle::Unit* unit, int elapsed) override;
    void onAttackStarted() override;
    void onAttackReallyStarted(int startOffset) override;
    double getAttackAnimDuration() const override { return _beam->getAnimDuration() * 1000; }

private:
    void onLoad() override;

    Ref<display::MultiAtlasMC> _pulse;
    int _playTime = 0;
};

} // namespace mq::game

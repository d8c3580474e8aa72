#pragma once

#include "game/screens/battle/animations/buildings/BaseBeamBuildingAnimation.h"

namespace mq::game {

/// A coil that unfolds to attack and folds away afterwards. It takes no tint.
class TeslaBuildingAnimation final : public BaseBeamBuildingAnimation {
public:
    TeslaBuildingAnimation(Ref<display::MultiAtlasMC> body, Ref<BeamAnimation> beam, Ref<display::MultiAtlasMC> pulse)
        : BaseBeamBuildingAnimation(std::move(body), std::move(beam), nullptr), _pulse(std::move(pulse))
    {
    }

    void update(const battle::Unit* unit, int elapsed) override;
    void onAttackStarted() override;
    void onAttackReallyStarted(int startOffset) override { activateBeam(startOffset); }
    void doneAttack() override;
    void setColorTransform(const std::optional<gpu::ColorTransform>&) override {}

private:
    void onLoad() override;
    void onUnfolded();
    void onFolded();

    Ref<display::MultiAtlasMC> _pulse;
    /// From the first attack of a series to the end of the last.
    bool _attackStatted = false;
    bool _towerFolds = false;
};

} // namespace mq::game

#pragma once

#include "game/screens/battle/animations/buildings/BeamAnimation.h"
#include "game/screens/battle/animations/buildings/IdleAnimation.h"

namespace mq::game {

/// A building that picks a target at the start of each attack and holds a beam on its body. Subclasses say when the
/// beam is on, and in which layer.
class BaseBeamBuildingAnimation : public IdleAnimation {
public:
    /// `hit` plays once at the beam's end, and may be empty.
    BaseBeamBuildingAnimation(Ref<display::MultiAtlasMC> body, Ref<BeamAnimation> beam, Ref<display::StarMC> hit)
        : IdleAnimation(std::move(body)), _beam(std::move(beam)), _hit(std::move(hit))
    {
    }

    void update(const battle::Unit* unit, int elapsed) override;
    void onAttackStarted() override;
    void onDeath() override { removeFromLayers(); }
    void clear() override;

protected:
    void onLoad() override;

    Ref<battle::Unit> findTarget() const { return renderInfo->gameLogic->getTargetById(_targetId); }
    bool isBeamActive() const { return _isBeamActive; }
    void activateBeam(int startOffset);
    void deactivateBeam();

    const Ref<BeamAnimation> _beam;
    const Ref<display::StarMC> _hit;

private:
    /// `dx` runs from the building to its target.
    void aimBeam(int elapsed, Point dx);

    bool _isBeamActive = false;
    double _targetId = -1;
    /// From the building to where a target was last seen.
    std::optional<Point> _lastDx;
};

} // namespace mq::game

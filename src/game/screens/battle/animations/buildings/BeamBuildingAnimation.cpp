/*
 * Times the pulse and the beam flash of an attack. The start of an attack plays the pulse, unless
 * one still shows, and stores the target; the real start then lights the beam if that target is
 * found, and update puts it out after one clip length.
 */
#include "game/screens/battle/animations/buildings/BeamBuildingAnimation.h"

#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

void BeamBuildingAnimation::onLoad()
{
    BaseBeamBuildingAnimation::onLoad();
    _pulse->setVisible(false);
    addToLayer(renderInfo->projectileLayer, _beam);
    addToLayer(renderInfo->projectileLayer, _pulse);
    addToLayer(renderInfo->projectileLayer, _hit->display());
}

void BeamBuildingAnimation::update(const battle::Unit* unit, int elapsed)
{
    BaseBeamBuildingAnimation::update(unit, elapsed);
    if (isBeamActive()) {
        _playTime += elapsed;
        if (_playTime > getAttackAnimDuration())
            deactivateBeam();
    }
    _pulse->setPosition(viewPosition() + firePointOffset(*unitLib));
    advanceIfVisible(*_pulse, elapsed);
}

void BeamBuildingAnimation::onAttackStarted()
{
    if (!_pulse->visible())
        playOnceAndHide(_pulse);
    BaseBeamBuildingAnimation::onAttackStarted();
}

void BeamBuildingAnimation::onAttackReallyStarted(int startOffset)
{
    if (!findTarget())
        return;
    // Time already missed counts as played: 200 into a flash of 500 leaves about 300.
    _playTime = startOffset;
    activateBeam(startOffset);
}

} // namespace mq::game

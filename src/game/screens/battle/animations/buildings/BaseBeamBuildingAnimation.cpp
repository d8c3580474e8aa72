/*
 * Keeps a beam aimed from a building at the target of its attack. The start of an attack stores
 * the target's id, the subclass switches the beam on and off, and update aims it anew while it is
 * on. The target is looked up by id each time, so when it is gone the beam holds the last place
 * seen.
 */
#include "game/screens/battle/animations/buildings/BaseBeamBuildingAnimation.h"

#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

void BaseBeamBuildingAnimation::onLoad()
{
    IdleAnimation::onLoad();
    _targetId = -1;
    // A place left from earlier use would otherwise be aimed at until a target is found.
    _lastDx.reset();
    deactivateBeam();
}

void BaseBeamBuildingAnimation::update(const battle::Unit* unit, int elapsed)
{
    IdleAnimation::update(unit, elapsed);
    if (!_isBeamActive)
        return;
    if (const Ref<battle::Unit> target = findTarget())
        _lastDx = toView(*target) + bodyOffset(AnimUtil::unitLib(*target)) - viewPosition();
    if (_lastDx)
        aimBeam(elapsed, *_lastDx);
}

void BaseBeamBuildingAnimation::aimBeam(int elapsed, Point dx)
{
    const Point muzzle = unitLib->firePoint.getPointFromAngle(angleOf(dx), false);
    // The beam sits at the building, so muzzle and dx stay relative to it, while the hit clip
    // needs the full sum.
    _beam->setPosition(viewPosition());
    _beam->update(elapsed, muzzle, dx);
    if (_hit) {
        _hit->display()->setVisible(true);
        _hit->display()->setPosition(viewPosition() + dx);
        advance(*_hit, elapsed);
    }
}

void BaseBeamBuildingAnimation::onAttackStarted()
{
    const Ref<battle::AttackState> attack = AnimUtil::attackState(findUnit().get());
    _targetId = attack ? attack->agroTarget : -1;
}

void BaseBeamBuildingAnimation::clear()
{
    IdleAnimation::clear();
    _beam->clear();
}

void BaseBeamBuildingAnimation::activateBeam(int startOffset)
{
    _isBeamActive = true;
    _beam->reset(startOffset);
    if (_hit)
        _hit->gotoAndPlay(EFFECT_LABEL, {.playTimes = 1});
}

void BaseBeamBuildingAnimation::deactivateBeam()
{
    _isBeamActive = false;
    _beam->setVisible(false);
    if (_hit)
        _hit->display()->setVisible(false);
}

} // namespace mq::game

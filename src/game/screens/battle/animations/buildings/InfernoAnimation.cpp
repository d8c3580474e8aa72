/*
 * Lights the beam when an attack starts and puts it out once the attack state is gone or its
 * attackLeft is used up. The eye swells and shrinks with the same condition, and its ratio sets
 * the beam's alpha.
 */
#include "game/screens/battle/animations/buildings/InfernoAnimation.h"

#include "game/screens/battle/AnimUtil.h"

namespace mq::game {

void InfernoAnimation::onLoad()
{
    BaseBeamBuildingAnimation::onLoad();
    _eye->putOut();
    addToLayer(renderInfo->unitLayer, _beam);
    addToLayer(renderInfo->projectileLayer, _hit->display());
    addToLayer(renderInfo->projectileLayer, _eye);
}

void InfernoAnimation::update(const battle::Unit* unit, int elapsed)
{
    const Ref<battle::AttackState> attack = AnimUtil::attackState(unit);
    const bool isAttacking = attack && attack->attackLeft > 0;
    if (!isAttacking)
        deactivateBeam();
    BaseBeamBuildingAnimation::update(unit, elapsed);

    _eye->update(elapsed, isAttacking);
    _eye->setPosition(viewPosition() + firePointOffset(*unitLib));
    // Read after the eye's update, so both match in the same frame: 250 of 500 gives 0.5.
    _beam->setAlpha(_eye->ratio());
}

void InfernoAnimation::onAttackStarted()
{
    activateBeam(0);
    BaseBeamBuildingAnimation::onAttackStarted();
}

} // namespace mq::game

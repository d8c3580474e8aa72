/*
 * Stacks a turning creature on a still tower and returns it to its staying clip when an attack
 * clip ends.
 */
#include "game/screens/battle/animations/buildings/CreepTowerAnimation.h"

namespace mq::game {

void CreepTowerAnimation::init()
{
    constexpr double PERCH_HEIGHT = 75;
    addChild(_tower)->setupPlayback("idle0");
    addChild(directionalAnimation->display())->setY(-PERCH_HEIGHT);
}

void CreepTowerAnimation::onAttackReallyStarted(int startOffset)
{
    // An attack clip that still runs is left to finish, not started over.
    if (directionalAnimation->currentLabel() != "attack")
        play("attack", {this, &CreepTowerAnimation::goToStaying}, startOffset);
}

void CreepTowerAnimation::setColorTransform(const std::optional<gpu::ColorTransform>& transform)
{
    FacingAnimation::setColorTransform(transform);
    _tower->setColorTransform(transform);
}

} // namespace mq::game

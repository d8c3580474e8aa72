/*
 * Puts a wind-up clip before the shot, both drifting along the same offsets. The shot stays hidden
 * until the wind-up's callback swaps the two, and the ending is attached to the projectile itself.
 */
#include "game/screens/battle/animations/projectiles/GargoyleProjectileAnimations.h"

namespace mq::game {

void GargoyleProjectileAnimations::launch(const ProjectileFlight& flight)
{
    FlyingProjectileAnimation::launch(flight);
    // Must come before the playback below, whose callback may show the shot at once.
    _shot->display()->setVisible(false);
    addChildAt(_start, 0);
    _start->setVisible(!targetInRadius);
    // For a shot first seen after its wind-up, the callback comes at once.
    if (!targetInRadius)
        _start->setupPlayback(EFFECT_LABEL, flight.timeFlown, {this, &GargoyleProjectileAnimations::endStartPhase});
}

void GargoyleProjectileAnimations::update(int elapsed, Point position)
{
    FlyingProjectileAnimation::update(elapsed, position);
    _start->setPosition(offset());
    advanceIfVisible(*_start, elapsed);
}

void GargoyleProjectileAnimations::endStartPhase()
{
    _start->setVisible(false);
    _shot->display()->setVisible(true);
    _shot->gotoAndPlay(EFFECT_LABEL);
}

void GargoyleProjectileAnimations::onArrived()
{
    // The flight may end while the wind-up still shows.
    _start->setVisible(false);
    addChild(_ending)->setPosition(offset());
}

} // namespace mq::game

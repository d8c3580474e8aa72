/*
 * Drifts a shot between two offsets by the share of its flight time, then plays its ending over
 * repeated calls of prepareToDie.
 */
#include "game/screens/battle/animations/projectiles/FlyingProjectileAnimation.h"

namespace mq::game {

void FlyingProjectileAnimation::launch(const ProjectileFlight& flight)
{
    _flight = flight;
    _shot->display()->setVisible(!targetInRadius);
}

void FlyingProjectileAnimation::update(int elapsed, Point)
{
    _flight.timeFlown += elapsed;
    _shot->display()->setPosition(offset());
    if (_shot->display()->visible())
        advance(*_shot, elapsed);
}

void FlyingProjectileAnimation::prepareToDie(int elapsed)
{
    // The ending's parent marks the arrival as handled, so onArrived must attach it or it would
    // run again.
    if (_ending->parent()) {
        advanceIfVisible(*_ending, elapsed);
        return;
    }
    _shot->display()->setVisible(false);
    onArrived();
    playOnceAndHide(_ending);
}

Point FlyingProjectileAnimation::offset() const
{
    // 150 of 600 gives 0.25; a flight time of 0 gives 1 without a division.
    const double share = _flight.timeFlown < _flight.flightTime ? _flight.timeFlown / _flight.flightTime : 1;
    return _flight.startOffset + (_flight.finishOffset - _flight.startOffset) * share;
}

} // namespace mq::game

/*
 * Keeps the unit's last facing and passes it to the directional clip. setDirection() stores the
 * angle and turns the running clip, and play() starts later labels with that stored angle, so the
 * direction should be set before a label is played.
 */
#include "game/screens/battle/animations/FacingAnimation.h"

namespace mq::game {

void FacingAnimation::update(const battle::Unit* unit, int elapsed)
{
    ReadAhead& reads = renderInfo->reads;
    reads.note(directionalAnimation.get(), sizeof(DirectionalAnimation));
    directionalAnimation->mc()->noteReads(reads);
    directionalAnimation->update(atUnitSpeed(unit, elapsed));
}

void FacingAnimation::setDirection(double dx, double dy, bool flipped, const battle::Unit*)
{
    const double direction = std::atan2(dy, dx);
    // An unchanged facing needs no work; after clear() the stored NaN makes this test fail, so the
    // next direction is taken.
    if (direction == _lastDirection && flipped == _isFlipped)
        return;
    _lastDirection = direction;
    _isFlipped = flipped;
    directionalAnimation->switchDirection(direction, flipped);
}

void FacingAnimation::clear()
{
    BaseUnitAnimation::clear();
    // No direction equals this one, so the next unit's first clip starts afresh.
    _lastDirection = NaN;
}

void FacingAnimation::setColorTransform(const std::optional<gpu::ColorTransform>& transform)
{
    directionalAnimation->setColorTransform(transform);
}

void FacingAnimation::play(std::string_view label, const Handler<>& onLoopComplete, int startOffset, double speed)
{
    directionalAnimation->play(label, _lastDirection, _isFlipped, onLoopComplete, startOffset, speed);
}

int FacingAnimation::atUnitSpeed(const battle::Unit* unit, int elapsed) const
{
    // Without a unit, as after its death, time runs unscaled. Fractions are dropped: 33 ms at half
    // speed gives 16.
    return unit ? trunc32(elapsed * renderInfo->gameLogic->getUnitSpeedMulti(*unit)) : elapsed;
}

} // namespace mq::game

/*
 * Turns a turret along the line from its muzzle to its target as seen on screen, and plays its
 * attack clip and flash. The line is worked out anew whenever a direction is set for a unit, and
 * the direction passed in counts only without one. The flash may be empty, so its uses are
 * guarded.
 */
#include "game/screens/battle/animations/buildings/GunAnimation.h"

#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

void GunAnimation::init()
{
    addChild(_base->display());
    addChild(directionalAnimation->display());
    if (_flash)
        addChild(_flash);
}

void GunAnimation::onLoad()
{
    play("idle");
    if (_flash)
        _flash->setVisible(false);
}

void GunAnimation::update(const battle::Unit* unit, int elapsed)
{
    FacingAnimation::update(unit, elapsed);
    if (_flash)
        advanceIfVisible(*_flash, elapsed);
}

void GunAnimation::setDirection(double dx, double dy, bool flipped, const battle::Unit* unit)
{
    // The line of fire is on screen already, so the turn that the clip makes for the second player is undone first.
    const Point direction = unit ? lineOfFire(*unit) * (flipped ? -1 : 1) : Point{dx, dy};
    FacingAnimation::setDirection(direction.x, direction.y, flipped, unit);
}

Point GunAnimation::lineOfFire(const battle::Unit& unit) const
{
    // This point comes from the unit itself, so there is a line even without an attack or once the
    // target is gone; only the height correction then drops out.
    Point aim = toView({unit.targetX, unit.targetY});
    const Ref<battle::AttackState> attack = AnimUtil::attackState(&unit);
    // A turret aims low: the target's height counts downward.
    if (const Ref<battle::Unit> target = attack ? renderInfo->gameLogic->getTargetById(attack->agroTarget) : nullptr)
        aim = aim - bodyOffset(AnimUtil::unitLib(*target));
    return aim - (viewPosition() + firePointOffset(*unitLib));
}

void GunAnimation::onAttackReallyStarted(int startOffset)
{
    play("attack", {this, &GunAnimation::onStopped}, startOffset);
    if (_flash) {
        // Placed once per attack, at the angle drawn at that moment, so the flash does not follow
        // a turret that turns on.
        _flash->setPosition(unitLib->firePoint.getPointFromAngle(drawnAngle(), false));
        playOnceAndHide(_flash);
    }
}

void GunAnimation::setColorTransform(const std::optional<gpu::ColorTransform>& transform)
{
    FacingAnimation::setColorTransform(transform);
    _base->setColorTransform(transform);
}

} // namespace mq::game

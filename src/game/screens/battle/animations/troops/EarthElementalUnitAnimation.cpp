/*
 * Swaps the body for the death clip when the troop dies, and lets update() advance that clip until
 * it hides itself, which makes the troop ready to go. onLoad() undoes the swap for the next use.
 */
#include "game/screens/battle/animations/troops/EarthElementalUnitAnimation.h"

#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

void EarthElementalUnitAnimation::onLoad()
{
    StandardUnitAnimation::onLoad();
    directionalAnimation->display()->setVisible(true);
    _death->removeFromParent();
    _startDeath = false;
}

void EarthElementalUnitAnimation::update(const battle::Unit* unit, int elapsed)
{
    StandardUnitAnimation::update(unit, elapsed);
    if (_startDeath)
        advanceIfVisible(*_death, elapsed);
}

void EarthElementalUnitAnimation::onDeath()
{
    directionalAnimation->display()->setVisible(false);
    playOnceAndHide(addChild(_death));
    _startDeath = true;
}

} // namespace mq::game

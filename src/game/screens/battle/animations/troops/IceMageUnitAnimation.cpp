/*
 * Loops both effects on time scaled by atUnitSpeed(), so they follow the unit's pace. They advance
 * outside the base update, which returns at once when there is no unit.
 */
#include "game/screens/battle/animations/troops/IceMageUnitAnimation.h"

#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

void IceMageUnitAnimation::onLoad()
{
    StandardUnitAnimation::onLoad();
    addChild(_backMC)->setupPlayback(EFFECT_LABEL);
    addChild(_frontMC)->setupPlayback(EFFECT_LABEL);
}

void IceMageUnitAnimation::update(const battle::Unit* unit, int elapsed)
{
    const int lived = atUnitSpeed(unit, elapsed);
    _backMC->advanceTime(lived);
    _frontMC->advanceTime(lived);
    StandardUnitAnimation::update(unit, elapsed);
}

} // namespace mq::game

/*
 * Counts down the stun's duration, plus the unit's remaining deploy time if the unit is found, and
 * then calls extinction(). Emptying the optional first keeps later updates from calling it again.
 */
#include "game/screens/battle/animations/spells/StunMagicAnimation.h"

#include "game/logicServer/lib/AbilityLibItems.h"

namespace mq::game {

void StunMagicAnimation::onLoad()
{
    MagicAnimation::onLoad();
    const Ref<battle::Unit> unit = findUnit();
    _timeLeft = unitLib->requireAbility<battle::StunAbilityLibItem>().duration + (unit ? unit->deployLeft : 0);
}

void StunMagicAnimation::update(const battle::Unit* unit, int elapsed)
{
    MagicAnimation::update(unit, elapsed);
    if (!_timeLeft)
        return;
    *_timeLeft -= elapsed;
    if (*_timeLeft <= 0) {
        _timeLeft.reset();
        extinction();
    }
}

} // namespace mq::game

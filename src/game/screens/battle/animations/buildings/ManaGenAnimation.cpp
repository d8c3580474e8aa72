#include "game/screens/battle/animations/buildings/ManaGenAnimation.h"

#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

void ManaGenAnimation::onLoad()
{
    IdleAnimation::onLoad();
    _lastCooldown = Infinity;
    _effect->setVisible(false);
    addToLayer(renderInfo->topLayer, _effect);
}

void ManaGenAnimation::update(const battle::Unit* unit, int elapsed)
{
    IdleAnimation::update(unit, elapsed);
    advanceIfVisible(*_effect, elapsed);
    // The effect is drawn for an origin that lies as far below the building as its body lies above.
    _effect->setPosition(viewPosition() - bodyOffset(*unitLib));

    const auto regen = AnimUtil::getAbilityState<battle::ManaRegenState>(unit);
    if (!regen)
        return;
    // An unset timer is not a number, so winding it up for the first time does not count.
    if (regen->isCooldownSet && regen->cooldownLeft > _lastCooldown)
        playOnceAndHide(_effect);
    _lastCooldown = regen->cooldownLeft;
}

} // namespace mq::game

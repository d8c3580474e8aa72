/*
 * Works out the ends and the timing of a throw once, at loading, and hands them to the subclass's
 * throwAt. Each update then passes on the elapsed time and the current game time. Without a strike
 * state or a main tower nothing is thrown, and the animation is ready to die at once.
 */
#include "game/screens/battle/animations/spells/DistantStrikeAnimation.h"

#include "game/logicServer/abilities/StrikeAbilities.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

void DistantStrikeAnimation::onLoad()
{
    const Ref<battle::Unit> spell = findUnit();
    const auto state = AnimUtil::getAbilityState<battle::DistantDamageState>(spell.get());
    const Ref<battle::Unit> tower =
        state ? renderInfo->gameLogic->findBuilding(battle::UnitLibrary::MAIN_TOWER, spell->owner, true, true)
              : nullptr;
    _isThrown = static_cast<bool>(tower);
    if (!_isThrown)
        return;

    const auto& ability = unitLib->requireAbility<battle::DistantDamageAbilityLibItem>();
    const int timeLeft = trunc32(battle::DistantDamageAbility::getTimeTillEffect(spell.get(), *state));
    // The strike time is absolute: at game time 10000 with 1500 left it is 11500.
    throwAt({.tower = *tower,
             .target = *spell,
             .radius = ability.radius,
             .muzzle = firePointOffset(AnimUtil::unitLib(*tower)),
             .time = renderInfo->gameTime() + timeLeft,
             .flightTime = tower->distanceTo(*spell) / ability.speed});
}

void DistantStrikeAnimation::update(const battle::Unit*, int elapsed)
{
    // Without a throw the subclass has never been given a flight to update.
    if (_isThrown)
        updateFlight(elapsed, renderInfo->gameTime());
}

} // namespace mq::game

/*
 * Turns the changing state of one ability into single warnings: update() reads the state, and
 * _mayWarn lets one warning through until the ability re-arms it.
 */
#include "game/screens/battle/hud/boss/PlayerAbilityController.h"

#include "game/logicServer/state/PlayerAbilityStates.h"
#include "game/logicServer/state/WorldState.h"

namespace mq::game {

const battle::PlayerAbilityState& PlayerAbilityController::getState(const battle::WorldState& state) const
{
    // at() throws if the player has no ability at this index.
    return *state.gameState->requirePlayer(player).abilities.at(index);
}

void PlayerAbilityController::update(const battle::WorldState& state)
{
    const battle::PlayerAbilityState& ability = getState(state);
    if (const auto* retaliation = dynamic_cast<const battle::ManaRetaliationState*>(&ability)) {
        if (retaliation->durationLeft > 0)
            warnOnce();
        else
            _mayWarn = true;
    } else if (const auto* recurring = dynamic_cast<const battle::RecurringAbilityState*>(&ability)) {
        followCooldown(*recurring);
    }
}

void PlayerAbilityController::followCooldown(const battle::RecurringAbilityState& ability)
{
    const auto* punishment = dynamic_cast<const battle::UnitPunishmentState*>(&ability);
    if (punishment && punishment->state != battle::UnitPunishmentState::STATE_BETWEEN_ATTACKS) {
        // With 0 remembered, any positive cooldown after the attack counts as new and re-arms the
        // warning.
        _lastCooldown = 0;
        return;
    }
    if (ability.cooldown < WARNING_TIME)
        warnOnce();
    // A cooldown that rose has restarted. Falling from 3100 to 2900 warns, 2800 stays silent, and
    // a jump to 10000 re-arms.
    if (_lastCooldown.value_or(ability.startingCooldown) < ability.cooldown)
        _mayWarn = true;
    _lastCooldown = ability.cooldown;
}

void PlayerAbilityController::warnOnce()
{
    // The |= keeps a warning that has not been shown yet.
    canShowText |= std::exchange(_mayWarn, false);
}

} // namespace mq::game

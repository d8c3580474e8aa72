#pragma once

#include "game/logicServer/abilities/PlayerAbility.h"

#include <string>

namespace mq::battle {

/// Sends waves of units that are invulnerable for a time.
class CreateImmortalsAbility : public PlayerAbility {
public:
    void update(double dt, PlayerData& player, PlayerAbilityState& state, GameLogic& logic) const override;
};

/// Freezes the opponent's mana for a time when one of the listed kinds is killed.
class ManaRetaliationAbility : public PlayerAbility {
public:
    /// The key that the opponent's `manaRegenModifiers` hold during the freeze.
    static std::string getMyKey(const PlayerData& owner);

    void update(double dt, PlayerData& player, PlayerAbilityState& state, GameLogic& logic) const override;
    void onUnitKilled(const Unit& unit, PlayerData& player, PlayerAbilityState& state, GameLogic& logic) const override;
};

/// Counts the opponent's troops, and after a delay strikes the harder the more they were.
class UnitPunishmentAbility : public PlayerAbility {
public:
    void update(double dt, PlayerData& player, PlayerAbilityState& state, GameLogic& logic) const override;
};

/// Clears the field of the listed types from time to time.
class KillAllAbility : public PlayerAbility {
public:
    void update(double dt, PlayerData& player, PlayerAbilityState& state, GameLogic& logic) const override;
};

/// Changes both players' mana regeneration for good.
class CustomManaregenAbility : public PlayerAbility {
public:
    void update(double dt, PlayerData& player, PlayerAbilityState& state, GameLogic& logic) const override;
};

} // namespace mq::battle

#pragma once

#include <optional>
#include <string>

namespace mq::battle {
class PlayerAbilityState;
struct RecurringAbilityState;
struct WorldState;
} // namespace mq::battle

namespace mq::game {

/// Watches one ability of a boss and decides when its warning is due: shortly before a cooldown runs out, or when a
/// mana retaliation begins.
class PlayerAbilityController {
public:
    /// Battle milliseconds between the warning and the end of the cooldown.
    static constexpr int WARNING_TIME = 3000;

    /// Set when a warning is due; whoever shows it clears it.
    bool canShowText = false;
    /// The ability's holder, and its place among that player's abilities.
    std::string player;
    int index;

    PlayerAbilityController(std::string playerId, int abilityIndex) : player(std::move(playerId)), index(abilityIndex)
    {
    }

    void update(const battle::WorldState& state);
    const battle::PlayerAbilityState& getState(const battle::WorldState& state) const;

private:
    void followCooldown(const battle::RecurringAbilityState& ability);
    void warnOnce();

    bool _mayWarn = true;
    /// An unset cooldown is NaN, and so neither warns nor counts as a new one.
    std::optional<double> _lastCooldown;
};

} // namespace mq::game

#pragma once

#include "game/logicServer/abilities/AbilityFactory.h"
#include "game/logicServer/state/AbilityState.h"
#include "platform/core/Numbers.h"

#include <optional>
#include <string>

namespace mq::battle {

/// A player ability has no library item: its tuning travels in its state. Times are milliseconds of game time.
class PlayerAbilityState : public AbilityState {
public:
    /// The warning shown to the players.
    std::optional<std::string> text;

    using AbilityState::AbilityState;
    /// The state of the class that the record's `libId` names.
    static Ref<PlayerAbilityState> createFor(const Value& record);

    /// Reads the plain form, or the library form: one with an `_id`, the values under `data`, and lists of records.
    void parse(const Value& record) override;
    void describe(FieldTable& table) override;

    PlayerAbilityState(const PlayerAbilityState&) = default;

protected:
    /// See AbilityState.
    PlayerAbilityState& operator=(const PlayerAbilityState&) = default;
};

/// An ability that acts again and again, a random time apart.
struct RecurringAbilityState : PlayerAbilityState {
    double cooldownMin = NaN;
    double cooldownMax = NaN;
    double startingCooldown = NaN;
    double warningTime = 1000;
    bool isCooldownSet = false;
    /// Counts as run out while it is not set.
    double cooldown = NaN;

    using PlayerAbilityState::PlayerAbilityState;
    void describe(FieldTable& table) override;

    RecurringAbilityState(const RecurringAbilityState&) = default;

protected:
    /// See AbilityState.
    RecurringAbilityState& operator=(const RecurringAbilityState&) = default;
};

struct CreateImmortalsState
    : AbilityStateOf<CreateImmortalsState, AbilityFactory::P_CREATE_IMMORTALS, RecurringAbilityState> {
    std::vector<double> cards;
    bool ignoreMana = false;
    /// How long the spawned units are invulnerable.
    double duration = NaN;
    /// The spawn area of the second player; the first player's is its mirror image.
    double minX = NaN;
    double maxX = NaN;
    double minY = NaN;
    double maxY = NaN;

    void describe(FieldTable& table) override;
};

struct ManaRetaliationState
    : AbilityStateOf<ManaRetaliationState, AbilityFactory::P_MANA_RETALIATION, PlayerAbilityState> {
    /// The owner's unit kinds whose death is avenged.
    std::vector<double> targetLibIds;
    double duration = NaN;
    double multiplier = NaN;
    double durationLeft = NaN;

    void describe(FieldTable& table) override;
};

struct UnitPunishmentState
    : AbilityStateOf<UnitPunishmentState, AbilityFactory::P_UNIT_PUNISHMENT, RecurringAbilityState> {
    static constexpr int STATE_RAW = 0;
    static constexpr int STATE_BETWEEN_ATTACKS = 1;
    static constexpr int STATE_TARGETS_AQUIRED = 2;

    /// The time from marking to striking.
    double delay = NaN;
    double damagePerUnit = NaN;
    /// Unit kinds, the preferred one first.
    std::vector<double> targetsPriority;
    /// None of the phases, so `startingCooldown` counts only when the data sets STATE_RAW. Peers compare this value.
    double state = -1;
    double targetsCount = 0;

    void describe(FieldTable& table) override;
};

struct KillAllState : AbilityStateOf<KillAllState, AbilityFactory::P_KILL_ALL, RecurringAbilityState> {
    bool affectsBoth = false;
    /// Unit types.
    std::vector<double> targets;

    void describe(FieldTable& table) override;
};

struct CustomManaregenState
    : AbilityStateOf<CustomManaregenState, AbilityFactory::P_CUSTOM_MANAREGEN, PlayerAbilityState> {
    double myMultiplier = NaN;
    double opponentMultiplier = NaN;
    /// Only the data can set it; the ability then does nothing.
    bool activated = false;

    void describe(FieldTable& table) override;
};

} // namespace mq::battle

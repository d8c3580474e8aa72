/*
 * Reads the states of player abilities from records of two forms and names their fields.
 * createFor() has the factory choose the class, and parse() brings a library record to the plain
 * form before the base class reads it. Each describe() calls that of its base first, so the shared
 * fields come before a state's own.
 */
#include "game/logicServer/state/PlayerAbilityStates.h"

#include "game/logicServer/FieldTable.h"

namespace mq::battle {

namespace {

/// In the library form a list holds records; the state wants one key of each.
struct RecordList {
    const char* key;
    const char* itemKey;
};

constexpr RecordList RECORD_LISTS[] = {
    {"cards", "id"},
    {"targetLibIds", "id"},
    {"targetsPriority", "id"},
    {"targets", "type"},
};

Value plainFormOf(const Value& data)
{
    // The lists are replaced in a clone, so that the record being read keeps its own.
    Value plain = data.clone();
    for (const auto& [key, itemKey] : RECORD_LISTS) {
        // A missing list stays missing instead of turning into an empty one.
        if (!data.has(key))
            continue;
        Value numbers = Value::array();
        // For `targets`, records with `type` 1 and 3 become the list 1, 3.
        for (const Value& item : itemsOfList(data[key]))
            numbers.push(item[itemKey]);
        plain.set(key, numbers);
    }
    return plain;
}

} // namespace

Ref<PlayerAbilityState> PlayerAbilityState::createFor(const Value& record)
{
    // `libId` is taken from the outer record in both forms, so in the library form it has to stand
    // beside `_id`, not only under `data`.
    Ref<PlayerAbilityState> state = AbilityFactory::getPlayerAbilityStateById(record["libId"].toNumber());
    state->parse(record);
    return state;
}

void PlayerAbilityState::parse(const Value& record)
{
    // Once `_id` is present, only what is under `data` reaches the fields; values beside it are
    // passed over.
    AbilityState::parse(record.has("_id") ? plainFormOf(record["data"]) : record);
}

void PlayerAbilityState::describe(FieldTable& table)
{
    AbilityState::describe(table);
    table("text", text);
}

void RecurringAbilityState::describe(FieldTable& table)
{
    PlayerAbilityState::describe(table);
    table("cooldownMin", cooldownMin);
    table("cooldownMax", cooldownMax);
    table("startingCooldown", startingCooldown);
    table("warningTime", warningTime);
    table("isCooldownSet", isCooldownSet);
    table("cooldown", cooldown);
}

void CreateImmortalsState::describe(FieldTable& table)
{
    RecurringAbilityState::describe(table);
    table("cards", cards);
    table("ignoreMana", ignoreMana);
    table("duration", duration);
    table("minX", minX);
    table("maxX", maxX);
    table("minY", minY);
    table("maxY", maxY);
}

void ManaRetaliationState::describe(FieldTable& table)
{
    PlayerAbilityState::describe(table);
    table("targetLibIds", targetLibIds);
    table("duration", duration);
    table("multiplier", multiplier);
    table("durationLeft", durationLeft);
}

void UnitPunishmentState::describe(FieldTable& table)
{
    RecurringAbilityState::describe(table);
    table("delay", delay);
    table("damagePerUnit", damagePerUnit);
    table("targetsPriority", targetsPriority);
    table("state", state);
    table("targetsCount", targetsCount);
}

void KillAllState::describe(FieldTable& table)
{
    RecurringAbilityState::describe(table);
    table("affectsBoth", affectsBoth);
    table("targets", targets);
}

void CustomManaregenState::describe(FieldTable& table)
{
    // Goes straight to the player ability's fields: this state does not recur and has no
    // cooldowns.
    PlayerAbilityState::describe(table);
    table("myMultiplier", myMultiplier);
    table("opponentMultiplier", opponentMultiplier);
    table("activated", activated);
}

} // namespace mq::battle

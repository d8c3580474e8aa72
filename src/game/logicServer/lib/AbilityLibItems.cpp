/*
 * Ties the keys of ability records to the fields of the ability types, picks the targets of a
 * targeted strike and parses point lists. The area abilities build on each other: each `describe`
 * calls its parent's first, then adds its own rows. The summon, mana, suicide and clone ones list
 * just their own fields.
 */
#include "game/logicServer/lib/AbilityLibItems.h"

#include "game/logicServer/FieldTable.h"

#include <algorithm>

namespace mq::battle {

void AreaAbilityLibItem::describe(FieldTable& table)
{
    BaseAbilityLibItem::describe(table);
    describeTypeTable(table, "agroTypes", agroTypes);
    table("radius", radius);
    table("canTargetFlying", canTargetFlying);
}

void AreaDamageLibItem::describe(FieldTable& table)
{
    AreaAbilityLibItem::describe(table);
    describeTypeTable(table, "damageToTypeMulti", damageToTypeMulti);
    table("damage", damage);
}

void AreaEffectLibItem::describe(FieldTable& table)
{
    AreaAbilityLibItem::describe(table);
    // Holds for the repeating effects too, as their `describe` passes through here.
    table.ignoreOtherKeys();
    table("duration", duration);
    table.factor("scaling", scaling);
}

void RepeatingEffectLibItem::describe(FieldTable& table)
{
    AreaEffectLibItem::describe(table);
    table("delay", delay);
    table("count", count);
}

// Has its own `delay` and `count` because it descends from the damage branch, not from the
// repeating effects.
void DamageAbilityLibItem::describe(FieldTable& table)
{
    AreaDamageLibItem::describe(table);
    table("delay", delay);
    table("count", count);
}

// Sorts its own copy, so the caller's list keeps its order. LOW puts the least virtual health
// first, NONE leaves the order alone, and the rest, NaN included, put the most first. With healths
// 10, 30, 20 and two targets, LOW gives 10 and 20, HIGH 30 and 20.
UnitList TargetedDamageAbilityLibItem::getTargets(UnitList candidates) const
{
    const auto virtualHealth = [](const Ref<Unit>& unit) { return unit->virtualHealth; };
    if (agroPriority == AgroTypeLibrary::LOW)
        std::ranges::stable_sort(candidates, std::less(), virtualHealth);
    else if (agroPriority != AgroTypeLibrary::NONE)
        std::ranges::stable_sort(candidates, std::greater(), virtualHealth);
    // The lower bound must be applied before the cast: -1 would become a huge size and keep every
    // candidate, where now it keeps none. The upper bound stops `resize` from adding empty entries
    // when there are fewer candidates than targets.
    candidates.resize(std::min(candidates.size(), static_cast<std::size_t>(std::max(trunc32(numTargets), 0))));
    return candidates;
}

void TargetedDamageAbilityLibItem::describe(FieldTable& table)
{
    AreaDamageLibItem::describe(table);
    table.ignoreOtherKeys();
    table("agroPriority", agroPriority);
    table("numTargets", numTargets);
}

void DamageOnDeathAbilityLibItem::describe(FieldTable& table)
{
    AreaDamageLibItem::describe(table);
    table.ignoreOtherKeys();
}

void DistantDamageAbilityLibItem::describe(FieldTable& table)
{
    AreaDamageLibItem::describe(table);
    table("speed", speed);
}

void SummonAbilityLibItem::describe(FieldTable& table)
{
    table.ignoreOtherKeys();
    table("unitId", unitId);
    table("count", count);
    table("cooldown", cooldown);
    table("startWithCooldown", startWithCooldown);
    table("maxSummons", maxSummons);
    table("noclipTime", noclipTime);
    table("levelDelta", levelDelta);
}

void SummonOnDeathAbilityLibItem::describe(FieldTable& table)
{
    table.ignoreOtherKeys();
    table("unitId", unitId);
    // A list of points needs parsing, so this row passes a function, which replaces the whole
    // grid.
    table.input("grid", [&](const Value& points) { grid = parseGrid(points); });
}

void BleedOutAbilityLibItem::describe(FieldTable& table)
{
    BaseAbilityLibItem::describe(table);
    table("lifetime", lifetime);
}

void ManaRegenAbilityLibItem::describe(FieldTable& table)
{
    table.ignoreOtherKeys();
    table("cooldown", cooldown);
    table("amount", amount);
}

void SuicideAbilityLibItem::describe(FieldTable& table)
{
    table.ignoreOtherKeys();
    table("delay", delay);
}

void CloneAbilityLibItem::load(const Value& record)
{
    BaseAbilityLibItem::load(record);
    // Both tables come from the same record and feed `levelOfCopy`: with base 3, increase 0.5 and
    // a clone card at level 4, the copy gets 3 + floor(1.5) = 4.
    base = RarityTable::parse(record, "Base");
    increase = RarityTable::parse(record, "Increase");
}

void CloneAbilityLibItem::describe(FieldTable& table)
{
    table.ignoreOtherKeys();
    table("manaDiff", manaDiff);
    table("targetsOpponent", targetsOpponent);
}

// Keeps the list's order and takes points as records with `x` and `y`, not as pairs. An empty list
// gives an empty grid; a caller that needs points has to check, as the waypoint parser does.
std::vector<Dot> parseGrid(const Value& points)
{
    std::vector<Dot> grid;
    for (const Value& point : itemsOfList(points))
        grid.emplace_back(point["x"].toNumber(), point["y"].toNumber());
    return grid;
}

} // namespace mq::battle

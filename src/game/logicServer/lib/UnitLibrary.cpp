/*
 * Turns unit records into unit kinds, and kinds into new units. Loading a kind also creates an
 * ability item for each entry of its `abilities`, kept both in list order and by id; getUnit later
 * walks the list to give the unit a state for each. Separately, a pointer remembers the first
 * library made, and FirePoint works out where shots start.
 */
#include "game/logicServer/lib/UnitLibrary.h"

#include "game/logicServer/FieldTable.h"

#include <fmt/format.h>

#include <numbers>

namespace mq::battle {

namespace {

// Owns nothing. It is cleared when that library is destroyed or resigns, and no existing library
// moves up: if A and then B are made and A goes, instance() is null until another is constructed.
UnitLibrary* firstLibrary = nullptr;

FirePoint parseFirePoint(const Value& record)
{
    const Value& dx = record["dx"];
    // Without a numeric `dx` the whole point is zero, even if the record has `dy` and `radius`.
    if (!dx.hasValue() || std::isnan(dx.toNumber()))
        return {};
    return {dx.toNumber(), record["dy"].toNumber(), record["radius"].toNumber()};
}

} // namespace

Point FirePoint::getPoint(double x, double y) const
{
    // The vector is scaled to the length `radius`: with dx 0, dy -10 and radius 5, the vector (3,
    // 4) has length 5 and gives (3, -6). It must not be (0, 0), as the division needs a length
    // above 0.
    const double length = Dot(x, y).getLength();
    return {dx + x / length * radius, dy + y / length * radius};
}

Point FirePoint::getPointFromAngle(double angle, bool flipped) const
{
    // Flipping turns the direction by half a circle; `dx` and `dy` stay as they are.
    const Dot direction = Dot::fromAngle(flipped ? angle + std::numbers::pi : angle);
    return {dx + radius * direction.x, dy + radius * direction.y};
}

Ref<Unit> UnitLibItem::getUnit() const
{
    Ref<Unit> unit = create<Unit>();
    unit->libId = id;
    unit->setStrength(0, health);
    unit->collisionWeight = collisionWeight;
    // Keeps the order of the kind's list, so a state and its item share the same index.
    for (const Ref<BaseAbilityLibItem>& item : abilities)
        unit->abilities.push_back(AbilityFactory::getAbilityStateById(item->id));
    return unit;
}

void UnitLibItem::load(const Value& record)
{
    data = record;
    FieldTable::read(record, *this);
    // Needs `type` from the read above, and relies on building, side tower and main tower being
    // consecutive values, 4 to 6. Types 3 and 7 give false.
    isBuildingOrTower = type >= UnitTypeLibrary::BUILDING && type <= UnitTypeLibrary::MAIN_TOWER;
}

void UnitLibItem::describe(FieldTable& table)
{
    table.ignoreOtherKeys();
    table("id", id);
    table("title", title);
    table("type", type);
    table("isFlying", isFlying);
    table("health", health);
    table("collisionRadius", collisionRadius);
    table("collisionWeight", collisionWeight);
    table("assets", assets);
    table("animationOffset", animationOffset);
    table("animationHeight", animationHeight);
    table("hpHeight", hpHeight);
    table("animationSpeed", animationSpeed);
    table("footsteps", footsteps);
    table("hit", hit);
    table("deploy", deploy);
    table("audioOffset", audioOffset);
    table.factor("dsEffectSize", dsEffectSize);
    table.input("abilities", [&](const Value& entries) { loadAbilities(entries); });
    table.input("firePoint", [&](const Value& record) { firePoint = parseFirePoint(record); });
}

void UnitLibItem::loadAbilities(const Value& entries)
{
    // Items are only appended, never cleared, so a kind is to be loaded once;
    // ItemLibrary::loadData makes a fresh one for each record.
    for (const Value& entry : itemsOfList(entries)) {
        // The id picks the class of the item, and with it the describe that reads the entry's
        // data.
        const Ref<BaseAbilityLibItem> item = AbilityFactory::getLibById(entry["id"].toNumber());
        Value record = entry["data"];
        if (!record.isObject())
            throw Error(fmt::format("Unknown ability id={}: its entry has no data", item->id));
        // The record is shared with the library's source, so the library is written back with the id in it.
        record.set("id", item->id);
        item->load(record);
        abilities.push_back(item);
        // The index is not checked here: the factory's ids must lie from 0 to below ID_LIMIT. Of
        // two entries with one id, `abilities` keeps both.
        abilitiesById[static_cast<std::size_t>(item->id)] = item;
    }
}

void UnitLibItem::throwLacksAbility(int abilityId) const
{
    throw Error(fmt::format("Unit id={} has no ability id={}", id, abilityId));
}

UnitLibrary::UnitLibrary(std::string name) : ItemLibrary(std::move(name))
{
    if (!firstLibrary)
        firstLibrary = this;
}

UnitLibrary::~UnitLibrary()
{
    resignAsInstance();
}

void UnitLibrary::resignAsInstance()
{
    if (firstLibrary == this)
        firstLibrary = nullptr;
}

UnitLibrary* UnitLibrary::instance()
{
    return firstLibrary;
}

Ref<BaseAbilityLibItem> UnitLibrary::getAbility(double unitId, int abilityId) const
{
    // An unknown unit kind throws, whereas an ability that the kind lacks, or an id outside the
    // array, gives null. A negative id becomes a huge index and fails the same test.
    const auto& abilities = require(unitId).abilitiesById;
    const auto index = static_cast<std::size_t>(abilityId);
    return index < abilities.size() ? abilities[index] : nullptr;
}

} // namespace mq::battle

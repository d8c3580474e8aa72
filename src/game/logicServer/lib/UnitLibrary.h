#pragma once

#include "game/logicServer/lib/BaseAbilityLibItem.h"
#include "game/logicServer/lib/ItemLibrary.h"
#include "game/logicServer/state/Unit.h"
#include "platform/core/Geometry.h"

namespace mq::battle {

/// Where a unit's projectiles and beams start, in view units from the unit's place on screen.
struct FirePoint {
    double dx = 0;
    double dy = 0;
    double radius = 0;

    /// The start of a shot along the vector (x, y).
    Point getPoint(double x, double y) const;
    Point getPointFromAngle(double angle, bool flipped) const;
};

/// One kind of troop, spell, building or tower.
struct UnitLibItem {
    int id = 0;
    std::string title;
    /// A UnitTypeLibrary value.
    int type = 0;
    bool isBuildingOrTower = false;
    bool isFlying = false;
    /// At level 1.
    double health = NaN;
    double collisionRadius = NaN;
    double collisionWeight = NaN;
    /// In the order in which a step runs them.
    std::vector<Ref<BaseAbilityLibItem>> abilities;
    /// Empty where the kind lacks the ability; of two with one id the later wins.
    std::array<Ref<BaseAbilityLibItem>, AbilityFactory::ID_LIMIT> abilitiesById;

    /// The rest is for the views. Asset library ids:
    std::vector<int> assets;
    FirePoint firePoint;
    /// Milliseconds by which the attack animation leads the hit.
    double animationOffset = NaN;
    /// How far above the unit's place shots aim, in view units.
    double animationHeight = NaN;
    double hpHeight = NaN;
    double animationSpeed = NaN;
    double dsEffectSize = 1;
    /// Sound ids; 0 means none.
    int footsteps = 0;
    int hit = 0;
    int deploy = 0;
    double audioOffset = NaN;
    /// The record as it was loaded, for the keys that have no field.
    Value data;

    /// The kind's item of that class, or null.
    template <class Item> const Item* ability() const
    {
        return static_cast<const Item*>(abilitiesById[Item::ID].get());
    }
    /// Throws when the kind lacks the ability.
    template <class Item> const Item& requireAbility() const
    {
        if (!abilitiesById[Item::ID])
            throwLacksAbility(Item::ID);
        return *ability<Item>();
    }

    /// A new unit of this kind with unscaled health, still without owner, place, level and id.
    Ref<Unit> getUnit() const;

    void load(const Value& record);
    void describe(FieldTable& table);

private:
    void loadAbilities(const Value& entries);
    [[noreturn]] void throwLacksAbility(int abilityId) const;
};

class UnitLibrary : public ItemLibrary<UnitLibItem> {
public:
    /// The kind ids of the towers. Their types are in UnitTypeLibrary, and differ.
    static constexpr int MAIN_TOWER = 1;
    static constexpr int SIDE_TOWER = 2;

    explicit UnitLibrary(std::string name = "unit");
    UnitLibrary(const UnitLibrary&) = delete;
    ~UnitLibrary();

    /// The first unit library made, which is the client's live one, for as long as it exists; otherwise null. The
    /// rules never use it.
    static UnitLibrary* instance();
    /// For a library that is not the client's although it may have been made first.
    void resignAsInstance();

    Ref<Unit> getUnit(double unitId) const { return require(unitId).getUnit(); }
    /// Empty when the kind lacks the ability.
    Ref<BaseAbilityLibItem> getAbility(double unitId, int abilityId) const;
};

} // namespace mq::battle

#pragma once

#include "game/logicServer/abilities/AbilityFactory.h"
#include "game/logicServer/lib/UnitTypeLibrary.h"
#include "platform/core/Numbers.h"

namespace mq::battle {

class FieldTable;

/// The tuning of one ability of one unit kind. Times are in milliseconds and distances in field units; a number that
/// the data lacks is NaN.
class BaseAbilityLibItem {
public:
    /// The ability id, which decides the class of the item.
    const int id;
    /// The data as it was loaded, for the keys that have no field.
    Value data;

    explicit BaseAbilityLibItem(int abilityId) : id(abilityId) {}
    virtual ~BaseAbilityLibItem() = default;

    /// An item of a sealed class throws on a key that it does not know.
    virtual void load(const Value& record);
    virtual void describe(FieldTable& table);

protected:
    static void describeTypeTable(FieldTable& table, std::string_view key, TypeTable& field);
};

/// Gives an item class its id.
template <int Id, class Base = BaseAbilityLibItem> class AbilityLibItemOf : public Base {
public:
    static constexpr int ID = Id;

    AbilityLibItemOf() : Base(Id) {}
};

} // namespace mq::battle

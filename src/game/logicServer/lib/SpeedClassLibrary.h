#pragma once

#include "game/logicServer/lib/ItemLibrary.h"

namespace mq::battle {

class FieldTable;

/// A walking speed with the name that the card info shows for it.
struct SpeedClassLibItem {
    int id = 0;
    /// In field units a millisecond.
    double speed = NaN;
    std::string title;
    /// The record as it was loaded, for the keys that have no field.
    Value data;

    void load(const Value& record);
    void describe(FieldTable& table);
};

class SpeedClassLibrary : public ItemLibrary<SpeedClassLibItem> {
public:
    explicit SpeedClassLibrary(std::string name = "speedClass") : ItemLibrary(std::move(name)) {}
};

} // namespace mq::battle

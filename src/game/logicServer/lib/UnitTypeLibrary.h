#pragma once

#include "platform/core/Value.h"

#include <array>

namespace mq::battle {

/// A number for each unit type: a target preference (0 means never) or a damage factor.
struct TypeTable {
    std::array<double, 8> values{};

    /// 0 for a type that does not exist.
    double operator[](int type) const
    {
        const auto index = static_cast<std::size_t>(type);
        return index < values.size() ? values[index] : 0;
    }
};

/// The values of a unit kind's `type`. The kind ids of the towers are in UnitLibrary, and differ.
struct UnitTypeLibrary {
    static constexpr int WEAK = 1;
    static constexpr int AVARAGE = 2;
    static constexpr int STRONK = 3;
    static constexpr int BUILDING = 4;
    static constexpr int SIDE_TOWER = 5;
    static constexpr int MAIN_TOWER = 6;
    /// Spells.
    static constexpr int NO_TARGET = 7;

    static constexpr bool isTroop(int type) { return type >= WEAK && type <= STRONK; }
    /// From an object keyed by type name; whatever is missing or no number gives 0.
    static TypeTable parseAgroTypes(const Value& object);
};

/// The values of an ability's `agroPriority`: which virtual health goes first.
struct AgroTypeLibrary {
    static constexpr int LOW = 1;
    static constexpr int HIGH = 2;
    static constexpr int NONE = 3;
};

} // namespace mq::battle

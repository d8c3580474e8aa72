/*
 * Turns an object keyed by type name into a table indexed by unit type.
 */
#include "game/logicServer/lib/UnitTypeLibrary.h"

#include <cmath>

namespace mq::battle {

TypeTable UnitTypeLibrary::parseAgroTypes(const Value& object)
{
    // The order must follow the type values, since `type` counts up from WEAK: "building", the
    // fourth name, lands at index 4. The names are data keys, so their spelling must match the
    // data.
    constexpr const char* TYPE_NAMES[] = {"weak",       "avarage",    "strong",   "building",
                                          "side tower", "main tower", "no target"};
    TypeTable table;
    std::size_t type = WEAK;
    for (const char* name : TYPE_NAMES) {
        const double number = object[name].toNumber();
        table.values[type++] = std::isnan(number) ? 0 : number;
    }
    return table;
}

} // namespace mq::battle

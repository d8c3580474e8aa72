/*
 * Builds a table of numbers by rarity from suffixed keys and looks them up with a range check.
 */
#include "game/logicServer/lib/RarityTable.h"

#include "platform/core/Error.h"

namespace mq::battle {

RarityTable RarityTable::parse(const Value& object, const std::string& suffix)
{
    const auto at = [&](const char* rarity) { return object[rarity + suffix].toNumber(); };
    return {{0, at("common"), at("rare"), at("epic"), at("legend")}};
}

double RarityTable::operator[](int rarity) const
{
    // A negative rarity turns into a huge index, so one comparison rejects both ends. Rarity 0
    // passes and gives 0.
    const auto index = static_cast<std::size_t>(rarity);
    if (index >= values.size())
        throw Error("Unknown rarity " + std::to_string(rarity));
    return values[index];
}

} // namespace mq::battle

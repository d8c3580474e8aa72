#pragma once

#include "platform/core/Value.h"

#include <array>

namespace mq::battle {

/// A number for each card rarity: 1 common, 2 rare, 3 epic, 4 legendary. Index 0 holds 0.
struct RarityTable {
    std::array<double, 5> values{};

    /// From the keys "common", "rare", "epic" and "legend", each followed by `suffix`.
    static RarityTable parse(const Value& object, const std::string& suffix);
    /// Throws for a rarity that does not exist.
    double operator[](int rarity) const;
};

} // namespace mq::battle

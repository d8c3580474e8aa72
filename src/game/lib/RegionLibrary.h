#pragma once

#include "game/lib/ItemLibrary.h"

namespace mq::game {

/// A region that a clan can choose and be found by.
struct RegionLibItem {
    void load(const DataProxy& data);

    int id = 0;
    std::string title;
};

class RegionLibrary final : public ItemLibrary<RegionLibrary, RegionLibItem> {
public:
    using ItemLibrary::ItemLibrary;
};

} // namespace mq::game

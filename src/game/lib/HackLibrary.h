#pragma once

#include "game/lib/ItemLibrary.h"
#include "game/model/drop/DropFactory.h"

namespace mq::game {

/// A reward that an administrator can ask the server for.
struct HackLibItem {
    void load(const DataProxy& data);

    int id = 0;
    Ref<BasePromiseItem> drop;
};

class HackLibrary final : public ItemLibrary<HackLibrary, HackLibItem> {
public:
    using ItemLibrary::ItemLibrary;
};

} // namespace mq::game

#pragma once

#include "game/lib/ItemLibrary.h"
#include "game/model/drop/DropFactory.h"

namespace mq::game {

/// One rung of an achievement, reached when the action has been done `count` times.
struct AchiLevel {
    void load(const DataProxy& data);

    int count = 0;
    std::string description;
    /// None unless the data gives a list.
    Ref<PromiseArrayItem> promise;
};

/// An achievement: a counted action and its levels, by ascending count.
struct AchiLibItem {
    void load(const DataProxy& data);

    int id = 0;
    std::string title;
    /// The name under which the server reports progress.
    std::string action;
    std::vector<AchiLevel> levels;
};

class AchiLibrary final : public ItemLibrary<AchiLibrary, AchiLibItem> {
public:
    using ItemLibrary::ItemLibrary;

    /// The first achievement that counts the action, or none.
    Ref<AchiLibItem> getItemByAction(std::string_view action) const;
};

} // namespace mq::game

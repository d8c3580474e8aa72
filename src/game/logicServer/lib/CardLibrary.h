#pragma once

#include "game/logicServer/lib/ItemLibrary.h"
#include "game/logicServer/math/Dot.h"

namespace mq::battle {

/// One kind of card.
struct CardLibItem {
    int id = 0;
    /// The unit kind that it places.
    int unitId = 0;
    int mana = 0;
    /// 1 common, 2 rare, 3 epic, 4 legendary.
    int rarity = 0;
    /// Milliseconds, before the random spread.
    int deployTime = 0;
    /// One offset for each unit placed, as the first player sees it.
    std::vector<Dot> grid;

    std::string title;
    std::string description;
    /// The rows of the card info, by stat kind.
    std::vector<int> stats;
    /// When positive, the card info shows the unit's level as the card's plus this.
    double spawnUnitLevel = 0;
    bool isDebug = false;
    /// The record as it was loaded, for the keys that have no field.
    Value data;

    void load(const Value& record);
    void describe(FieldTable& table);
};

class CardLibrary : public ItemLibrary<CardLibItem> {
public:
    explicit CardLibrary(std::string name = "card") : ItemLibrary(std::move(name)) {}
};

} // namespace mq::battle

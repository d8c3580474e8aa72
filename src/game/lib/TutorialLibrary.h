#pragma once

#include "game/lib/ItemLibrary.h"
#include "game/logicServer/state/PlayerData.h"
#include "platform/core/Geometry.h"

namespace mq::game {

/// The scripted opponent of a tutorial battle.
struct TutorialLibItemBotStruct {
    void load(const DataProxy& data);

    /// Milliseconds between two cards.
    int cardInterval = 0;
    int level = 0;
    std::string name;
    /// Where it may place its cards, in field units.
    std::vector<Point> points;
    std::vector<battle::CardData> cards;
};

/// One step of the tutorial.
struct TutorialLibItem {
    void load(const DataProxy& data);

    /// What the server is told when the step is done.
    int id = 0;
    /// The position in the tutorial.
    int step = 0;
    /// None for a step that is no battle.
    Ref<TutorialLibItemBotStruct> botStruct;
};

class TutorialLibrary final : public ItemLibrary<TutorialLibrary, TutorialLibItem> {
public:
    using ItemLibrary::ItemLibrary;

    /// A list in the order of the data, unlike the other libraries' map.
    const List& items() const { return list(); }
    /// The first item at that position; throws when there is none.
    Ref<TutorialLibItem> getItemByStep(int step) const;
    /// The last step, or none.
    Ref<TutorialLibItem> maxStepItem() const;
};

} // namespace mq::game

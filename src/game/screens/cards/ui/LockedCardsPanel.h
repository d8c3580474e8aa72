#pragma once

#include "game/screens/cards/ui/CardSection.h"
#include "game/screens/cards/ui/SectionTitles.h"

namespace mq::game {

/// The cards that the player has not found yet. A tap previews one that is within reach, or says where it is found.
class LockedCardsPanel final : public CardSection {
public:
    static constexpr int ITEM_WIDTH = 290;
    static constexpr int ITEM_Y_PADDING = 350;

    using CardSection::CardSection;

    void load();

    const Ref<LockedCardsPanelTitle>& titlePanel() const { return _title; }

private:
    void init() override;
    static void explain(const Ref<CardItem>& tile);

    Ref<LockedCardsPanelTitle> _title;
};

} // namespace mq::game

#pragma once

#include "game/screens/cards/ui/BattleDeckChangeAnimation.h"
#include "game/screens/cards/ui/CardSection.h"
#include "game/screens/cards/ui/SectionTitles.h"

namespace mq::game {

/// The current deck in two rows, between the deck buttons and its average cost.
class BattleDeckCardsPanel final : public CardSection {
public:
    static constexpr int ITEM_WIDTH = 290;
    static constexpr int ITEM_Y_PADDING = 350;

    /// After a deck button has made another deck the current one.
    Signal onChangeDeckSignal;

    using CardSection::CardSection;

    void load();
    void updateContentPosition();

    /// Where each tile rests in cardsPanel().
    const std::vector<Point>& normacCardsCoordinates() const { return _restPositions; }
    /// The steps between columns and between rows; 0 where the deck has no second one.
    double cardsXDistance() const { return offsetOf(1).x; }
    double cardsYDistance() const { return offsetOf(ITEMS_COUNT_IN_ROW).y; }

    const Ref<gpu::Image>& bg() const { return _bg; }
    const Ref<BattleDeckTitleItem>& titlePanel() const { return _title; }
    const Ref<DescriptionDeckPanel>& descriptionPanel() const { return _footer; }
    BattleDeckChangeAnimation& deckChangeAnimation() { return _deckChangeAnimation; }

private:
    void clearPanel() override;
    void init() override;
    double averageMana() const;
    void layOutTiles();
    Point offsetOf(std::size_t slot) const;
    void switchDeck(int index);

    Ref<gpu::Image> _bg;
    Ref<BattleDeckTitleItem> _title;
    Ref<DescriptionDeckPanel> _footer;
    BattleDeckChangeAnimation _deckChangeAnimation{*this};
    std::vector<Point> _restPositions;
    /// The old deck has been photographed, and the next load animates the switch.
    bool _isSwitchPending = false;
};

} // namespace mq::game

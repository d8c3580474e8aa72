#pragma once

#include "game/screens/cards/ui/CardItem.h"
#include "util/ShowingScope.h"

namespace mq::game {

/// A part of a card list that borrows tiles from CardsManager between its load and its clear, and shows them in rows.
class CardSection : public ShowingPanel<gpu::Sprite> {
public:
    static constexpr int PANEL_WIDTH = 1496;
    static constexpr int ITEMS_COUNT_IN_ROW = 4;
    static constexpr int ITEM_X_PADDING = 20;
    /// The width of a full row of tiles, and where it begins.
    static constexpr int ROW_WIDTH = ITEMS_COUNT_IN_ROW * (CardItem::WIDTH + ITEM_X_PADDING) - ITEM_X_PADDING;
    static constexpr int IMAGE_PLACE_X = (PANEL_WIDTH - ROW_WIDTH) / 2;

    Signal1<const Ref<CardItem>&> onCardClick;

    explicit CardSection(CardLayers layers) : _layers(std::move(layers)) {}

    /// In display order.
    const CardItems& cards() const { return _cards; }
    /// Holds the tiles.
    const Ref<gpu::Sprite>& cardsPanel() const { return _cardsPlace; }

protected:
    /// Gives the tiles back.
    void clearPanel() override;

    /// Loads the tiles without showing them yet.
    void borrow(CardItems tiles);
    /// `rowStep` is from the top of one row to the top of the next.
    void arrange(int itemWidth, int rowStep);

    const CardLayers _layers;
    /// A subclass adds it where it belongs among its own parts.
    const Ref<gpu::Sprite> _cardsPlace = create<gpu::Sprite>();

private:
    void onTileClick(const Ref<CardItem>& tile) { onCardClick.send(tile); }

    CardItems _cards;
};

} // namespace mq::game

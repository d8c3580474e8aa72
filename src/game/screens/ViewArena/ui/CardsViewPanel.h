#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/RenderLayer.h"
#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::display {
class StarMouseEvent;
}

namespace mq::game {

class CardData;

/// One card that an arena unlocks, drawn as its picture inside its rarity border and the common frame.
class SimpleCardItem final : public gpu::Sprite, public ILayoutMeasurable {
public:
    /// The index is not used.
    void load(int index, Ref<CardData> card);
    /// The render layer of all three pictures; none draws them in place.
    void setLayer(const Ref<gpu::RenderLayer>& layer);
    const Ref<CardData>& cardData() const { return _card; }

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;

    Ref<gpu::Image> _picture;
    Ref<gpu::Image> _rarityBorder;
    Ref<gpu::Image> _border;
    Ref<CardData> _card;
};

/// The cards that an arena unlocks, four a row, each row centred. A tap opens a card's info, once the player's arena
/// reaches the panel's.
class CardsViewPanel final : public ShowingPanel<gpu::Sprite>, public ILayoutMeasurable {
public:
    static constexpr int ITEMS_COUNT_IN_ROW = 4;
    static constexpr int CARD_WIDTH = 207;
    static constexpr int CARD_HEIGHT = 260;
    static constexpr int ITEM_X_PADDING = 15;
    static constexpr int ITEM_Y_PADDING = 5;
    /// The rows are flowed and centred within this.
    static constexpr int ARRANGE_WIDTH = (CARD_WIDTH + ITEM_X_PADDING) * ITEMS_COUNT_IN_ROW + ITEM_X_PADDING;

    /// A threshold of 0 lets every card open.
    void load(const std::vector<Ref<CardData>>& cards, int arenaRate = 0, const Ref<gpu::RenderLayer>& layer = {});
    void setCardsLayer(const Ref<gpu::RenderLayer>& layer);

    /// In list order; empty before the first load and after clear().
    const std::vector<Ref<SimpleCardItem>>& getCardsList() const { return _items; }
    /// The middle of the rows, where the transitions let the cards fly from.
    double cardShowX() const { return _cardShowX; }
    int baseWidth() const override;
    int baseHeight() const override;

private:
    void clearPanel() override;

    void onCardTap(display::StarMouseEvent& event);

    std::vector<Ref<CardData>> _cards;
    int _arenaRate = 0;
    Ref<gpu::RenderLayer> _layer;
    std::vector<Ref<SimpleCardItem>> _items;
    double _cardShowX = 0;
    int _baseWidth = 0;
    int _baseHeight = 0;
};

} // namespace mq::game

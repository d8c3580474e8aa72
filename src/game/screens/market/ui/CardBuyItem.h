#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "util/ShowingScope.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

class CardData;
class MarketCardData;
class ProgressBar;

/// One card offer of the day: the card with the copies the player holds, and the gold for the next copy. A tap leads to
/// the purchase, also when the offer is sold out. Tiles are pooled, so one is dressed anew for each offer.
class CardBuyItem final : public ShowingPanel<gpu::Sprite>, public ILayoutMeasurable {
public:
    static constexpr int WIDTH = 340;
    static constexpr int HEIGHT = 560;

    /// Before the first load() of a tile that came from the pool.
    void loadLayers(const Ref<gpu::RenderLayer>& labelLayer, const Ref<display::TextureCache>& cache);
    void load(const Ref<CardData>& card, const Ref<MarketCardData>& offer);
    void checkPriceColor();
    /// The price, the copies and the bar as they are now.
    void afterBuyUpdate();

    const Ref<MarketCardData>& offer() const { return _offer; }
    const Ref<display::NativeTextArea>& priceLabel() const { return _price; }
    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override { return HEIGHT; }

private:
    using Label = Ref<display::NativeTextArea>;

    void init() override;
    void build();
    void showCopies();
    void layOut();
    void onTap();

    Ref<CardData> _card;
    Ref<MarketCardData> _offer;
    Ref<gpu::RenderLayer> _labelLayer;
    Ref<display::TextureCache> _cache;
    bool _isBuilt = false;

    Ref<gpu::Image> _picture;
    Ref<gpu::Image> _rarityFrame;
    Ref<gpu::Image> _cardFrame;
    Ref<ProgressBar> _copiesBar;
    Ref<gpu::Image> _coin;
    Label _title;
    Label _rarity;
    Label _copies;
    Label _needed;
    Label _priceCaption;
    Label _price;
    Label _outOfStock;
};

} // namespace mq::game

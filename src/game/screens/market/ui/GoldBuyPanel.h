#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "util/ShowingScope.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

struct MarketLibItem;
class MarketPanelsTitle;

/// One pack of gold for crystals. Its texts and picture are set once, from the pack.
class GoldBuyItem final : public ShowingPanel<gpu::Sprite>, public ILayoutMeasurable {
public:
    static constexpr int WIDTH = 340;
    static constexpr int HEIGHT = 560;

    GoldBuyItem(ScreenLabels labels, Ref<MarketLibItem> pack) : _labels(std::move(labels)), _pack(std::move(pack)) {}

    /// Colours the price and takes taps.
    void load();
    void checkPriceColor();
    const Ref<MarketLibItem>& getMarketItem() const { return _pack; }

    const Ref<display::NativeTextArea>& priceLabel() const { return _priceLabel; }
    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override { return HEIGHT; }

private:
    void init() override;
    int price() const;
    void onTap();

    ScreenLabels _labels;
    Ref<MarketLibItem> _pack;
    Ref<display::NativeTextArea> _priceLabel;
};

/// The market's section of gold packs, one tile a pack.
class GoldBuyPanel final : public gpu::Sprite, public ILayoutMeasurable {
public:
    explicit GoldBuyPanel(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load();
    void clear();
    void checkPriceColor();

    const Ref<MarketPanelsTitle>& title() const { return _title; }
    const Ref<gpu::Sprite>& itemsPlace() const { return _itemsPlace; }
    const std::vector<Ref<GoldBuyItem>>& items() const { return _items; }

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;

    ScreenLabels _labels;
    Ref<MarketPanelsTitle> _title;
    Ref<gpu::Sprite> _itemsPlace;
    std::vector<Ref<GoldBuyItem>> _items;
};

} // namespace mq::game

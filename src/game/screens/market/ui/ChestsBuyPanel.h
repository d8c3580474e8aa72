/*
 * Declares the chest tile and the section that holds a fixed set of them. A tile gets its labels
 * when it is created and its chest at load(), while the section hands load(), clear() and
 * checkPriceColor() on to its tiles and places them under its title.
 */
#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "util/ShowingScope.h"
#include "util/layout/ILayoutMeasurable.h"

#include <array>

namespace mq::game {

struct ChestLibItem;
class MarketPanelsTitle;

/// A paid chest of the player's arena, for crystals. A tap leads to its information and the purchase.
class ChestBuyItem final : public ShowingPanel<gpu::Sprite>, public ILayoutMeasurable {
public:
    static constexpr int WIDTH = 340;
    // The section's baseHeight() and the fade of the market screen count with this height, not
    // with a measured one.
    static constexpr int HEIGHT = 560;

    explicit ChestBuyItem(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load(const Ref<ChestLibItem>& chest);
    void checkPriceColor();

    const Ref<ChestLibItem>& chest() const { return _chest; }
    const Ref<display::NativeTextArea>& priceLabel() const { return _priceLabel; }
    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override { return HEIGHT; }

private:
    void init() override;
    void onTap();

    ScreenLabels _labels;
    // Null until the first load(); the section uses this to pass over tiles that have no price
    // yet.
    Ref<ChestLibItem> _chest;
    // The amount from the last load(), or 0 when the chest's price holds no currency.
    int _price = 0;
    Ref<display::NativeTextArea> _arena;
    Ref<display::NativeTextArea> _name;
    Ref<gpu::Image> _picture;
    Ref<display::NativeTextArea> _priceCaption;
    Ref<gpu::Image> _crystal;
    Ref<display::NativeTextArea> _priceLabel;
};

/// The market's section of chests: a title strip over a row of three tiles.
class ChestsBuyPanel final : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int TILES = 3;

    explicit ChestsBuyPanel(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load();
    void clear();
    void checkPriceColor();

    const Ref<MarketPanelsTitle>& title() const { return _title; }
    const Ref<gpu::Sprite>& itemsPlace() const { return _itemsPlace; }
    const std::array<Ref<ChestBuyItem>, TILES>& items() const { return _items; }

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;

    ScreenLabels _labels;
    Ref<MarketPanelsTitle> _title;
    Ref<gpu::Sprite> _itemsPlace;
    std::array<Ref<ChestBuyItem>, TILES> _items;
};

} // namespace mq::game

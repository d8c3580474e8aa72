#pragma once

#include "game/screens/ScreenLabels.h"
#include "game/uiComponents/button/CustomButton.h"
#include "platform/gpu/Image.h"

namespace mq::display {
class BitmapTextArea;
}

namespace mq::game {

class MarketCardData;

/// The face of a purchase button: "Buy N" over the price in gold, red while the player cannot pay it.
class BuyBtnContent final : public gpu::Sprite {
public:
    explicit BuyBtnContent(ScreenLabels labels) : _labels(std::move(labels)) {}

    void setContent(int price, int copies = 1);
    const std::string& priceText() const;

private:
    void init() override;

    ScreenLabels _labels;
    Ref<display::NativeTextArea> _caption;
    Ref<gpu::Image> _coin;
    Ref<display::NativeTextArea> _price;
};

/// How many copies the offer still has.
class CardsLeftIem final : public gpu::Sprite, public ILayoutMeasurable {
public:
    CardsLeftIem(ScreenLabels labels, Ref<gpu::RenderLayer> numbersLayer)
        : _labels(std::move(labels)), _numbersLayer(std::move(numbersLayer))
    {
    }

    void setCardCount(const MarketCardData& offer);
    const Ref<display::BitmapTextArea>& count() const { return _count; }

    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override { return HEIGHT; }

private:
    static constexpr int WIDTH = 520;
    static constexpr int HEIGHT = 130;

    void init() override;

    ScreenLabels _labels;
    Ref<gpu::RenderLayer> _numbersLayer;
    Ref<gpu::Image> _picture;
    Ref<display::BitmapTextArea> _count;
};

/// The copies left and the buttons that buy one copy or all of them.
class CardBuyPanel final : public gpu::Sprite, public ILayoutMeasurable {
public:
    /// After each purchase.
    Signal onCardsBuy;

    CardBuyPanel(ScreenLabels labels, Ref<gpu::RenderLayer> numbersLayer)
        : _labels(std::move(labels)), _numbersLayer(std::move(numbersLayer))
    {
    }

    void load(const Ref<MarketCardData>& offer);

    const Ref<CardsLeftIem>& cardsLeft() const { return _cardsLeft; }
    /// None while the copies left do not call for it.
    const Ref<CustomButton>& buyOneCardBtn() const { return _buyOneCardBtn; }
    const Ref<CustomButton>& buyMoreCardsBtn() const { return _buyMoreCardsBtn; }

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;
    void setBuying();
    /// Makes the button when it is missing, and shows the price of that many copies.
    void showButton(Ref<CustomButton>& button, int copies, void (CardBuyPanel::*onClick)());
    void removeButton(Ref<CustomButton>& button);
    void onBuyOne();
    void onBuyAll();
    void buy(int copies);

    ScreenLabels _labels;
    Ref<gpu::RenderLayer> _numbersLayer;
    Ref<MarketCardData> _offer;
    Ref<CardsLeftIem> _cardsLeft;
    Ref<CustomButton> _buyOneCardBtn;
    Ref<CustomButton> _buyMoreCardsBtn;
};

} // namespace mq::game

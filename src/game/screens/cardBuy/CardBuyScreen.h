#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/BaseScreenUI.h"
#include "game/screens/ScreenInputs.h"
#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"

namespace mq::battle {
struct CardLibItem;
}

namespace mq::game {

class CardBuyPanel;
class DefaultCardItem;

/// The band with the card's name.
class CardBuyTitle final : public gpu::Sprite, public ILayoutMeasurable {
public:
    explicit CardBuyTitle(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load(const battle::CardLibItem& card);

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;

    ScreenLabels _labels;
    Ref<gpu::Image> _band;
    Ref<display::NativeTextArea> _title;
};

/// Sells copies of one card offer: one at a time, or all that are left.
class CardBuyScreenUI final : public BaseScreenUI {
public:
    void loadCard(const Ref<MarketCardData>& offer);
    void load() override;

    const Ref<MarketCardData>& offer() const { return _offer; }
    const Ref<DefaultCardItem>& cardItem() const { return _cardItem; }
    const Ref<CardBuyPanel>& buyPanel() const { return _buyPanel; }

private:
    void init() override;
    void updateLayout() override;
    void onCardClick();
    void onCardsBuy();
    /// A purchase that the server refused gives its copies back, and the offer shows them on sale again.
    void onCardCountChanged();

    Ref<MarketCardData> _offer;
    Ref<gpu::RenderLayer> _numbersLayer;
    Ref<gpu::Image> _shade;
    Ref<gpu::Image> _topShade;
    Ref<CardBuyTitle> _title;
    Ref<DefaultCardItem> _cardItem;
    Ref<CardBuyPanel> _buyPanel;
};

class CardBuyScreen final : public ScreenOf<ScreenKind::CardBuy, CardBuyScreenUI>, public ICardBuyScreen {
public:
    void loadCard(const Ref<MarketCardData>& offer) override { ui()->loadCard(offer); }
};

} // namespace mq::game

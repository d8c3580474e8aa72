#pragma once

#include "game/screens/BaseScreenUI.h"
#include "game/screens/tutorial/HintTargets.h"

namespace mq::display {
class HitArea;
}

namespace mq::game {

class MainCardsPanel;
class SwapController;
class TBScrollerGpu;

/// Scrolls the card list, swipes to the neighbouring tabs, and trades the bottom menu for a back button while a card
/// waits for its place in the deck.
class CardsScreenUI final : public BaseScreenUI, public IDeckHintTarget {
public:
    void load() override;
    void clear() override;
    void resize(int width, int height, bool fitHeight) override;
    bool tryBack() override;

    const Ref<MainCardsPanel>& cardsPanel() const { return _cardsPanel; }
    void setScroll();
    void clearScroll() override;

    Ref<gpu::DisplayObject> deckTileOf(const Ref<CardData>& card) const override;
    Signal& useCardShowSignal() override;
    void removeSelectedCardListeners() override;

private:
    void init() override;
    void updateLayout() override;
    void onCardChange(bool isUseCardMode);
    void onCardItemClick();

    /// Behind everything; a tap on it ends the use-card mode.
    Ref<display::HitArea> _backArea;
    Ref<MainCardsPanel> _cardsPanel;
    Ref<TBScrollerGpu> _scroller;
    Ref<SwapController> _swapController;
    /// In pixels.
    int _stageHeight = 0;
    bool _isBackBlocked = false;
};

} // namespace mq::game

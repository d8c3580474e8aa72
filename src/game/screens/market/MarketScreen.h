#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/BaseScreenUI.h"
#include "game/screens/ScreenInputs.h"
#include "game/uiComponents/scroll/TBBaseScroller.h"
#include "platform/gpu/Image.h"
#include "platform/tween/Tween.h"

namespace mq::display {
class HitArea;
}

namespace mq::game {

class CardsBuyPanel;
class ChestsBuyPanel;
class GoldBuyPanel;
class SwapController;
class TBScrollerGpu;

/// The market's column of card offers, chests and gold packs, scrolled by touch and faded near the screen's edges.
class MarketScreenUI final : public BaseScreenUI, public ITBScrollerReceiver {
public:
    static constexpr Point SIZE = UI_SIZE;

    void load() override;
    void clear() override;

    void setScroll();
    /// Scrolls, after a moment, until the gold packs stand at the top. A touch stops it.
    void showBuyGold();
    void onScrollerMove() override;
    void updatePanelsAlpha();

    /// Follow the player's money while the market shows.
    void addHandlers();

    const Ref<gpu::Sprite>& content() const { return _content; }
    const Ref<CardsBuyPanel>& cardsPanel() const { return _cardsPanel; }
    const Ref<ChestsBuyPanel>& chestsPanel() const { return _chestsPanel; }
    const Ref<GoldBuyPanel>& goldPanel() const { return _goldPanel; }
    const Ref<TBScrollerGpu>& scroller() const { return _scroller; }

private:
    /// What fades as one piece, with its height and its place in the column.
    struct Faded {
        Ref<gpu::DisplayObject> object;
        double height;
        double offset;
    };

    void init() override;
    void updateLayout() override;
    void fillFadeList();
    void updateAlpha();
    void onCrystalsChanged();
    void onGoldChanged();

    Ref<gpu::Image> _battleShade;
    Ref<gpu::Image> _topShade;
    Ref<display::HitArea> _touchArea;
    Ref<gpu::Sprite> _content;
    Ref<CardsBuyPanel> _cardsPanel;
    Ref<ChestsBuyPanel> _chestsPanel;
    Ref<GoldBuyPanel> _goldPanel;
    Ref<TBScrollerGpu> _scroller;
    Ref<SwapController> _swapController;
    std::vector<Faded> _faded;
    Ref<tween::Tween> _autoScroll;
};

/// The market tab.
class MarketScreen final : public ScreenOf<ScreenKind::Market, MarketScreenUI>, public IMarketScreen {
public:
    void setScroll(bool) override { ui()->setScroll(); }
    void showBuyGold() override { ui()->showBuyGold(); }
    void onShow() override;
};

} // namespace mq::game

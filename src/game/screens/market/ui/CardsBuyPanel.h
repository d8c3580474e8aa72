#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "platform/tween/DelayedCall.h"
#include "util/Pool.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

class CardBuyItem;

/// The heading of the card offers, with the time until they are renewed.
class CardsBuyPanelTitle final : public gpu::Sprite, public ILayoutMeasurable {
public:
    explicit CardsBuyPanelTitle(ScreenLabels labels) : _labels(std::move(labels)) {}

    /// Places the heading for a panel of that width.
    void updateContentPosition(int panelWidth);
    /// At once, then every second. A second start runs no second chain.
    void startTimer();
    void stopTimer();
    bool isTimerRunning() const { return _isTimerRunning; }
    const Ref<display::NativeTextArea>& countdown() const { return _countdown; }

    int baseWidth() const override { return _panelWidth; }
    int baseHeight() const override;

private:
    void init() override;
    void updateTimer();
    void centreCountdownLine();

    ScreenLabels _labels;
    Ref<gpu::Image> _plate;
    Ref<display::NativeTextArea> _title;
    Ref<display::NativeTextArea> _appear;
    Ref<display::NativeTextArea> _countdown;
    bool _isTimerRunning = false;
    tween::DelayedCall _nextUpdate;
    int _panelWidth = 0;
};

/// The day's card offers: three tiles in the first row, any further ones in a second.
class CardsBuyPanel final : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int WIDTH = 1526;

    explicit CardsBuyPanel(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load();
    /// Gives the tiles back to the pool.
    void clear();
    void checkPriceColor();

    const Ref<CardsBuyPanelTitle>& title() const { return _title; }
    const std::vector<Ref<CardBuyItem>>& items() const { return _items; }

    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override;

private:
    void init() override;

    /// Shared by every panel, so that the tiles outlive a panel that is built anew.
    static SimplePool<CardBuyItem>& pool();

    ScreenLabels _labels;
    Ref<gpu::Image> _background;
    Ref<CardsBuyPanelTitle> _title;
    Ref<gpu::Sprite> _itemsPlace;
    std::vector<Ref<CardBuyItem>> _items;
};

} // namespace mq::game

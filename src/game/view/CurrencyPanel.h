#pragma once

#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"

namespace mq::gpu {
class TextField;
}

namespace mq::game {

/// One counter of the currency panel. That of the gold has a button that leads to the market.
class CurrencyPanelItem final : public gpu::Sprite {
public:
    explicit CurrencyPanelItem(bool coinType = false) : _coinType(coinType) {}

    void setCount(int count);

private:
    void init() override;

    bool _coinType;
    Ref<gpu::TextField> _count;
};

/// The player's gold and crystals, followed between onShow() and onHide().
class CurrencyPanel final : public gpu::Sprite {
public:
    void update();
    void onShow();
    void onHide();

private:
    void init() override;
    void updateGold();
    void updateCrystals();

    Ref<CurrencyPanelItem> _gold;
    Ref<CurrencyPanelItem> _crystals;
    ShowingScope _showing;
};

} // namespace mq::game

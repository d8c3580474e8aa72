#pragma once

#include "game/screens/ScreenLabels.h"
#include "game/uiComponents/button/CustomButton.h"
#include "util/ShowingScope.h"

namespace mq::game {

struct ChestLibItem;
struct DefaultChest;

/// The one action that a chest offers: some lines of text above a button, centred in a column of a fixed width.
class BaseChestTryOpenButtonPanel : public ShowingPanel<gpu::Sprite>, public ILayoutMeasurable {
public:
    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override { return _height; }

protected:
    static constexpr int WIDTH = 900;

    Ref<display::NativeTextArea> addLine(const std::string& text, std::uint32_t color = ScreenLabels::WHITE);
    /// Below the lines.
    void setButton(Ref<CustomButton> button);
    /// A button that does `action`, or leads to the market while the player lacks the crystals.
    void showPrice(int price, const Handler<>& action);

    Ref<CustomButton> _button;

private:
    int _linesHeight = 0;
    int _height = 0;
};

class MarketBuyButtonPanel final : public BaseChestTryOpenButtonPanel {
public:
    /// A chest without a price gets no button.
    void load(const Ref<ChestLibItem>& chest);
};

class StartUnlockButtonPanel final : public BaseChestTryOpenButtonPanel {
public:
    void load(const Ref<DefaultChest>& chest);
    const Ref<CustomButton>& unlockBtn() const { return _button; }
};

/// For a chest that is unlocking: the price falls with the time left, and when that is over the screen is left.
class ForceUnlockButtonPanel final : public BaseChestTryOpenButtonPanel {
public:
    void load(const Ref<DefaultChest>& chest);

private:
    void refresh();

    Ref<DefaultChest> _chest;
    Ref<display::NativeTextArea> _countdown;
    std::optional<int> _shownPrice;
};

/// For a closed chest while another one is unlocking.
class OtherChestUnlockedButtonPanel final : public BaseChestTryOpenButtonPanel {
public:
    void load(const Ref<DefaultChest>& chest);
};

/// Shows the action panel that fits a chest.
class ButtonPanel final : public gpu::Sprite, public ILayoutMeasurable {
public:
    void loadMarketBuy(const Ref<ChestLibItem>& chest);
    void loadDefaultBuy(const Ref<DefaultChest>& chest);
    void clear();

    /// None unless that is the panel on show.
    Ref<StartUnlockButtonPanel> statrUnlockPanel() const { return _panel.as<StartUnlockButtonPanel>(); }

    int baseWidth() const override { return _panel ? _panel->baseWidth() : 0; }
    int baseHeight() const override { return _panel ? _panel->baseHeight() : 0; }

private:
    template <class Panel, class Chest> void show(const Chest& chest);

    Ref<BaseChestTryOpenButtonPanel> _panel;
};

} // namespace mq::game

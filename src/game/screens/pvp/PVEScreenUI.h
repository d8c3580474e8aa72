/*
 * Declares the PvE tab's widgets and the little state it keeps between loads. The click handlers
 * lead to a battle, an energy purchase or an arena unlock, and the private callbacks take the
 * answers of the last two. Widgets come from init() and their contents from load(), which may run
 * many times on the same widgets.
 */
#pragma once

#include "game/model/BattleType.h"
#include "game/screens/BaseScreenUI.h"
#include "game/screens/ScreenLabels.h"
#include "game/screens/pvp/ui/BossPanel.h"

namespace mq::sapi {
struct SAPIResult;
}

namespace mq::game {

class SwapController;
struct MarketLibItem;
struct PVEArenaLibItem;

/// The PvE tab: the player's energy, the random-boss and challenge-boss fights, and the unlock of the next arena.
class PVEScreenUI final : public BaseScreenUI {
public:
    /// The tag of the input block around an energy purchase.
    static constexpr const char* BUY_BLOCK = "PVESUI.onBuyClicked";

    void load() override;
    void clear() override;

    void randomFightClick();
    void chellangeFightClick();
    void onUnlockClick();
    void onEnergyUpdate();

    const Ref<BossPanel>& randomPanel() const { return _randomPanel; }
    const Ref<BossPanel>& challengePanel() const { return _challengePanel; }
    const Ref<CustomButton>& unlockButton() const { return _unlockButton; }

private:
    void init() override;
    void buildEnergyStrip(const ScreenLabels& labels);
    void buildUnlockStrip(const ScreenLabels& labels);
    void updateLayout() override;

    void showPackComplete(const PVEArenaLibItem& arena);
    void loadPanels(const PVEArenaLibItem& arena);
    void loadUnlockStrip(const PVEArenaLibItem& arena);
    void fightOrBuy(int energyCost, BattleType kind);
    void askToBuyEnergy();
    void buyEnergy(const Ref<MarketLibItem>& offer);
    void onEnergyBought(const Ref<MarketLibItem>& offer, const sapi::SAPIResult& result);
    // Serves both a successful unlock and a resync, so it must not count on a click having come
    // first.
    void onRequestComplete();
    void onUnlockFailed();
    bool isAllCompleted() const;

    // Shared by both boss panels for their pictures.
    Ref<gpu::RenderLayer> _imageLayer;
    Ref<SwapController> _swapController;

    Ref<gpu::Image> _energyBackground;
    Ref<display::NativeTextArea> _energyTitle;
    Ref<gpu::Image> _energyField;
    Ref<gpu::Image> _energyIcon;
    Ref<display::NativeTextArea> _energyValue;

    Ref<BossPanel> _randomPanel;
    Ref<BossPanel> _challengePanel;

    Ref<gpu::Sprite> _unlockStrip;
    Ref<gpu::Image> _unlockBackground;
    Ref<gpu::Image> _unlockWideBackground;
    Ref<display::NativeTextArea> _unlockLabel;
    Ref<CustomButton> _unlockButton;
    Ref<display::NativeTextArea> _unlockButtonLabel;
    Ref<gpu::Image> _coinIcon;
    Ref<display::NativeTextArea> _priceLabel;

    // The boss index at the last load(), kept to spot the fall from 3 to 0 that ends a pack. An
    // unlock or a resync sets it to 0.
    int _lastBotIndex = 0;
    // The price last shown on the unlock button, 0 when there is none. onUnlockClick() compares it
    // with the player's soft currency.
    int _unlockCurrency = 0;
};

} // namespace mq::game

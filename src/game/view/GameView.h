#pragma once

#include "game/screens/IScreenView.h"
#include "platform/core/Signal.h"

#include <cstdint>
#include <deque>
#include <functional>

namespace mq::game {

class CurrencyPanel;
class CustomButton;
class LostConnectionIcon;
class MainBackground;
class MainButtonsPanel;

/// What may keep the stage deaf to touches. Its touchable flag is shared by all of them, so each holds and releases
/// only its own reason, and the stage takes touches again once none is held.
enum class TouchHold : std::uint8_t {
    ScreenSwitch,
    LostConnection,
    DebugMenu,
    ArenaChange,
};

/// The root of all that the game shows: its layers, the panels that screens share, and the switch between screens.
/// Creating it also creates the overlays of GameSYS.
class GameView final : public gpu::Sprite {
public:
    /// The one made last; empty before.
    static const Ref<GameView>& instance() { return _instance; }

    /// Carries the new screen, which may be none, once a switch and its transition have ended.
    SignalMax<const Ref<IScreenView>&> onScreenChanged;
    /// Carries the screen that was not shown after all.
    SignalMax<const Ref<IScreenView>&> onSwitchAbandoned;

    /// Puts the layers on view.
    void setupLayers();
    /// In pixels.
    void resize(int width, int height);
    int baseWidth() const { return _baseWidth; }
    int baseHeight() const { return _baseHeight; }

    /// Returns at once. A request made during a switch waits for its turn; one for the current screen does nothing.
    void switchScreen(Ref<IScreenView> screen);
    bool isSwitching() const { return _isSwitching || !_waitingScreens.empty(); }
    /// For a screen whose prepare() cannot be ready, because what it fetches has failed: the switch to it ends without
    /// it, the screen before it stays, and touch and the back key come back. Does nothing once the screen is shown.
    void abandonSwitch(const Ref<IScreenView>& screen);
    /// Takes the screen off view; it stays the current one.
    void hideCurrentScreen();
    const Ref<IScreenView>& currentScreen() const { return _currentScreen; }

    const Ref<gpu::Sprite>& windowsLayer() const { return _windowsLayer; }
    /// Above the dialogs, in design units.
    const Ref<gpu::Sprite>& topUILayer() const { return _topUILayer; }

    // The getters of the three panels are empty until the first showing.
    void showMainButtonsPanel();
    void hideMainButtonsPanel();
    const Ref<MainButtonsPanel>& getMainButtonsPanel() const { return _mainButtonsPanel; }
    void showCurrencyPanel();
    void hideCurrencyPanel();
    const Ref<CurrencyPanel>& getCurrencyPanel() const { return _currencyPanel; }
    void showSettingsButton();
    void hideSettingsButton();
    const Ref<CustomButton>& getSettingsButton() const { return _settingsButton; }
    void hideAllUI();

    void showBackgound();
    void hideBackground();
    const Ref<MainBackground>& getBackground() const { return _background; }

    /// Runs `action` with the shared panels (the bottom menu, the currency panel, the settings button, the
    /// background) left as they are: what it shows or hides of them is ignored. For a screen that is built behind the
    /// one on view, whose own showing sets the panels.
    void keepingPanels(const std::function<void()>& action);

    /// While the icon shows, the stage takes no touches.
    void showLostConnectinoIcon();
    void hideLostConnectinoIcon();

    /// Makes the stage deaf to touches until the reason is released.
    void holdTouches(TouchHold reason);
    /// The stage takes touches again only when this was the last reason held; releasing one not held does nothing.
    /// Only a hold makes the stage deaf, so the error box, which opens the stage for itself, stays usable through later
    /// releases.
    void releaseTouches(TouchHold reason);

private:
    void init() override;
    void createOverlays();
    void placeMainButtonsPanel();
    void placeSettingsButton();
    void placeCurrencyPanel();
    void placeLostConnectionIcon();
    void beginSwitch(const Ref<IScreenView>& screen);
    void beginWaitingSwitch();
    void onScreenReady();
    void finishSwitch();
    void takeNextWaitingSwitch();
    static unsigned bitOf(TouchHold reason) { return 1U << static_cast<unsigned>(reason); }
    bool holdsTouches(TouchHold reason) const { return (_touchHolds & bitOf(reason)) != 0; }

    static inline Ref<GameView> _instance;

    int _baseWidth = 0;
    int _baseHeight = 0;

    Ref<gpu::Sprite> _screensLayer;
    Ref<gpu::Sprite> _mainPanelLayer;
    Ref<gpu::Sprite> _windowsLayer;
    Ref<gpu::Sprite> _topUILayer;
    Ref<gpu::Sprite> _popUpMessageLayer;
    Ref<gpu::Sprite> _tutorialLayer;

    Ref<MainBackground> _background;
    Ref<MainButtonsPanel> _mainButtonsPanel;
    Ref<CurrencyPanel> _currencyPanel;
    Ref<CustomButton> _settingsButton;
    Ref<LostConnectionIcon> _lostConnectionIcon;

    Ref<IScreenView> _currentScreen;
    Ref<IScreenView> _oldScreen;
    std::deque<Ref<IScreenView>> _waitingScreens;
    bool _isSwitching = false;
    /// Between prepare() and its readiness.
    bool _isPreparing = false;
    /// One bit a TouchHold.
    unsigned _touchHolds = 0;
    /// Within keepingPanels().
    bool _panelsKept = false;
};

} // namespace mq::game

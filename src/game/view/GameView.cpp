/*
 * Holds the layers of the interface and takes the player from one screen to the next. A switch
 * runs from switchScreen() through beginSwitch(), the screen's own preparation, onScreenReady()
 * and the animation to finishSwitch(); abandonSwitch() can end it during preparation. Meanwhile
 * touches and the back key are blocked, and further requests wait in a queue. The shared panels
 * are created when first shown, and their show and hide methods do nothing while keepingPanels()
 * runs an action. init() has to come before resize(), which uses the overlays and the background.
 */
#include "game/view/GameView.h"

#include "frameworks/gpu/GpuRoot.h"
#include "frameworks/gpu/StarSYS.h"
#include "game/GUI/windows/WindowManager.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/data/IPlayerFeedback.h"
#include "game/gfx/Textures.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/BackStackManager.h"
#include "game/view/CurrencyPanel.h"
#include "game/view/LostConnectionIcon.h"
#include "game/view/MainBackground.h"
#include "game/view/MainButtonsPanel.h"
#include "game/view/overlays/BlockArea.h"
#include "game/view/overlays/DropAnimationController.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "game/view/overlays/TutorialBlockManager.h"
#include "game/view/transitions/ScreensAnimationManager.h"
#include "platform/core/ScopeExit.h"
#include "platform/gpu/Stage.h"
#include "platform/runtime/Runtime.h"
#include "util/layout/LayoutUtil.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::game {

namespace {

/// From the top corners of the screen to the panels there.
constexpr Point PANEL_MARGIN{10, 20};

class OverlayFeedback final : public IPlayerFeedback {
    void block(const std::string& reason) override { GameSYS::blockArea->block(reason); }
    void unBlock(const std::string& reason) override { GameSYS::blockArea->unBlock(reason); }
    void showMessage(const std::string& text) override { GameSYS::popUpMessageManager->showMessage(text); }
    void showGoldReward(int amount) override
    {
        GameSYS::dropAnimController->showAnim(DropAnimationController::GOLD, amount);
    }
};

Ref<gpu::Sprite> createLayer(const char* name)
{
    const auto layer = create<gpu::Sprite>();
    layer->setName(name);
    return layer;
}

template <class T> bool isShown(const Ref<T>& object)
{
    return object && object->parent();
}

std::string_view logNameOf(const Ref<IScreenView>& screen)
{
    return screen ? nameOf(screen->kind()) : "null";
}

} // namespace

// The layers are created before the window manager and the overlays that are given them. They join
// the view only in setupLayers().
void GameView::init()
{
    _instance = this;
    _screensLayer = createLayer("screensLayer");
    _mainPanelLayer = createLayer("mainPanelLayer");
    _windowsLayer = createLayer("windowsLayer");
    _topUILayer = createLayer("topUILayer");
    _popUpMessageLayer = createLayer("popUpMessageLayer");
    _tutorialLayer = createLayer("tutorialLayer");
    create<WindowManager>()->initialize(_windowsLayer);
    createOverlays();
    _background = create<MainBackground>();
    display::StarSYS::rootSprite->addChild(this);
}

void GameView::createOverlays()
{
    GameSYS::popUpMessageManager = create<PopUpMessageManager>(_popUpMessageLayer);
    GameSYS::dropAnimController = create<DropAnimationController>(_topUILayer);
    GameSYS::tutorialBlockManager = create<TutorialBlockManager>(_tutorialLayer);
    GameSYS::blockArea = create<BlockArea>();
    GameSYS::playerFeedback = create<OverlayFeedback>();
}

void GameView::setupLayers()
{
    // Later children lie on top, so windows cover the main panels, and the block area covers all
    // the layers.
    for (const auto& layer :
         {_screensLayer, _mainPanelLayer, _windowsLayer, _topUILayer, _popUpMessageLayer, _tutorialLayer})
        addChild(layer);
    addChild(GameSYS::blockArea);
}

void GameView::resize(int width, int height)
{
    _baseWidth = width;
    _baseHeight = height;
    if (_currentScreen)
        _currentScreen->onResize(width, height);
    _background->onResize(width, height);
    WindowManager::instance()->onResize(width, height);
    GameSYS::popUpMessageManager->onResize(width, height);
    GameSYS::dropAnimController->onResize(width, height);
    GameSYS::blockArea->onResize(width, height);
    GameSYS::tutorialBlockManager->onResize(width, height);
    // Panels in this layer are placed in design units. A screen of 1080 by 1920 gives a scale of
    // 0.9375 and a design width of 1152, so the settings button ends at 1142.
    _mainPanelLayer->setScale(designScale(height));
    placeMainButtonsPanel();
    placeSettingsButton();
    placeCurrencyPanel();
    placeLostConnectionIcon();
}

void GameView::placeMainButtonsPanel()
{
    if (_mainButtonsPanel) {
        LayoutUtil::moveToSameCenterX(_mainButtonsPanel, designRectangle(_baseWidth, _baseHeight));
        LayoutUtil::moveToBottomBound(_mainButtonsPanel, MainButtonsPanel::BOTTOM);
    }
}

void GameView::placeSettingsButton()
{
    if (_settingsButton) {
        LayoutUtil::moveToSameRight(_settingsButton, designRectangle(_baseWidth, _baseHeight), -PANEL_MARGIN.x);
        _settingsButton->setY(PANEL_MARGIN.y);
    }
}

void GameView::placeCurrencyPanel()
{
    if (_currencyPanel)
        _currencyPanel->setPosition(PANEL_MARGIN);
}

void GameView::placeLostConnectionIcon()
{
    if (_lostConnectionIcon)
        LayoutUtil::moveToSameCenter(_lostConnectionIcon, designRectangle(_baseWidth, _baseHeight));
}

void GameView::switchScreen(Ref<IScreenView> screen)
{
    // A request for the current screen is dropped, but one that has to wait is compared only when
    // its turn comes.
    if (_isSwitching)
        _waitingScreens.push_back(std::move(screen));
    else if (screen != _currentScreen)
        beginSwitch(screen);
}

void GameView::beginWaitingSwitch()
{
    // Goes on past requests that begin nothing: with A current and A, B waiting, A is dropped and
    // B starts, which ends the loop.
    while (!_isSwitching && !_waitingScreens.empty()) {
        const Ref<IScreenView> screen = _waitingScreens.front();
        _waitingScreens.pop_front();
        switchScreen(screen);
    }
}

void GameView::beginSwitch(const Ref<IScreenView>& screen)
{
    // finishSwitch() and abandonSwitch() each remove this block, and a switch ends in just one of
    // them.
    BackStackManager::instance()->addBlock();
    logger().logEvent(fmt::format("Switch screen: {} -> {}", logNameOf(_currentScreen), logNameOf(screen)));
    _isSwitching = true;
    holdTouches(TouchHold::ScreenSwitch);
    // From here _currentScreen is the new screen, although it is not shown yet; the old one stays
    // in its layer until finishSwitch().
    _oldScreen = std::exchange(_currentScreen, screen);

    if (screen) {
        // Set first, so that a report made before prepare() returns is accepted.
        _isPreparing = true;
        screen->prepare({this, &GameView::onScreenReady});
    } else {
        finishSwitch();
    }
}

void GameView::onScreenReady()
{
    // Lets one report through for each preparation; after a repeat or an abandoned switch the flag
    // is already down.
    if (!std::exchange(_isPreparing, false))
        return;
    // At the bottom, so that the old screen lies above the new one while the animation runs.
    _screensLayer->addChildAt(_currentScreen, 0);
    // A dialog that the screen opens as it shows must come to lie above it.
    BackStackManager::instance()->addInTurn(_currentScreen.as<IBackStackObject>());
    _currentScreen->onShow();
    // resize() reaches only the current screen, so this one may have missed changes of size.
    _currentScreen->onResize(_baseWidth, _baseHeight);
    ScreensAnimationManager::animate(_oldScreen.as<BaseScreen>(), _currentScreen.as<BaseScreen>(),
                                     {this, &GameView::finishSwitch});
}

void GameView::finishSwitch()
{
    releaseTouches(TouchHold::ScreenSwitch);
    BackStackManager::instance()->removeBlock();
    if (const auto oldScreen = std::exchange(_oldScreen, nullptr)) {
        _screensLayer->removeChild(oldScreen);
        oldScreen->onHide();
    }

    // Held in a local because a handler of onScreenChanged may begin another switch and so replace
    // _currentScreen.
    const Ref<IScreenView> screen = _currentScreen;
    if (MainButtonsPanel::getScreenIndex(screen) >= 0)
        showMainButtonsPanel();
    else
        hideMainButtonsPanel();
    if (_mainButtonsPanel)
        _mainButtonsPanel->identifyCurrentButton(screen);
    if (screen)
        screen->onAnimationFinished();

    // _isSwitching stays set until here, so a screen requested from onHide() or
    // onAnimationFinished() waits in the queue.
    takeNextWaitingSwitch();
    onScreenChanged.send(screen);
}

void GameView::abandonSwitch(const Ref<IScreenView>& screen)
{
    // Too late once onScreenReady() has run: the new screen is in its layer and on the back stack
    // by then.
    if (!_isPreparing || screen != _currentScreen)
        return;
    logger().logWarning(fmt::format("Switch screen abandoned: {}", logNameOf(screen)));
    _isPreparing = false;
    // The switch has neither taken the old screen out of its layer nor told it to hide, so naming
    // it current again is enough.
    _currentScreen = std::exchange(_oldScreen, nullptr);
    releaseTouches(TouchHold::ScreenSwitch);
    BackStackManager::instance()->removeBlock();
    takeNextWaitingSwitch();
    onSwitchAbandoned.send(screen);
}

void GameView::takeNextWaitingSwitch()
{
    _isSwitching = false;
    // A frame later, so the caller's signal goes out before a waiting switch begins.
    if (!_waitingScreens.empty())
        runtime::callAfterFrames(1, {this, &GameView::beginWaitingSwitch});
}

void GameView::hideCurrentScreen()
{
    if (_currentScreen) {
        _screensLayer->removeChild(_currentScreen);
        _currentScreen->onHide();
    }
}

void GameView::showMainButtonsPanel()
{
    if (_panelsKept)
        return;
    if (!_mainButtonsPanel) {
        _mainButtonsPanel = create<MainButtonsPanel>();
        _background->setParalaxXSegmentsCount(_mainButtonsPanel->totalButtons());
    }
    _mainPanelLayer->addChild(_mainButtonsPanel);
    placeMainButtonsPanel();
}

void GameView::hideMainButtonsPanel()
{
    if (_panelsKept)
        return;
    if (_mainButtonsPanel)
        _mainPanelLayer->removeChild(_mainButtonsPanel);
}

void GameView::showCurrencyPanel()
{
    if (_panelsKept)
        return;
    if (!_currencyPanel) {
        _currencyPanel = create<CurrencyPanel>();
        placeCurrencyPanel();
    }
    // onShow() attaches handlers, so it must not run again for a panel that is already shown.
    if (!isShown(_currencyPanel)) {
        _currencyPanel->onShow();
        _mainPanelLayer->addChild(_currencyPanel);
    }
}

void GameView::hideCurrencyPanel()
{
    if (_panelsKept)
        return;
    if (isShown(_currencyPanel)) {
        _currencyPanel->removeFromParent();
        _currencyPanel->onHide();
    }
}

void GameView::showSettingsButton()
{
    if (_panelsKept)
        return;
    if (!_settingsButton) {
        _settingsButton = CustomButton::withIcon(
            GameSYS::textures->imgs.ico_btn_01a_options(), [] { WindowsHelper::showSettingsWindow(); },
            ButtonSkin::ROUND_BUTTON);
        placeSettingsButton();
    }
    _mainPanelLayer->addChild(_settingsButton);
}

void GameView::hideSettingsButton()
{
    if (_panelsKept)
        return;
    if (_settingsButton)
        _mainPanelLayer->removeChild(_settingsButton);
}

void GameView::hideAllUI()
{
    hideCurrencyPanel();
    hideMainButtonsPanel();
    hideSettingsButton();
}

void GameView::showBackgound()
{
    if (_panelsKept)
        return;
    _background->onShow();
    addChildAt(_background, 0);
}

void GameView::hideBackground()
{
    if (_panelsKept)
        return;
    removeChild(_background);
}

void GameView::keepingPanels(const std::function<void()>& action)
{
    // Restores the former value even if the action throws, and a nested call leaves the flag set
    // for the outer one. What the action merely starts, such as a switch that finishes later, is
    // no longer covered.
    const ScopeExit restore([this, was = std::exchange(_panelsKept, true)] { _panelsKept = was; });
    action();
}

void GameView::showLostConnectinoIcon()
{
    if (!_lostConnectionIcon) {
        _lostConnectionIcon = create<LostConnectionIcon>();
        placeLostConnectionIcon();
    }
    holdTouches(TouchHold::LostConnection);
    _lostConnectionIcon->activate();
    _popUpMessageLayer->addChild(_lostConnectionIcon);
}

void GameView::hideLostConnectinoIcon()
{
    if (isShown(_lostConnectionIcon)) {
        releaseTouches(TouchHold::LostConnection);
        _lostConnectionIcon->deactivate();
        _lostConnectionIcon->removeFromParent();
    }
}

// A reason is kept as a bit, not a count, so one release undoes repeated holds for the same
// reason.
void GameView::holdTouches(TouchHold reason)
{
    _touchHolds |= bitOf(reason);
    display::StarSYS::stage->setTouchable(false);
}

void GameView::releaseTouches(TouchHold reason)
{
    if (!holdsTouches(reason))
        return;
    // With a screen switch and a lost connection both held, ending the switch leaves the stage
    // untouchable until the connection icon is hidden.
    _touchHolds &= ~bitOf(reason);
    if (_touchHolds == 0)
        display::StarSYS::stage->setTouchable(true);
}

} // namespace mq::game

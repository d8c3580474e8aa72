/*
 * Turns a pixel size into a base size in design units and places the shared back button and its
 * caption by it. resize() stores the size before it calls updateLayout(), so the overrides of
 * subclasses can rely on it. The calls for panels and background all go to the one GameView, so
 * what a screen shows or hides there is not undone by clearing its UI.
 */
#include "game/screens/BaseScreenUI.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/gfx/Textures.h"
#include "game/screens/ScreenLabels.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/BackStackManager.h"
#include "game/view/CurrencyPanel.h"
#include "game/view/GameView.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

BaseScreenUI::BaseScreenUI() : _locale(AppSYS::locale->getChild("screens")) {}

void BaseScreenUI::resize(int width, int height, bool fitHeight)
{
    // One side is fixed by the design and the other follows the display's shape: without
    // `fitHeight`, a display twice as high as wide gets a base height of twice UI_SIZE.x.
    _baseWidth = fitHeight ? designRectangle(width, height).width : UI_SIZE.x;
    _baseHeight = fitHeight ? UI_SIZE.y : UI_SIZE.x * height / width;
    updateLayout();
}

int BaseScreenUI::baseWidth() const
{
    return trunc32(_baseWidth);
}

int BaseScreenUI::baseHeight() const
{
    return trunc32(_baseHeight);
}

void BaseScreenUI::updateLayout()
{
    if (!_backButton)
        return;
    // The button's lower edge goes 70 units above the bottom, at 930 for a base height of 1000.
    // The caption is placed from the button, so the button has to move first.
    LayoutUtil::moveToBottomBound(_backButton, _baseHeight - 70);
    LayoutUtil::moveToCenterX(_backButton, _baseWidth / 2);
    if (_backTF) {
        LayoutUtil::moveBelow(_backTF, _backButton);
        LayoutUtil::moveToSameCenterX(_backTF, _backButton);
    }
}

double BaseScreenUI::scrolledContentBottom() const
{
    constexpr double BACK_BUTTON_CLEARANCE = 10;
    // A hidden back button takes no room, so the list may then use the whole height.
    if (!_backButton || !_backButton->visible())
        return _baseHeight;
    return LayoutBox(_backButton).top() - BACK_BUTTON_CLEARANCE;
}

ScreenLabels BaseScreenUI::useLabels(Ref<display::TextureCache> cache, const std::string& layerName)
{
    _cache = std::move(cache);
    _labelLayer = create<gpu::RenderLayer>(layerName);
    return {_labelLayer, _cache};
}

void BaseScreenUI::addBackButton()
{
    if (_backButton)
        return;
    // The caption takes `_cache` as it is now, so a subclass that wants its atlas used calls
    // useLabels() first.
    _backTF = display::VivarLabelFactory::getDefaultLabel(_cache);
    _backTF->setColor(0xC6C6C6);
    _backTF->setFontSize(42);
    _backTF->setText(AppSYS::locale->text("buttons.back"));
    addChild(_backTF->display());

    _backButton = addChild(CustomButton::withIcon(
        GameSYS::textures->imgs.ico_btn_01c_back(), [] { BackStackManager::instance()->gotoPrevent(); },
        ButtonSkin::ROUND_RED_BOTTON_BUTTON));
}

void BaseScreenUI::setVisibleBackBtn(bool visible)
{
    if (_backButton)
        _backButton->setVisible(visible);
    if (_backTF)
        _backTF->setVisible(visible);
}

void BaseScreenUI::showCurrencyPanel()
{
    GameView::instance()->showCurrencyPanel();
    updateCurrencyPanel();
}

void BaseScreenUI::updateCurrencyPanel()
{
    // There may be no panel yet, in which case nothing needs updating.
    if (const auto& panel = GameView::instance()->getCurrencyPanel())
        panel->update();
}

void BaseScreenUI::hideCurrencyPanel()
{
    GameView::instance()->hideCurrencyPanel();
}

void BaseScreenUI::showSettingsButton()
{
    GameView::instance()->showSettingsButton();
}

void BaseScreenUI::hideSettingsButton()
{
    GameView::instance()->hideSettingsButton();
}

void BaseScreenUI::showMainButtonsPanel()
{
    GameView::instance()->showMainButtonsPanel();
}

void BaseScreenUI::hideMainButtonsPanel()
{
    GameView::instance()->hideMainButtonsPanel();
}

void BaseScreenUI::showBackground()
{
    GameView::instance()->showBackgound();
}

void BaseScreenUI::hideBackground()
{
    GameView::instance()->hideBackground();
}

} // namespace mq::game

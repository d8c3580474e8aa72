/*
 * Assembles the level-up view from a badge, a panel and a close button, fills it, lays it out and
 * plays a sound. Layout runs from top to bottom: the badge's height decides where the panel
 * starts, while the button hangs from the bottom edge. Closing goes through the shared back stack.
 */
#include "game/screens/playerLvlUp/PlayerLevelUpScreenUI.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioConstants.h"
#include "game/screens/IScreenView.h"
#include "game/uiComponents/button/ButtonSkin.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/view/BackStackManager.h"
#include "platform/gpu/RenderLayer.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int BADGE_TOP = 140;
constexpr int PANEL_GAP = 35;
constexpr int CLOSE_BOTTOM_GAP = 60;
constexpr int CLOSE_TEXT_SIZE = 72;
constexpr Point CLOSE_SIZE{320, 180};

} // namespace

void PlayerLevelUpScreenUI::init()
{
    const ScreenLabels labels = useLabels(GameSYS::thirdScreensCachPack(), "lable layer");

    _icon = addChild(create<UpPlayerLvlIcon>(labels));
    _panel = addChild(create<UpPlayerLvlPanel>(labels));
    _closeButton =
        addChild(TextFieldButton::withText(AppSYS::locale->text("buttons.close"), {this, &PlayerLevelUpScreenUI::close},
                                           ButtonSkin::RECT_GREEN_BUTTON, CLOSE_TEXT_SIZE, _cache, _labelLayer));
    _closeButton->setBaseWidth(CLOSE_SIZE.x);
    _closeButton->setBaseHeight(CLOSE_SIZE.y);
    _sound = create<Audio>(AudioConstants::LEVEL_UP);
    // Added after the badge, panel and button, so the label layer is drawn above them.
    addChild(_labelLayer);
}

void PlayerLevelUpScreenUI::load()
{
    _icon->load();
    _panel->load();
    // Comes after both loads, because the positions are worked out from the loaded sizes.
    updateLayout();
    _sound->play();
}

void PlayerLevelUpScreenUI::updateLayout()
{
    BaseScreenUI::updateLayout();
    const double centre = baseWidth() / 2.0;
    // The badge lays itself out before its height is read below. If it is 200 high, its centre
    // lies at 140 + 100 = 240 and the panel starts at 140 + 200 + 35 = 375.
    _icon->updateLayout();
    // The badge's position is its centre.
    _icon->setPosition(centre, BADGE_TOP + _icon->height() / 2);
    LayoutUtil::moveToCenterX(_panel, centre);
    LayoutUtil::moveToTopBound(_panel, BADGE_TOP + _icon->height() + PANEL_GAP);
    LayoutUtil::moveToCenterX(_closeButton, centre);
    LayoutUtil::moveToBottomBound(_closeButton, baseHeight() - CLOSE_BOTTOM_GAP);
}

void PlayerLevelUpScreenUI::close()
{
    // After an upgrade the card's screen has had its say: Close leads past it, while the back key still returns there.
    BackStackManager& backStack = *BackStackManager::instance();
    // The entry has to be dropped before gotoPrevent, which would otherwise lead to the card's
    // screen.
    if (isScreen(backStack.preventObject().as<IScreenView>(), ScreenKind::CardInfo))
        backStack.removePreventObjectFromTurn();
    backStack.gotoPrevent();
}

} // namespace mq::game

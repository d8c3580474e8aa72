/*
 * Builds a column of three replay buttons and keeps the pause and speed icons in step with the
 * manager. A press does not touch the icons: it asks the manager for a change, and the manager's
 * signal then leads to updateButtonStates(). init() makes the buttons without a manager, so load()
 * has to store one before their states can be read.
 */
#include "game/screens/battle/hud/replay/ReplaySpeedPanel.h"

#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/module/MainGameManager.h"
#include "game/module/modeManagers/ReplayModeManager.h"
#include "game/uiComponents/button/ButtonSkin.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/uiComponents/button/IconButtonContent.h"
#include "platform/gpu/Image.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

Ref<gpu::Texture> speedIcon(double timeScale)
{
    const ImgsTextureFolder& imgs = GameSYS::textures->imgs;
    // Each limit belongs to the faster icon: 0.5 gives 01, 1 gives 02, 2 gives 03, and 4 or more
    // gives 04.
    if (timeScale < 1)
        return imgs.ico_bnt_02a_speed_01();
    if (timeScale < 2)
        return imgs.ico_bnt_02a_speed_02();
    return timeScale < 4 ? imgs.ico_bnt_02a_speed_03() : imgs.ico_bnt_02a_speed_04();
}

void showIcon(CustomButton& button, const Ref<gpu::Texture>& texture, double shift = 0)
{
    const auto icon = create<gpu::Image>(texture);
    // A negative pivot draws the image to the right of its position: a shift of 5 sets the pivot
    // to -5.
    icon->setPivotX(-shift);
    button.content().as<IconButtonContent>()->reloadIcon(icon);
}

} // namespace

void ReplaySpeedPanel::init()
{
    const ImgsTextureFolder& imgs = GameSYS::textures->imgs;
    const auto background = addChild(create<gpu::Image>(GameSYS::textures->bg.battle_bg_08()));
    DesignHelper::centerGrid(background);
    LayoutUtil::setSameSize(background, this);

    const auto quitButton = addChild(CustomButton::withIcon(
        imgs.ico_btn_01c_close_01(), [] { MainGameManager::instance()->quitBattle(); },
        ButtonSkin::SMALL_RED_ROUND_BUTTON));
    // _manager is looked up at the press, so the button follows whichever manager load() stored
    // last.
    _pauseButton = addChild(CustomButton::withIcon(imgs.ico_pause_01(), {this, [this] { _manager->togglePause(); }},
                                                   ButtonSkin::SMALL_BLUE_ROUND_BUTTON));
    _speedButton = addChild(CustomButton::withIcon(speedIcon(1), {this, [this] { _manager->nextTimeScale(); }},
                                                   ButtonSkin::SMALL_GREEN_ROUND_BUTTON));
    LayoutGroup buttons(quitButton, _pauseButton, _speedButton);
    // In whole pixels: a third of the height, rounded toward zero.
    const int rowStep = baseHeight() / 3 - 5;
    // With a height of 375 the step is 125 - 5 = 120.
    buttons.arrangeInVerticalLineWithGrid(rowStep);
    LayoutUtil::moveToSameCenter(buttons, background);
}

void ReplaySpeedPanel::load(ShowingScope& showing, const Ref<ReplayModeManager>& manager)
{
    _manager = manager;
    // The signals report later changes, so the present state is shown here, once _manager is set.
    updateButtonStates();
    showing.on(manager->onPausedChanged, {this, &ReplaySpeedPanel::updateButtonStates});
    showing.on(manager->onTimeScaleChanged, {this, &ReplaySpeedPanel::updateButtonStates});
}

void ReplaySpeedPanel::updateButtonStates()
{
    // A triangle looks centred only when it stands a little to the right.
    constexpr double PLAY_ICON_SHIFT = 5;
    // The icon shows what a press will do: play while paused, pause while running.
    if (_manager->isPaused())
        showIcon(*_pauseButton, GameSYS::textures->imgs.ico_play_01(), PLAY_ICON_SHIFT);
    else
        showIcon(*_pauseButton, GameSYS::textures->imgs.ico_pause_01());
    showIcon(*_speedButton, speedIcon(_manager->timeScale()));
}

} // namespace mq::game

/*
 * Asks the player to confirm leaving a battle. init() builds the whole dialog, as its texts never
 * change, and fits the frame to the buttons at the end. Cancelling just closes the window, while
 * confirming quits the battle through the game manager and then closes it.
 */
#include "game/windows/ExitBattleWindow.h"

#include "game/GUI/DesignHelper.h"
#include "game/module/MainGameManager.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;

namespace {

constexpr int WIDTH = 760;
constexpr Point BUTTON_SIZE{266, 126};

} // namespace

void ExitBattleWindow::init()
{
    FramedWindow::init();
    canCloseByBackButton = true;

    const auto message = addLabel(textOf("windows.battleExit.message"), 52);
    wrapAt(*message, WIDTH - 40);
    // The text is 720 wide and starts at 20, which leaves 20 on the right in a frame of 760.
    // Centring the buttons on it therefore centres them in the frame too.
    LayoutUtil::moveToPosition(message, 20, 40);

    const auto cancel = addButton(textOf("windows.battleExit.buttons.cancel"), {this, &ExitBattleWindow::close},
                                  ButtonSkin::RECT_ORANGE_BUTTON, BUTTON_SIZE);
    const auto confirm = addButton(textOf("windows.battleFinish.okButton"), {this, &ExitBattleWindow::onConfirmClick},
                                   ButtonSkin::RECT_GREEN_BUTTON, BUTTON_SIZE);
    LayoutGroup buttons(cancel, confirm);
    buttons.arrangeInHorizontalLineWithSpacing(40);
    LayoutUtil::moveBelow(buttons, message, 36);
    LayoutUtil::moveToSameCenterX(buttons, message);
    // The frame is sized last, since its height follows from where the buttons ended up: a row at
    // 200 gives 200 + 126 + 38 = 364.
    setFrameSize(WIDTH, buttons.y() + BUTTON_SIZE.y + 38);
}

void ExitBattleWindow::onConfirmClick()
{
    MainGameManager::instance()->quitBattle();
    close();
}

} // namespace mq::game

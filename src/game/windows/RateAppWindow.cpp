/*
 * Asks the player to rate the game and stores when to ask again. Both buttons end in answer(),
 * which sets the timer, closes the window and sends false on the signal that got true at the
 * opening.
 */
#include "game/windows/RateAppWindow.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/textArea/NativeTextArea.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/gfx/Textures.h"
#include "game/lib/ControlLibrary.h"
#include "game/utils/TimeUtil.h"
#include "platform/gpu/Image.h"
#include "util/IBaseCorePAPI.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void RateAppWindow::init()
{
    using namespace LayoutUtil;
    constexpr Point BUTTON_SIZE{300, 100};
    const auto texts = AppSYS::locale->getChild("windows.rateApp");
    const RootTextureFolder& textures = *GameSYS::textures;
    FramedWindow::init();
    setFrameSize(968, 610);
    // The title bar stays blank because the heading is a separate label, centred over the bubble
    // at 330 + 300 = 630 instead of over the frame at 484.
    addTitle({});

    const auto character = addChild(create<gpu::Image>(textures.imgs.char_01_03()));
    character->setScale(0.75);
    moveToPosition(character, -30, _baseHeight - character->height() - 10);

    const auto bubble = addPlate(textures.bg.battle_01_dialog_02(), {600, 300});
    moveToPosition(bubble, 330, 146);
    const auto pointer = addChild(create<gpu::Image>(textures.bg.battle_01_dialog_01()));
    moveLeftOf(pointer, bubble, 6);
    moveToSameCenterY(pointer, bubble);

    const auto title = addLabel(texts->text("message"), 52);
    moveToSameCenterX(title, bubble);
    moveToSameCenterY(title, _titleBg);
    const auto description = addLabel(texts->text("text"), 32);
    wrapAt(*description, 500);
    moveToSameCenter(description, bubble);

    const auto later =
        addButton(texts->text("later"), {this, &RateAppWindow::postpone}, ButtonSkin::RECT_ORANGE_BUTTON, BUTTON_SIZE);
    const auto now =
        addButton(texts->text("rate"), {this, &RateAppWindow::rate}, ButtonSkin::RECT_GREEN_BUTTON, BUTTON_SIZE);
    LayoutGroup buttons(later, now);
    buttons.arrangeInHorizontalLineWithSpacing(20);
    moveToSameCenterX(buttons, bubble);
    // The buttons end at 610 - 40 = 570 and start at 470, which leaves 24 below the bubble's end
    // at 146 + 300 = 446.
    moveToBottomBound(buttons, _baseHeight - 40);

    onOpened.addHandler([] { Player::instance()->controller.onAppRateWindow.send(true); });
}

void RateAppWindow::rate()
{
    // Stored in place of a time, as no server time is negative.
    constexpr double NEVER = -1;
    // Without a link nothing opens, but the click still counts as an answer.
    if (const auto& links = ControlLibrary::instance()->rateLinks; !links.empty())
        AppSYS::corePAPI->navigateToURL(links.front());
    answer(NEVER);
}

void RateAppWindow::postpone()
{
    // The factor 1000 turns seconds into milliseconds, the unit of serverNow(). A count of 3 days
    // adds 259,200,000.
    answer(serverNow() + ControlLibrary::instance()->rateDayCount * TimeUtil::SECONDS_PER_DAY * 1000);
}

void RateAppWindow::answer(double timer)
{
    PlayerController& controller = Player::instance()->controller;
    controller.setAppRate(timer);
    close();
    // Sent last, so listeners find the new timer set and the window closed.
    controller.onAppRateWindow.send(false);
}

} // namespace mq::game

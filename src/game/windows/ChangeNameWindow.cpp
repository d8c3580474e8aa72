/*
 * Lets the player choose a name, checks it and passes it to the player's controller. load()
 * decides between the first naming and a later change, which sets the title, the message and
 * whether the close button shows, and layOut() then arranges what is visible. changeName() keeps
 * the window open on a bad name. Both buttons end in close(), which empties the input and runs the
 * handler given to load().
 */
#include "game/windows/ChangeNameWindow.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/data/Player.h"
#include "game/lib/ControlLibrary.h"
#include "game/utils/TextUtil.h"
#include "game/windows/LabeledInput.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

#include <utility>

namespace mq::game {

namespace {

constexpr int WIDTH = 730;

std::string windowText(const std::string& key, const app::MacroValues& values = {})
{
    return AppSYS::locale->text("windows.changeName." + key, values);
}

// Refuses a name that the text check rejects, the name the player already has, and the localized
// default name.
bool isValidName(const std::string& name)
{
    return TextUtil::checkEnabledString(name) && name != Player::instance()->name() &&
           name != AppSYS::locale->text("defaultName");
}

} // namespace

void ChangeNameWindow::init()
{
    constexpr Point BUTTON_SIZE{266, 125};
    constexpr int MAX_LENGTH = 14;
    FramedWindow::init();
    canCloseByBackButton = true;
    // The width is needed by addTitle(). The height is replaced in layOut().
    setFrameSize(WIDTH, WIDTH);
    addTitle({});

    _description = addPlainLabel({}, 38);
    wrapAt(*_description, WIDTH - 30);
    _caption = addLabel(windowText("name"), 32);
    _input = addChild(create<LabeledInput>(Point{690, 62}, Point{692, 62},
                                           display::VivarLabelFactory::getDefaultLabel(_cache), MAX_LENGTH));
    _closeButton = addButton(windowText("closeBtn"), {this, &ChangeNameWindow::close}, ButtonSkin::RECT_ORANGE_BUTTON,
                             BUTTON_SIZE);
    _changeButton = addButton(windowText("changeBtn"), {this, &ChangeNameWindow::changeName},
                              ButtonSkin::RECT_GREEN_BUTTON, BUTTON_SIZE);
}

void ChangeNameWindow::load(const Handler<>& onClosed)
{
    _onClosed = onClosed;
    const Player& player = *Player::instance();
    const int changes = player.nameData.countChangeName();
    // Both must hold: no change counted so far and no tutorial step left to come.
    const bool isFirst = changes == 0 && player.tutorial.nextStep() == 0;
    // With a limit of 3 and 1 change made, the message says that 2 are left.
    const int changesLeft = ControlLibrary::instance()->maxNameChangedTimes - changes;
    setTitle(windowText(isFirst ? "firstTitle" : "secondTitle"));
    _description->setText(isFirst ? windowText("firstMessage") : windowText("secondMessage", {{"count", changesLeft}}));
    // Must be set before layOut(), which leaves a hidden button out of the row.
    _closeButton->setVisible(!isFirst);
    layOut();
}

void ChangeNameWindow::layOut()
{
    using namespace LayoutUtil;
    moveBelow(_description, _titleBg, 40);
    moveToCenterX(_description, LayoutUtil::halfOf(WIDTH));
    // The input gets its x first because the caption lines up with its left edge. Its y comes last
    // because it hangs below the caption.
    moveToCenterX(_input, LayoutUtil::halfOf(WIDTH));
    moveBelow(_caption, _description, 30);
    moveToSameLeft(_caption, _input, 6);
    moveBelow(_input, _caption, 4);

    // Grouping just the visible buttons keeps the row centred. Two take 266 + 40 + 266 = 572 and
    // start at 79; the change button alone starts at 232.
    LayoutGroup buttons;
    if (_closeButton->visible())
        buttons.addElement(_closeButton);
    buttons.addElement(_changeButton);
    buttons.arrangeInHorizontalLineWithSpacing(40);
    buttons.arrangeToSameTop();
    moveBelow(buttons, _input, 90);
    moveToCenterX(buttons, LayoutUtil::halfOf(WIDTH));
    // Measured from the change button, which is in the row in both cases.
    setFrameSize(WIDTH, MeasureUtil::getBottom(_changeButton) + 40);
}

// Sits 40 above the middle of the area.
void ChangeNameWindow::centerWindow(const Rectangle& area)
{
    LayoutUtil::moveToSameCenter(this, area, 0, -40);
}

void ChangeNameWindow::changeName()
{
    if (!isValidName(_input->text())) {
        WindowsHelper::showAlert(AppSYS::locale->text("alert.wrongName.title"),
                                 AppSYS::locale->text("alert.wrongName.message"));
        return;
    }
    // The name must be read before close(), which resets the input.
    Player::instance()->controller.setName(_input->text());
    close();
}

void ChangeNameWindow::close()
{
    _input->reset();
    // The handler is taken out of the member before it runs, so it is not run again by a later
    // close(). It runs while the base class has yet to close the window.
    std::exchange(_onClosed, {})();
    FramedWindow::close();
}

} // namespace mq::game

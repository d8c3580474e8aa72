/*
 * Builds two buttons side by side and reports the one clicked through `onChosen`. Sizes follow the
 * stage as it is at creation, while the top edge and the gap are fixed.
 */
#include "root/atMobile/ConfigConfirmation.h"

#include "platform/vector/Stage.h"
#include "root/view/PlainLabel.h"

namespace mq::app {

namespace {

constexpr double BUTTONS_TOP = 200;
constexpr double BUTTONS_GAP = 20;
constexpr double LABEL_SIZE = 25;
constexpr double LABEL_RISE = 20;

} // namespace

void ConfigConfirmation::init()
{
    // On a stage of 800 by 480 the buttons are 200 by 60: "Normal" spans 200 to 400 and "Deluxe"
    // 420 to 620.
    const vec::Stage& screen = vec::Stage::instance();
    const double middle = screen.stageWidth() / 2.0;
    const double buttonWidth = screen.stageWidth() / 4.0;
    const double buttonHeight = screen.stageHeight() / 8.0;
    addButton("Normal", 0xFFFFFF, {middle - buttonWidth, BUTTONS_TOP, buttonWidth, buttonHeight}, false);
    addButton("Deluxe", 0x999999, {middle + BUTTONS_GAP, BUTTONS_TOP, buttonWidth, buttonHeight}, true);
}

void ConfigConfirmation::addButton(const std::string& caption, std::uint32_t color, const Rectangle& place, bool choice)
{
    const auto button = create<vec::Sprite>();
    button->graphics().lineStyle(1, 0x000000);
    button->graphics().beginFill(color);
    // Drawn from the button's own origin; `setX` and `setY` then move the whole button, label
    // included.
    button->graphics().drawRect(0, 0, place.width, place.height);
    button->graphics().endFill();
    button->setX(place.x);
    button->setY(place.y);
    button->onMouse(vec::Mouse::Click).addHandler({this, [this, choice] { choose(choice); }});
    addChild(button);

    const auto label = createPlainLabel({.size = LABEL_SIZE});
    label->setText(caption);
    // Needs the text set first, since the label's width depends on it.
    label->setX((place.width - label->width()) / 2);
    label->setY(place.height / 2 - LABEL_RISE);
    button->addChild(label);
}

void ConfigConfirmation::choose(bool choice)
{
    // Leaves the stage before telling anyone, so the handlers run with the question already gone.
    removeFromParent();
    onChosen.send(choice);
}

} // namespace mq::app

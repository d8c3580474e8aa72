/*
 * Asks for a line of text in a frame whose height follows the length of the description. init()
 * creates the widgets, load() sets the texts and lays them out, and close() hands the typed text
 * to the callback.
 */
#include "game/windows/InputWindow.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GUI/DesignHelper.h"
#include "game/windows/LabeledInput.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int WIDTH = 730;
/// How far above the middle of the screen it stands.
constexpr int LIFT = 40;

} // namespace

void InputWindow::init()
{
    FramedWindow::init();
    // The height is provisional; load() sets the real one.
    setFrameSize(WIDTH, WIDTH);
    addTitle({});
    _description = addPlainLabel({}, 38);
    wrapAt(*_description, 700);
    _input = addChild(
        create<LabeledInput>(Point{690, 62}, Point{692, 62}, display::VivarLabelFactory::getDefaultLabel(_cache)));
    _okButton = addButton(DesignHelper::textOf("windows.okButton"), {this, &InputWindow::close},
                          ButtonSkin::RECT_ORANGE_BUTTON, {266, 125});
}

void InputWindow::load(const std::string& title, const std::string& description,
                       const Handler<const std::string&>& callback)
{
    _callback = callback;
    setTitle(title);
    _description->setText(description);

    LayoutUtil::moveBelow(_description, _titleBg, 40);
    LayoutUtil::moveBelow(_input, _description, 30);
    LayoutUtil::moveBelow(_okButton, _input, 90);
    LayoutGroup(_description, _input, _okButton).arrangeToSameCenterX(_bg);
    // Needs the button's final place. With the button at y 400 and 125 high, the frame becomes 400
    // + 125 + 40 = 565 high.
    setFrameSize(WIDTH, _okButton->y() + _okButton->baseHeight() + 40);
}

void InputWindow::close()
{
    // A copy, because reset() overwrites the label's string that text() refers to.
    const std::string text = _input->text();
    _input->reset();
    std::exchange(_callback, {})(text);
    FramedWindow::close();
}

void InputWindow::centerWindow(const Rectangle& area)
{
    LayoutUtil::moveToSameCenter(this, area, 0, -LIFT);
}

} // namespace mq::game

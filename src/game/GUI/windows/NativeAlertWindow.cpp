/*
 * Shows a text and a button in a frame on the vector stage. The constructor makes the two
 * controls, init() adds and connects them, and layOut() arranges them and draws the frame to fit.
 * Centring needs a stage, so it waits for onAddedToStage and is repeated when the text changes.
 */
#include "game/GUI/windows/NativeAlertWindow.h"

#include "platform/vector/Stage.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

// `group` is built from the two controls by its default initializer, so it must stay declared
// after them in the class.
NativeAlertWindow::NativeAlertWindow(const std::string& text)
    : button(create<display::MiniButton>("OK", nullptr, display::MiniButton::Width::OfContent)),
      messageTA(create<display::MiniTextArea>(text, 0xE7E7E7, display::MiniStyle::FONT_NAME, 16))
{
}

void NativeAlertWindow::init()
{
    messageTA->setAutoWidth(true);
    messageTA->setAutoHeight(true);
    addChild(messageTA->display());
    button->onClickSignal.addHandler({this, &NativeAlertWindow::removeFromParent});
    addChild(button->display());
    onAddedToStage.addHandler({this, &NativeAlertWindow::centerOnStage});
    layOut();
}

void NativeAlertWindow::setText(const std::string& text)
{
    messageTA->setText(text);
    layOut();
    // Before the window is added there is no stage to measure, and onAddedToStage will centre it
    // with the new text.
    if (stage())
        centerOnStage();
}

void NativeAlertWindow::layOut()
{
    constexpr int SPACING = 10;

    LayoutUtil::moveToSameCenterX(button, messageTA);
    group.arrangeInVerticalLineWithSpacing(SPACING);
    LayoutUtil::moveToPosition(group, SPACING, SPACING);

    // Without clear() the frame of the previous text would stay under the new one. Content of 200
    // x 60 gets a frame of 220 x 80, which leaves 10 on each side.
    graphics().clear();
    graphics().lineStyle(3, 0x000033);
    graphics().beginFill(0x3333BB);
    graphics().drawRect(0, 0, group.baseWidth() + 2 * SPACING, group.baseHeight() + 2 * SPACING);
    graphics().endFill();
}

void NativeAlertWindow::centerOnStage()
{
    constexpr double DESIGN_HEIGHT = 450;

    // Only the height decides the scale, for both axes: a stage 900 high gives 2. The scale is set
    // first because the position below depends on the scaled size.
    setScaleX(stage()->stageHeight() / DESIGN_HEIGHT);
    setScaleY(scaleX());
    setX((stage()->stageWidth() - width()) / 2);
    setY((stage()->stageHeight() - height()) / 2);
}

} // namespace mq::game

/*
 * Builds the form that the message dialogs share, from the title down to the box, with the buttons
 * at the bottom. A derived window calls build() in its init(), after FramedWindow::init(), and may
 * use _input only from then on.
 */
#include "game/windows/MessageEntryWindow.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GUI/DesignHelper.h"
#include "game/windows/LabeledInput.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;

namespace {

constexpr int WIDTH = 1028;
constexpr Point BOX_SIZE{968, 195};
constexpr int MAX_CHARS = 100;
constexpr Point BUTTON_SIZE{287, 95};
constexpr int BUTTON_FONT_SIZE = 52;

} // namespace

void MessageEntryWindow::build(const Form& form)
{
    setFrameSize(WIDTH, form.height);
    addTitle(form.title, 30);
    const auto description = addPlainLabel(textOf(form.descriptionKey), 32);
    // Wrapping comes before placing, as it settles the height below which the box goes.
    wrapAt(*description, 1000);
    LayoutUtil::moveBelow(description, _titleBg, form.gap);
    LayoutUtil::moveToSameCenterX(description, _bg);

    _input = addChild(create<LabeledInput>(BOX_SIZE, Point{BOX_SIZE.x + 2, BOX_SIZE.y},
                                           display::VivarLabelFactory::getWithoutFiltersLabel(), MAX_CHARS));
    LayoutUtil::moveBelow(_input, description, form.gap);
    LayoutUtil::moveToSameCenterX(_input, _bg);

    // The handlers point to virtual methods, so a click reaches the derived window's override.
    const auto cancel = addButton(textOf(form.cancelKey), {this, &MessageEntryWindow::onCancelClick},
                                  ButtonSkin::RECT_ORANGE_BUTTON, BUTTON_SIZE, BUTTON_FONT_SIZE);
    const auto confirm = addButton(textOf(form.confirmKey), {this, &MessageEntryWindow::onConfirmClick},
                                   ButtonSkin::RECT_GREEN_BUTTON, BUTTON_SIZE, BUTTON_FONT_SIZE);
    LayoutGroup buttons(cancel, confirm);
    buttons.arrangeInHorizontalLineWithSpacing(20);
    LayoutUtil::moveToSameCenterX(buttons, _bg);
    // The buttons hang from the frame's bottom, so Form::height alone decides how much room is
    // left between them and the box.
    LayoutUtil::moveToSameBottom(buttons, _bg, -20);
}

} // namespace mq::game

/*
 * Builds a message box whose width is constant and whose height follows its content. init() makes
 * the lasting parts: background, title strip, two text fields and close button. load() then adds
 * the texts and the caller's buttons, and layOut() places them from the title downwards and takes
 * the height from the last row. The box has its real height only after load(), so load it before
 * opening it. close() detaches the buttons before the base class closes the window.
 */
#include "game/GUI/windows/MessageBoxWindow.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/components/gpu/textArea/NativeTextArea.h"
#include "game/GUI/DesignHelper.h"
#include "game/gfx/Textures.h"
#include "game/uiComponents/button/CustomButton.h"
#include "platform/gpu/Image.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

#include <utility>

namespace mq::game {

void MessageBoxWindow::init()
{
    GpuWindow::init();
    _baseWidth = WINWIDTH;

    _bg = addChild(create<gpu::Image>(GameSYS::textures->bg.window_bg_02()));
    DesignHelper::centerGrid(_bg);
    _bg->setWidth(WINWIDTH);

    _titleBg = DesignHelper::addTitleBG(this);
    // The strip's lower edge is 40 + its height down; it reaches up to the background's rim.
    constexpr int TITLE_TOP = 40;
    // WINDOW_BG_INNER_TOP cancels out in the lower edge, which stays at 86 + 40 = 126 whatever the
    // rim's value is.
    LayoutUtil::setLayout(_titleBg, 0, DesignHelper::WINDOW_BG_INNER_TOP, WINWIDTH,
                          TITLE_BG_HEIGHT + TITLE_TOP - DesignHelper::WINDOW_BG_INNER_TOP);

    _titleTF = display::VivarLabelFactory::getDefaultLabel();
    _titleTF->setFontSize(52);
    addChild(_titleTF->display());

    _messageTF = display::VivarLabelFactory::getWithoutFiltersLabel();
    _messageTF->setColor(0x000000);
    // The width is fixed at 860, so the lines are centred in a field of known size and 20 remain
    // on each side once layOut() has centred it.
    _messageTF->setAutoWidth(false);
    _messageTF->setWidth(WINWIDTH - 40);
    _messageTF->setHAlign(display::Align::CENTER);
    _messageTF->setFontSize(42);
    addChild(_messageTF->display());

    _closeBtn = DesignHelper::addCloseButton(this);
    _closeBtn->setOnClick({this, [this] { onCloseClick.send(); }});
}

void MessageBoxWindow::load(const std::string& title, const std::string& message,
                            std::vector<Ref<CustomButton>> buttons, const Handler<>& onDone)
{
    _titleTF->setText(title);
    _messageTF->setText(message);
    // Only the list is replaced: buttons of an earlier load() would stay on the box as children.
    // Hence a box is loaded once.
    _buttons = std::move(buttons);
    for (const Ref<CustomButton>& button : _buttons)
        addChild(button);
    layOut();
    // Runs after the layout, so the handler can already read the final height.
    onDone();
}

void MessageBoxWindow::layOut()
{
    constexpr int BUTTON_GAP = 50;
    constexpr int SECTION_GAP = 84;
    constexpr int BOTTOM_MARGIN = 50 * DesignHelper::CURRENT_SCALE;

    LayoutGroup row;
    row.addElements(_buttons);
    row.arrangeInHorizontalLineWithSpacing(BUTTON_GAP);

    // The vertical steps form a chain: the message hangs from the title and the row from the
    // message, so their order matters. Centring by x afterwards leaves the heights alone. A row at
    // y 400 that is 125 high gives a box of 525 plus the bottom margin.
    LayoutUtil::moveToSameCenter(_titleTF, _titleBg);
    LayoutUtil::moveBelow(_messageTF, _titleTF, SECTION_GAP);
    LayoutUtil::moveBelow(row, _messageTF, SECTION_GAP);
    LayoutUtil::moveToSameCenterX(_messageTF, _bg);
    LayoutUtil::moveToSameCenterX(row, _bg);
    _baseHeight = row.y() + row.baseHeight() + BOTTOM_MARGIN;
    _bg->setHeight(_baseHeight);

    LayoutUtil::moveToSameCenterY(_closeBtn, _titleBg);
    LayoutUtil::moveToSameRight(_closeBtn, _titleBg, -20);
}

void MessageBoxWindow::hideCloseBtn()
{
    // Can come before or after load(), since layOut() places the button whether it shows or not.
    _closeBtn->setVisible(false);
}

void MessageBoxWindow::close()
{
    // The member is emptied before the first button goes, so buttons() is empty during the loop
    // and a second close() finds nothing to remove. The exchanged list lives until the loop ends
    // and keeps the buttons alive meanwhile, even the one whose click led here.
    for (const Ref<CustomButton>& button : std::exchange(_buttons, {}))
        button->removeFromParent(true);
    GpuWindow::close();
}

const std::string& MessageBoxWindow::title() const
{
    return _titleTF->text();
}

const std::string& MessageBoxWindow::message() const
{
    return _messageTF->text();
}

} // namespace mq::game

/*
 * Lets the player write a letter with a title and a message, and hands the result to the callback
 * given to load(). Both inputs start with default texts, which onSendClick() compares against to
 * tell whether anything was written. The callback gets true with the two texts on sending, or
 * false with empty ones on cancelling. It is taken out of its member when used, so one load()
 * gives one answer.
 */
#include "game/windows/ClanDeliveryWindow.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "game/windows/LabeledInput.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;

namespace {

constexpr int MAX_MESSAGE_CHARS = 300;
constexpr int BOX_GAP = 55;
constexpr Point BUTTON_SIZE{287, 95};
constexpr int BUTTON_FONT_SIZE = 52;

} // namespace

void ClanDeliveryWindow::init()
{
    FramedWindow::init();
    setFrameSize(1028, 860);
    addTitle(textOf("windows.clanDelivery.title"));
    // Kept as members because they are needed twice: load() puts them into the inputs and
    // onSendClick() recognizes them there.
    _defaultTitle = textOf("windows.clanDelivery.defaultTitle");
    _defaultMessage = textOf("windows.clanDelivery.defaultMessage");

    _titleInput = addInput({968, 130}, {970, 130}, DesignHelper::MAX_JOURNAL_MESSAGE_TITLE_CHARS);
    _messageInput = addInput({968, 340}, {950, 340}, MAX_MESSAGE_CHARS);
    LayoutUtil::moveBelow(_titleInput, _titleBg, BOX_GAP);
    LayoutUtil::moveBelow(_messageInput, _titleInput, BOX_GAP);

    const auto cancel =
        addButton(textOf("windows.clanDelivery.cancelButton"), {this, &ClanDeliveryWindow::onCancelClick},
                  ButtonSkin::RECT_ORANGE_BUTTON, BUTTON_SIZE, BUTTON_FONT_SIZE);
    const auto send = addButton(textOf("windows.clanDelivery.okButton"), {this, &ClanDeliveryWindow::onSendClick},
                                ButtonSkin::RECT_GREEN_BUTTON, BUTTON_SIZE, BUTTON_FONT_SIZE);
    LayoutGroup buttons(cancel, send);
    buttons.arrangeInHorizontalLineWithSpacing(20);
    LayoutUtil::moveToSameCenterX(buttons, _bg);
    // The buttons' lower edge is 35 above the frame's, so in a frame 860 high they span 730 to
    // 825.
    LayoutUtil::moveToSameBottom(buttons, _bg, -35);
}

// Centres the input across the frame but leaves its height to the caller, so the frame must be
// sized before this is called.
Ref<LabeledInput> ClanDeliveryWindow::addInput(Point plateSize, Point inputSize, int maxChars)
{
    const auto label = display::VivarLabelFactory::getWithoutFiltersLabel(_cache);
    const auto input = addChild(create<LabeledInput>(plateSize, inputSize, label, maxChars));
    LayoutUtil::moveToSameCenterX(input, _bg);
    return input;
}

void ClanDeliveryWindow::load(const LetterAnswer& callback)
{
    _callback = callback;
    // Any text left from an earlier opening is overwritten here.
    _titleInput->reset(_defaultTitle);
    _messageInput->reset(_defaultMessage);
}

void ClanDeliveryWindow::onSendClick()
{
    // With no one to answer, the button just closes the window.
    if (!_callback)
        return close();

    // An untouched title is not sent as if the player had written it.
    if (_titleInput->text() == _defaultTitle)
        _titleInput->reset();
    // A message is required, unlike a title. The callback is kept, so the player can go on writing
    // and send again.
    if (_messageInput->text() == _defaultMessage || _messageInput->text().empty())
        return GameSYS::popUpMessageManager->showMessage(textOf("windows.clanDelivery.alert"));
    std::exchange(_callback, {})(true, _titleInput->text(), _messageInput->text());
    close();
}

void ClanDeliveryWindow::onCancelClick()
{
    // Here the window closes before the callback runs, while sending runs the callback first.
    close();
    std::exchange(_callback, {})(false, {}, {});
}

} // namespace mq::game

/*
 * Sets up the message form for sharing a replay and answers through the callback from load().
 */
#include "game/windows/ShareReplayWidow.h"

#include "game/GUI/DesignHelper.h"
#include "game/windows/LabeledInput.h"

namespace mq::game {

using DesignHelper::textOf;

void ShareReplayWidow::init()
{
    FramedWindow::init();
    canCloseByBackButton = true;
    build({.height = 540,
           .title = textOf("windows.ShareReplay.title"),
           .descriptionKey = "windows.ShareReplay.description",
           .cancelKey = "windows.ShareReplay.cancelBtn",
           .confirmKey = "windows.ShareReplay.shareBtn"});
}

void ShareReplayWidow::load(const TextAnswer& callback)
{
    _callback = callback;
    // Confirming with the box untouched sends this prompt as the comment; entering and leaving it
    // empty sends an empty text.
    _input->reset(textOf("windows.ShareReplay.defaultText"));
}

void ShareReplayWidow::onConfirmClick()
{
    // Runs while the window is still open, whereas a cancel answers after closing.
    std::exchange(_callback, {})(true, _input->text());
    close();
}

void ShareReplayWidow::onCancelClick()
{
    close();
    std::exchange(_callback, {})(false, {});
}

} // namespace mq::game

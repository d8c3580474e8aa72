/*
 * Fills the message form for a request to join a clan; load() must precede a click, as it supplies
 * the callback.
 */
#include "game/windows/JoinClanWindow.h"

#include "game/GUI/DesignHelper.h"
#include "game/windows/LabeledInput.h"

namespace mq::game {

using DesignHelper::textOf;

void JoinClanWindow::init()
{
    FramedWindow::init();
    build({.height = 680,
           .title = {},
           .descriptionKey = "screens.Clans.joinWindowDescription",
           .cancelKey = "buttons.cancel",
           .confirmKey = "buttons.send"});
    _input->setDefaultText(textOf("Clans.joinMessage"));
}

void JoinClanWindow::load(const std::string& clanName, const TextAnswer& callback)
{
    _callback = callback;
    setTitle(textOf("screens.Clans.joinClan") + " " + clanName + " ?");
}

void JoinClanWindow::onConfirmClick()
{
    close();
    // The member is emptied before the call, so a callback that calls load() again keeps its new
    // callback.
    std::exchange(_callback, {})(true, _input->text());
}

void JoinClanWindow::onCancelClick()
{
    close();
    std::exchange(_callback, {})(false, {});
}

} // namespace mq::game

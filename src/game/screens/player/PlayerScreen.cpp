/*
 * Gives prepareAfterFetch() a fetch that forwards its success and failure handlers to the UI.
 */
#include "game/screens/player/PlayerScreen.h"

#include "game/screens/FetchingScreen.h"

namespace mq::game {

void PlayerScreen::prepare(const Handler<>& onReady)
{
    prepareAfterFetch(
        *this, [this](const Handler<>& onFetched, const Handler<>& onFailed) { ui()->prepare(onFetched, onFailed); },
        onReady);
}

} // namespace mq::game

/*
 * Holds back the screen's opening until its UI has fetched the clan, by giving the UI's prepare()
 * to the shared fetch helper.
 */
#include "game/screens/clanInfo/ClanInfoScreen.h"

#include "game/screens/FetchingScreen.h"

namespace mq::game {

void ClanInfoScreen::prepare(const Handler<>& onReady)
{
    prepareAfterFetch(
        *this, [this](const Handler<>& onFetched, const Handler<>& onFailed) { ui()->prepare(onFetched, onFailed); },
        onReady);
}

} // namespace mq::game

#include "game/screens/FetchingScreen.h"

#include "game/module/MainModeManager.h"

namespace mq::game {

void prepareAfterFetch(BaseScreen& screen, const Fetch& fetch, const Handler<>& onReady)
{
    const auto onFetched = [&screen, onReady] { screen.BaseScreen::prepare(onReady); };
    const auto onFailed = [&screen, onReady] {
        if (!MainModeManager::instance()->abandonSwitch(screen))
            onReady();
    };
    fetch({&screen, onFetched}, {&screen, onFailed});
}

} // namespace mq::game

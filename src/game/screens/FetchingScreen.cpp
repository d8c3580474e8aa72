#include "game/screens/FetchingScreen.h"

#include "game/view/GameView.h"

namespace mq::game {

void prepareAfterFetch(BaseScreen& screen, const Fetch& fetch, const Handler<>& onReady)
{
    const auto onFetched = [&screen, onReady] { screen.BaseScreen::prepare(onReady); };
    const auto onFailed = [&screen, onReady] {
        GameView& view = *GameView::instance();
        // Without a switch to it, this was a warm-up, which ends all the same.
        if (view.currentScreen().get() == &screen)
            view.abandonSwitch(Ref<IScreenView>(&screen));
        else
            onReady();
    };
    fetch({&screen, onFetched}, {&screen, onFailed});
}

} // namespace mq::game

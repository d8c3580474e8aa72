#include "game/screens/player/PlayerScreen.h"

#include "game/module/MainModeManager.h"

namespace mq::game {

void PlayerScreen::prepare(const Handler<>& onReady)
{
    const auto onFetched = [this, onReady] { BaseScreen::prepare(onReady); };
    // A warm-up that fails leaves the screen unloaded; the next visit fetches again.
    const auto onFailed = [this, onReady] {
        if (!MainModeManager::instance()->abandonSwitch(*this))
            onReady();
    };
    ui()->prepare({this, onFetched}, {this, onFailed});
}

} // namespace mq::game

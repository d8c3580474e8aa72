#include "game/screens/clanInfo/ClanInfoScreen.h"

#include "game/module/MainModeManager.h"

namespace mq::game {

void ClanInfoScreen::prepare(const Handler<>& onReady)
{
    const auto onFetched = [this, onReady] { BaseScreen::prepare(onReady); };
    const auto onFailed = [this, onReady] {
        if (!MainModeManager::instance()->abandonSwitch(*this))
            onReady();
    };
    ui()->prepare({this, onFetched}, {this, onFailed});
}

} // namespace mq::game

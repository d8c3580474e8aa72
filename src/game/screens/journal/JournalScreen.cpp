#include "game/screens/journal/JournalScreen.h"

#include "game/data/Player.h"
#include "game/view/GameView.h"

namespace mq::game {

void JournalScreen::prepare(const Handler<>& onReady)
{
    const auto onList = [this, onReady](const ReplayList& list) {
        ui()->loadReplays(list);
        BaseScreen::prepare(onReady);
    };
    // Without its list the journal does not open, and the screen before it stays.
    const auto onFailed = [this] { GameView::instance()->abandonSwitch(Ref<IScreenView>(this)); };
    Player::instance()->controller.getPlayerReplayData({this, onList}, {this, onFailed});
}

} // namespace mq::game

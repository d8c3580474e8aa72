/*
 * Runs the main screen's showing and decides whether a won battle is followed by the rating
 * question. The user record is fetched first, and its answer is bound to the showing. Only then
 * are the record's stars, its timer and the player's arena checked.
 */
#include "game/screens/battleChoice/BattleChoiceScreen.h"

#include "game/GUI/windows/WindowsHelper.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/data/UserData.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ControlLibrary.h"

namespace mq::game {

namespace {

bool isRatingDue(const Value& record)
{
    constexpr int NEVER = -1;
    constexpr int FIRST_ASKING_ARENA = 3;
    const double timer = record["timer"].toNumber();
    const bool wasPostponed = timer > 0;
    if (record["stars"].toInt() > 0 || timer == NEVER)
        return false;
    // A timer of 0 asks from arena 3 on, so not in arena 2; a positive timer that has passed asks
    // in any arena.
    return serverNow() >= timer &&
           (wasPostponed || Player::instance()->rate.getCurrentUsualArena()->id >= FIRST_ASKING_ARENA);
}

} // namespace

void BattleChoiceScreen::onShow()
{
    BaseScreen::onShow();
    ui()->onShow();
    Player& player = *Player::instance();
    if (ControlLibrary::instance()->rateAppActive && player.controller.afterWonBattle)
        player.controller.getUserData(player.pid(), showing().guard(this, &BattleChoiceScreen::askForRating));
}

void BattleChoiceScreen::onHide()
{
    BaseScreen::onHide();
    ui()->onHide();
}

void BattleChoiceScreen::askForRating(const Ref<UserData>& user)
{
    // When the player has moved on in the meantime, the question waits for the next visit: the answer does not come.
    bool& afterWonBattle = Player::instance()->controller.afterWonBattle;
    if (!afterWonBattle || !isRatingDue(user->statisticData.rateAppData))
        return;
    WindowsHelper::showRateAppWindow();
    // Cleared only once the window is up, so an answer that is not due leaves the flag set for a
    // later showing.
    afterWonBattle = false;
}

} // namespace mq::game

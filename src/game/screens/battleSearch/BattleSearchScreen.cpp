/*
 * Passes the showing on to the UI and, after the entry animation, preloads the battle models with
 * startSearch() as the handler.
 */
#include "game/screens/battleSearch/BattleSearchScreen.h"

#include "game/GameSYS.h"
#include "game/gfx/PreloadManager.h"

namespace mq::game {

void BattleSearchScreen::onShow()
{
    BaseScreen::onShow();
    ui()->onShow();
}

void BattleSearchScreen::onAnimationFinished()
{
    GameSYS::preloadManager->preloadBattleModels({ui(), &BattleSearchUI::startSearch});
    BaseScreen::onAnimationFinished();
}

} // namespace mq::game

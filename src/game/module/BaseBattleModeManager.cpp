/*
 * Gives the battle modes a shared preparation, which hands its callback to the preload of the main
 * interface, and passes each frame's elapsed time to update().
 */
#include "game/module/BaseBattleModeManager.h"

#include "game/GameSYS.h"
#include "game/gfx/PreloadManager.h"
#include "game/utils/EnterFramer.h"

namespace mq::game {

void BaseBattleModeManager::prepare(const Handler<>& callback)
{
    GameSYS::preloadManager->preloadMainUI(callback);
}

void BaseBattleModeManager::onFrame(const EnterFrameEvent& event)
{
    update(event.timePassed);
}

} // namespace mq::game

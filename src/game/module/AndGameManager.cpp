/*
 * Replaces four start-up steps of the main manager with device versions, each of which stores its
 * services in GameSYS. They run in that manager's order: attribution, graphics, factories and then
 * PAPI.
 */
#include "game/module/AndGameManager.h"

#include "game/gfx/DeviceGFX.h"
#include "game/papi/AndAttributionManager.h"
#include "game/papi/AndGamePAPI.h"
#include "game/papi/AndNotificationManager.h"
#include "game/uiComponents/input/StageTextImplementations.h"

namespace mq::game {

void AndGameManager::initAttribution()
{
    GameSYS::attributionManager = create<AndAttributionManager>();
}

void AndGameManager::initGFX()
{
    GameSYS::gfx = create<DeviceGFX>();
}

void AndGameManager::initFactories()
{
    GameSYS::stageTextFactory = create<DeviceStageTextImplementationFactory>();
}

void AndGameManager::initPAPI(const Handler<>& done)
{
    GameSYS::notificationManager = create<AndNotificationManager>();
    GameSYS::papi = create<AndGamePAPI>();
    // The start-up chain waits for `done`, so it is passed on here instead of being called at
    // once.
    GameSYS::notificationManager->start(done);
}

} // namespace mq::game

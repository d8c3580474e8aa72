/*
 * Builds the first part of the start-up chain and returns it without running it, so that a
 * subclass can append its own steps.
 */
#include "game/module/BaseGameManager.h"

#include "game/papi/GamePAPI.h"
#include "util/log/ILogger.h"
#include "util/process/SerialProcess.h"

namespace mq::game {

Ref<SerialProcess> BaseGameManager::getInitProcess(const DataProxy& authData)
{
    logger().log("init game manager");
    // Kept for steps that run later, such as loading the player.
    _authData = authData;

    const auto chain = create<SerialProcess>();
    chain->addFunc([] { create<GamePAPI>()->initialize(); });
    chain->addFunc({this, &BaseGameManager::registerConsoleCommands});
    chain->addAsyncFunc({this, &BaseGameManager::loadStaticLibs});
    return chain;
}

} // namespace mq::game

/*
 * Creates the game manager when the start-up process is asked for, and forwards layout and start
 * to it. getInitProcess() must come before start(), which uses the manager without testing for it.
 */
#include "game/module/GameModule.h"

#include "app/AppSYS.h"
#include "app/build/BuildInfo.h"
#include "game/module/AndGameManager.h"
#include "platform/vector/Sprite.h"
#include "util/log/ILogger.h"
#include "util/process/SerialProcess.h"

namespace mq::game {

void BaseGameModule::init()
{
    AppSYS::gameBuildInfo = create<app::BuildInfo>("GAME", app::GameDeveloper::ID, STAMP);
}

void BaseGameModule::setLayout(int, int, int width, int height)
{
    // Without a manager the size is only remembered, a later one replacing an earlier;
    // getInitProcess() passes it on before it asks for the manager's chain.
    if (_manager)
        _manager->resizeView(width, height);
    else
        _initLayout = {width, height};
}

Ref<IAsyncProcess> BaseGameModule::getInitProcess(const DataProxy& authData)
{
    logger().logWarning(AppSYS::gameBuildInfo->getLogString());
    _manager = createGameManager();
    if (_initLayout)
        _manager->resizeView(_initLayout->first, _initLayout->second);
    return _manager->getInitProcess(authData);
}

Ref<vec::Sprite> BaseGameModule::getView()
{
    return create<vec::Sprite>();
}

void BaseGameModule::start()
{
    _manager->start();
}

Ref<BaseGameManager> AndGameModule::createGameManager()
{
    return create<AndGameManager>();
}

} // namespace mq::game

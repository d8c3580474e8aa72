#include "app/AppSYS.h"
#include "game/module/MainGameManager.h"
#include "game/module/MainModeManager.h"
#include "util/console/IConsole.h"

namespace mq::game {

void MainGameManager::registerConsoleCommands()
{
    constexpr bool HIDES_CONSOLE = true;
    IConsole& console = *AppSYS::console;
    console.addCommand("editor", {this, [this] { _mainMode->toggleEditor(); }}, "редактор анимации юнитов",
                       HIDES_CONSOLE);
}

} // namespace mq::game

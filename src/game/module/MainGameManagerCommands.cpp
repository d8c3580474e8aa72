#include "app/AppSYS.h"
#include "app/project/debugGesture/DebugGestureManager.h"
#include "display/debug/TextFieldStyleDebug.h"
#include "frameworks/gpu/editor/VisualEditor.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/lib/TutorialLibrary.h"
#include "game/module/MainGameManager.h"
#include "game/module/MainModeManager.h"
#include "game/view/overlays/DebugMenu.h"
#include "platform/runtime/Stage.h"
#include "platform/vector/Stage.h"
#include "util/IBaseCorePAPI.h"
#include "util/console/IConsole.h"

namespace mq::game {

namespace {

/// Seven steps from a release: down, right and up, a press and a release each.
std::vector<app::GestureEvent> debugMenuGesture()
{
    constexpr std::int64_t PAUSE = 350;
    constexpr std::int64_t TAP = 100;
    std::vector<app::GestureEvent> steps{{0, 0, TAP, true}};
    for (const Point move : {Point{0, 1}, Point{1, 0}, Point{0, -1}})
        steps.insert(steps.end(), {app::GestureEvent{move.x, move.y, PAUSE, false}, {0, 0, TAP, true}});
    return steps;
}

void openDebugMenu()
{
    create<DebugMenu>(vec::Stage::instance());
}

/// Marks the last step of the tutorial as done and starts again, as a player who has finished it.
void skipTutorial()
{
    const auto finish = [] {
        sendRequest("tutorial.step", Value::object({{"id", TutorialLibrary::instance()->maxStepItem()->id}}),
                    unowned([](const sapi::SAPIResult&) { AppSYS::corePAPI->restartApplication(); }));
    };
    Player& player = *Player::instance();
    // The tutorial is where a player names himself.
    if (player.nameData.countChangeName() == 0)
        player.controller.setName(player.name() + "#" + player.pid(), unowned(finish));
    else
        finish();
}

} // namespace

void MainGameManager::registerConsoleCommands()
{
    constexpr bool HIDES_CONSOLE = true;
    IConsole& console = *AppSYS::console;
    console.addCommand("visualEditor", unowned(&display::VisualEditor::toggle), "вкл/выкл вызуальный редактор",
                       HIDES_CONSOLE);
    console.addCommand("editor", {this, [this] { _mainMode->toggleEditor(); }}, "редактор анимации юнитов",
                       HIDES_CONSOLE);
    console.addCommand("showTFStyle",
                       unowned([] { vec::Stage::instance().addChild(display::TextFieldStyleDebug::instance()); }),
                       "Показать панель настройки текстовых полей", HIDES_CONSOLE);
    console.addCommand("offTutorial", unowned(&skipTutorial), "отключить тутор", HIDES_CONSOLE);
}

void MainGameManager::registerDebugMenuOpeners()
{
    runtime::Stage::instance().onKeyDown.addHandler({this, [](runtime::KeyEvent& event) {
                                                         if (AppSYS::adminMode && event.key == runtime::Key::F1)
                                                             openDebugMenu();
                                                     }});
    if (const Ref<app::DebugGestureManager> gestures = app::DebugGestureManager::instance.lock())
        gestures->addGesture("debug menu", debugMenuGesture(), {this, [] { openDebugMenu(); }}, 0.3, 0.5);
}

} // namespace mq::game

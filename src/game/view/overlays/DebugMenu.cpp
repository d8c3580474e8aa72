/*
 * Builds a column of test buttons on the vector stage and keeps the game's stage deaf to touches
 * while it is open. init adds the buttons, lays them out, puts the menu on the stage and takes the
 * DebugMenu hold, which close releases. The buttons ask the server for cheats, change the rating,
 * save data of the running battle or upload the log. Work that may finish after the menu has
 * closed uses handlers that do not belong to the menu.
 */
#include "game/view/overlays/DebugMenu.h"

#include "app/AppSYS.h"
#include "display/components/mini/nat/MiniButton.h"
#include "game/GUI/windows/NativeAlertWindow.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/model/LockStepManager.h"
#include "game/module/modeManagers/BattleModeManager.h"
#include "game/module/sync/SyncDebugger.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/ui/CheatPanel.h"
#include "game/view/GameView.h"
#include "game/view/overlays/BlockArea.h"
#include "platform/codec/Digest.h"
#include "platform/vector/Shape.h"
#include "platform/vector/Stage.h"
#include "sapi/tools/DebugClipboard.h"
#include "util/IBaseCorePAPI.h"
#include "util/RandomUtil.h"
#include "util/console/IConsole.h"
#include "util/layout/LayoutGroup.h"
#include "util/log/ILogger.h"
#include "util/log/SaveLogHelper.h"

namespace mq::game {

namespace {

// block and unBlock must be given the same reason, since BlockArea throws on one it does not know.
constexpr const char* SYNC_BLOCK = "DM.SYNC REPORT";
constexpr int SPACING = 10;
constexpr int PADDING = 10;
constexpr std::uint32_t ADMINISTRATOR_COLOR = 0x009900;
constexpr std::uint32_t PLAYER_COLOR = 0x774400;
constexpr int RATING_STEP = 100;

/// The cheats of the server's "hack" list.
enum Hack {
    GOLD_100 = 9,
    GOLD_10000 = 10,
    CRYSTALS_10 = 11,
    CRYSTALS_1000 = 12,
    XP_1000 = 13,
};

void showUploadResult(bool ok)
{
    vec::Stage::instance().addChild(create<NativeAlertWindow>(std::string("Success = ") + (ok ? "true" : "false")));
}

std::string fullLog()
{
    return SaveLogHelper::getFullLog(*AppSYS::logger);
}

void hack(int id)
{
    Player::instance()->controller.hack(id);
}

void uploadLogAs(const std::string& fileName, const std::string& log)
{
    // The result handler is a free function, so the alert appears even when the menu is gone.
    GameSYS::clipboard()->sendText(log, fileName, unowned(&showUploadResult));
}

} // namespace

DebugMenu::DebugMenu(vec::DisplayObjectContainer& stage) : _stage(stage)
{
    constexpr std::size_t DIGITS = 6;
    // Drawn once for the menu, so that the name on the button is the name the log is uploaded
    // under.
    _rndName = "RND_" + codec::md5Hex(asBytes(numberToString(RandomUtil::getUnseededRandom()))).substr(0, DIGITS);
}

int DebugMenu::ratingDrop(int rating)
{
    // Example: a rating of 250 gives -100, but 60 gives -60, so that the rating stops at zero.
    return std::max(0, rating - RATING_STEP) - rating;
}

void DebugMenu::init()
{
    _background = create<vec::Shape>();
    addChild(_background);
    addButton("+100 gold", unowned([] { hack(GOLD_100); }));
    addButton("+10000 gold", unowned([] { hack(GOLD_10000); }));
    addButton("+10 crystals", unowned([] { hack(CRYSTALS_10); }));
    addButton("+1000 crystals", unowned([] { hack(CRYSTALS_1000); }));
    addButton("skip Tutorial", unowned([] { AppSYS::console->applyCommand("offTutorial"); }));
    // The restart waits for the server's answer, and comes even if the menu has been closed by
    // then.
    addButton("buy cards", unowned([] {
                  sendRequest("card.hack", Value::object(),
                              unowned([](const sapi::SAPIResult&) { AppSYS::corePAPI->restartApplication(); }));
              }));
    addButton("+100 rating", {this, [this] { addRating(RATING_STEP); }});
    // The drop is reckoned at the click, from the rating of that moment, so repeated clicks stay
    // right near zero.
    addButton("-100 rating", {this, [this] { addRating(ratingDrop(Player::instance()->rate.rate.intValue())); }});
    addButton("+1000 XP", unowned([] { hack(XP_1000); }));
    addButton("SYNC REPORT!", {this, &DebugMenu::syncReport});
    addButton("Сохранить данные битвы", {this, &DebugMenu::saveBattleData});
    addButton("сохранить лог в " + _rndName, {this, [this] { uploadLogAs(_rndName, fullLog()); }});
    addButton("сохранить лог", {this, &DebugMenu::askForLogName});
    addButton("CLOSE", {this, &DebugMenu::close});
    // Once all buttons are in, because the widest one and their total height decide the layout.
    layOut();

    _stage.addChild(Ref(this));
    GameView::instance()->holdTouches(TouchHold::DebugMenu);
}

void DebugMenu::addButton(const std::string& label, const Handler<>& onClick)
{
    // The button hands itself to its handler; the conversion lets a handler without parameters
    // serve.
    const auto button = create<display::MiniButton>(label, Handler<display::BaseComponent&>(onClick),
                                                    display::MiniButton::Width::OfContent);
    addChild(button->display());
    // Only the button's display goes on view. The button itself is kept here for layOut to measure
    // and move.
    _buttons.push_back(button);
}

void DebugMenu::layOut()
{
    LayoutGroup group;
    group.addElements(_buttons);
    group.arrangeInVerticalLineWithSpacing(SPACING);
    // Half the width of the widest button, on which the others are then centred.
    const double middle = group.baseWidth() / 2.0;
    for (const auto& button : _buttons)
        button->move(middle - button->width() / 2, button->y());
    group.setX(PADDING);
    group.setY(PADDING);

    const double width = group.baseWidth() + 2 * PADDING;
    const double height = group.baseHeight() + 2 * PADDING;
    vec::Graphics& background = _background->graphics();
    background.clear();
    // The colour tells whether the player is an administrator.
    background.beginFill(Player::instance()->isAdmin() ? ADMINISTRATOR_COLOR : PLAYER_COLOR);
    background.drawRect(0, 0, width, height);
    background.endFill();

    // As high as the stage, and in its middle.
    const auto& stage = vec::Stage::instance();
    // Example: buttons 300 wide and 580 high make a background of 320 by 600. On a stage 1000 by
    // 1200 the scale is 2, and x is (1000 - 640) / 2 = 180.
    const double scale = stage.stageHeight() / height;
    setScaleX(scale);
    setScaleY(scale);
    setX((stage.stageWidth() - width * scale) / 2);
}

void DebugMenu::close()
{
    // The stage may hold the last reference to the menu, so nothing after the removal uses a
    // member. A second call does nothing, as releasing a reason not held is ignored.
    if (parent())
        removeFromParent();
    GameView::instance()->releaseTouches(TouchHold::DebugMenu);
}

void DebugMenu::addRating(int delta)
{
    // The player's own copy changes at once, and the server is sent the same signed difference
    // without waiting for an answer.
    Player::instance()->rate.rate.add(delta);
    sendRequest("hack", Value::object({{"type", "rate"}, {"value", delta}}));
}

void DebugMenu::syncReport()
{
    // Without a battle there is nothing to report, and the menu stays open.
    if (!BattleModeManager::instance.lock())
        return;
    const Ref<BattleScreen> screen = BattleScreen::instance();
    GameSYS::blockArea->block(SYNC_BLOCK);
    // The battle must stand still while its state is saved. The handler holds the screen, which
    // keeps it alive until the report is done, and then lifts the block and lets the battle run
    // on.
    screen->setManualUpdates(true);
    create<SyncDebugger>(screen->server().as<LockStepManager>())->saveAllSyncInformation(unowned([screen] {
        GameSYS::blockArea->unBlock(SYNC_BLOCK);
        // The battle would otherwise stand still on the screen for the rest of its time.
        screen->setManualUpdates(false);
    }));
    close();
}

void DebugMenu::saveBattleData()
{
    // Needs a running battle too, but neither stops it nor closes the menu.
    if (!BattleModeManager::instance.lock())
        return;
    const BattleScreen& screen = *BattleScreen::instance();
    CheatPanel::copyHistory(screen.server().as<LockStepManager>(), *screen.renderInfo->state);
}

void DebugMenu::askForLogName()
{
    // The log as it is now, not as it will be once the name has been typed. Not the menu's: it is gone by then.
    WindowsHelper::showInput("Сохранить лог в", "Введите имя файла",
                             unowned([log = fullLog()](const std::string& name) { uploadLogAs(name, log); }));
    // The menu and its touch hold go at once, while the input window is still waiting for the
    // name.
    close();
}

} // namespace mq::game

/*
 * Shows messages in two ways. One fills the vector stage with the caller's text and goes away on a
 * click. The other ignores the caller's content, opens a localized alert and blocks input, then
 * lifts the alert onto the GPU stage once it has opened. Both return a null handle, so a caller
 * gets nothing by which to address the box.
 */
#include "game/module/GameMessageBoxManagers.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "frameworks/gpu/StarSYS.h"
#include "game/GUI/windows/MessageBoxWindow.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/GameSYS.h"
#include "game/view/DesignSpace.h"
#include "game/view/overlays/BlockArea.h"
#include "platform/gpu/Stage.h"
#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"
#include "util/IBaseCorePAPI.h"

namespace mq::game {

void GameMessageBoxManager::init()
{
    _text = create<vec::TextField>();
    _text->setAutoSize(vec::AutoSize::Left);
    _text->setMultiline(true);
    _text->setWordWrap(true);
    _text->setDefaultTextFormat({.font = "Verdana", .size = 40, .color = 0xEEFFEE});
    addChild(_text);
    onMouse(vec::Mouse::Click).addHandler({this, &GameMessageBoxManager::onClick});
}

app::MessageBoxHandle GameMessageBoxManager::showMessageBox(const app::MessageBoxContent& content)
{
    vec::Stage& stage = vec::Stage::instance();
    stage.addChild(Ref(this));
    // The background is drawn anew for each message at the stage's current size; without the
    // clear, old rectangles would pile up.
    graphics().clear();
    graphics().beginFill(0x661111);
    graphics().drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
    graphics().endFill();
    _text->setWidth(stage.stageWidth());
    _text->setHtmlText(content.title + "\n\n" + content.message);
    return nullptr;
}

void GameMessageBoxManager::onClick()
{
    removeFromParent();
    AppSYS::toggleLog();
}

app::MessageBoxHandle GameAlertMessageBoxManager::showMessageBox(const app::MessageBoxContent&)
{
    // The first call sets the flag and nothing resets it, so a series of errors yields a single
    // window.
    if (std::exchange(_wasAsked, true))
        return nullptr;
    const app::ILocale& locale = *AppSYS::locale;
    _window = WindowsHelper::showAlert(locale.text("alert.error.title"), locale.text("alert.error.message"),
                                       locale.text("alert.error.btn"), [] { AppSYS::corePAPI->restartApplication(); });
    _window->onOpened.addHandler({this, &GameAlertMessageBoxManager::raiseAboveEverything});
    GameSYS::blockArea->block();
    return nullptr;
}

void GameAlertMessageBoxManager::raiseAboveEverything()
{
    gpu::Stage& stage = *display::StarSYS::stage;
    // An error in the middle of a screen switch, or a lost connection, has left the stage deaf to touches.
    stage.setTouchable(true);
    stage.addChild(_window);
    _window->setScale(designScale(stage.stageHeight()));
    // Centres the window: one 400 wide on a stage of 1000 is placed at 300.
    _window->setPosition((stage.stageWidth() - _window->width()) / 2, (stage.stageHeight() - _window->height()) / 2);
}

} // namespace mq::game

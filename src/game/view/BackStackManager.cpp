/*
 * Keeps the screens and windows passed through in a stack, and answers the back key by asking the
 * top entry whether it may be left, then closing it or returning to the one below. An object
 * stands in the stack at most once. While the block count is above 0, the key is swallowed before
 * the stack is looked at.
 */
#include "game/view/BackStackManager.h"

#include "frameworks/gpu/StarSYS.h"
#include "game/GUI/windows/GpuWindow.h"
#include "game/module/MainModeManager.h"
#include "game/screens/BaseScreen.h"
#include "platform/core/Error.h"
#include "platform/gpu/Stage.h"
#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"

namespace mq::game {

void BackStackManager::init()
{
    if (_instance)
        throw Error("");
    _instance = this;
    display::StarSYS::stage->onKeyDown.addHandler({this, &BackStackManager::onKeyDown});
}

void BackStackManager::addInTurn(Entry object)
{
    if (const auto screen = object.as<BaseScreen>(); screen && screen->isOneOfFiveBaseScreens())
        clear();
    removeFromTurn(object);
    _stack.push_back(std::move(object));
}

void BackStackManager::removeFromTurn(const Entry& object)
{
    if (const auto found = std::ranges::find(_stack, object); found != _stack.end())
        _stack.erase(found);
}

void BackStackManager::removeCurrentObjectFromTurn()
{
    if (!_stack.empty())
        _stack.pop_back();
}

void BackStackManager::removePreventObjectFromTurn()
{
    if (_stack.size() >= 2)
        _stack.erase(_stack.end() - 2);
}

BackStackManager::Entry BackStackManager::currentObject() const
{
    return _stack.empty() ? nullptr : _stack.back();
}

BackStackManager::Entry BackStackManager::preventObject() const
{
    return _stack.size() < 2 ? nullptr : _stack[_stack.size() - 2];
}

void BackStackManager::removeBlock()
{
    if (_blockCount == 0)
        throw Error("Что-то не так");
    --_blockCount;
}

void BackStackManager::onKeyDown(runtime::KeyEvent& event)
{
    const bool isBackKey = event.key == runtime::Key::Back || event.key == runtime::Key::Backspace;
    // With the focus in a text field, Backspace has to go on deleting characters, so the event is
    // left alone.
    if (!isBackKey || vec::Stage::instance().focus().is<vec::TextField>())
        return;
    // The default action goes through only when the step finds nothing to return to; a step that
    // the top entry refuses also counts as handled.
    if (isBlocked() || !stepBack())
        event.preventDefault();
}

bool BackStackManager::stepBack()
{
    // Both are read before tryBack(), so a change it makes to the stack cannot alter the pair.
    // These references also keep the objects alive once leave() has removed them.
    const Entry current = currentObject();
    const Entry previous = preventObject();
    if (!current)
        return true;
    if (!current->tryBack())
        return false;
    if (previous)
        leave(current, previous);
    return !previous;
}

void BackStackManager::leave(const Entry& current, const Entry& previous)
{
    if (const auto window = current.as<GpuWindow>()) {
        removeFromTurn(current);
        window->close();
        return;
    }
    const auto previousScreen = previous.as<BaseScreen>();
    const bool leavesChest = isScreen(current, ScreenKind::Drop);
    if (!previousScreen && !leavesChest)
        return;

    // The screen that is returned to enters the stack again when it is shown.
    removeFromTurn(current);
    removeFromTurn(previous);
    // ArenaDropInfo is tested first, so a Drop screen above it returns there. Above any other
    // entry, Drop leads to the battle choice, even if that entry is no screen.
    if (isScreen(previous, ScreenKind::ArenaDropInfo))
        MainModeManager::instance()->goToArenaDropInfo();
    else if (leavesChest)
        MainModeManager::instance()->gotoBattleChoice();
    else
        MainModeManager::instance()->gotoScreen(previousScreen);
}

} // namespace mq::game

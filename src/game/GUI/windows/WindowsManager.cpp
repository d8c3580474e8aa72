/*
 * Opens and closes windows through one bridge, with the bookkeeping in a single State. Both
 * directions take the same path: a Passage is registered, the window's hooks and signals run,
 * runEffect() plays its effect, and complete() drops the passage and ends the job. Hooks and
 * handlers may open or close windows themselves, so animateOpen() and runEffect() first check that
 * their passage is still pending. initialize() has to come before the first opening, which goes
 * through the bridge.
 */
#include "game/GUI/windows/WindowsManager.h"

#include "game/GUI/windows/WindowQueue.h"
#include "game/view/BackStackManager.h"
#include "game/view/SwapController.h"
#include "platform/core/Error.h"
#include "platform/core/ScopeExit.h"
#include "platform/gpu/DisplayObject.h"
#include "util/calls/CallUtil.h"

#include <algorithm>

namespace mq::game {

namespace {

/// One window's opening or closing. It holds a block of the back key while it is pending, and its handlers fall silent
/// with it.
struct Passage : Object {
    Passage(Ref<IWindow> passing, bool opens) : window(std::move(passing)), isOpening(opens) {}

    Ref<IWindow> window;
    bool isOpening;
    /// Set once it runs.
    Ref<IWindowFX> effect;
};

void serveQueue();

struct State {
    Ref<IWindowsBridge> bridge;
    WindowQueue queue{&serveQueue};
    /// The window opened last, until it has closed.
    Ref<IWindow> current;
    std::vector<Ref<IWindow>> openedWindows;
    // A closing window has already left openedWindows, so its passage keeps it alive until
    // complete().
    std::vector<Ref<Passage>> passages;
};

State& state()
{
    static State instance;
    return instance;
}

bool isOpen(const Ref<IWindow>& window)
{
    return std::ranges::count(state().openedWindows, window) > 0;
}

// Null when the window is at rest. open() and closeWindow() settle a window before they begin a
// passage, so the first match is taken.
Ref<Passage> passageOf(const Ref<IWindow>& window)
{
    const auto found = std::ranges::find(state().passages, window, [](const auto& passage) { return passage->window; });
    return found == state().passages.end() ? nullptr : *found;
}

/// False when a hook or a handler has meanwhile taken the window elsewhere.
bool isPending(const Ref<Passage>& passage)
{
    return passageOf(passage->window) == passage;
}

// The block added here is taken back in complete(), so a passage must leave the list through that
// function alone.
Ref<Passage> beginPassage(const Ref<IWindow>& window, bool isOpening)
{
    BackStackManager::instance()->addBlock();
    return state().passages.emplace_back(create<Passage>(window, isOpening));
}

void completeOpening(const Ref<IWindow>& window)
{
    window->postOpen();
    window->onOpened.send(*window);
}

void completeClosing(const Ref<IWindow>& window)
{
    if (state().bridge->hasWindow(window))
        state().bridge->removeWindow(window);
    else if (const auto movedAway = window.as<gpu::DisplayObject>())
        movedAway->removeFromParent();
    // With A opened before B, current is B: closing A leaves it and the queue goes on waiting,
    // while closing B clears it although A is still open.
    if (state().current == window)
        state().current.reset();
    // Put off to the next frame, so a window opened by postClose() or an onClosed handler becomes
    // current first and the queue waits behind it.
    CallUtil::applyOnNextFrame(&serveQueue);
    window->postClose();
    window->onClosed.send(*window);
}

void complete(const Ref<Passage>& passage)
{
    // An effect's end and settle() may both get here for one passage. Only the first finds it in
    // the list, so the block is removed and the handlers run once.
    if (std::erase(state().passages, passage) == 0)
        return;
    const ScopeExit unblock([] { BackStackManager::instance()->removeBlock(); });
    if (passage->isOpening)
        completeOpening(passage->window);
    else
        completeClosing(passage->window);
}

void runEffect(const Ref<Passage>& passage, const Ref<IWindowFX>& effect)
{
    if (!isPending(passage))
        return;
    if (!effect)
        return complete(passage);
    passage->effect = effect;
    // The lambda holds a bare pointer: the passage holds the effect, and a Ref here could tie the
    // two into a cycle.
    effect->animate(passage->window, {passage, [self = passage.get()] { complete(self); }});
}

/// Ends whatever the window is in the middle of, and whatever its handlers start in answer.
void settle(const Ref<IWindow>& window)
{
    // Looks again after each round, as a handler of the finished opening may have begun a closing
    // of the same window.
    while (const Ref<Passage> passage = passageOf(window)) {
        if (passage->effect)
            passage->effect->finish(window);
        complete(passage);
    }
}

void animateOpen(const Ref<Passage>& passage)
{
    if (!isPending(passage))
        return;
    const Ref<IWindow>& window = passage->window;
    window->preOpen();
    window->onOpen.send(*window);
    runEffect(passage, window->openFX());
}

void open(const Ref<IWindow>& window)
{
    settle(window);
    // A window that is not unique comes to the front instead of being shown twice.
    if (state().bridge->hasWindow(window))
        state().bridge->removeWindow(window);
    std::erase(state().openedWindows, window);

    state().bridge->addWindow(window);
    state().openedWindows.push_back(window);
    state().current = window;
    SwapController::globalBlock = true;
    const Ref<Passage> passage = beginPassage(window, true);
    if (const auto entry = window.as<IBackStackObject>())
        BackStackManager::instance()->addInTurn(entry);

    WindowsManager::onWindowOpen.send(*window);
    if (window->isCreated())
        animateOpen(passage);
    else
        window->onCreationComplete.addOnce({passage, [self = passage.get()] { animateOpen(self); }});
}

void serveQueue()
{
    // Only a look: a window that cannot open yet keeps its place in the queue.
    const Ref<IWindow> next = state().queue.peek();
    if (!state().current && next && !isOpen(next))
        open(state().queue.dequeue());
}

} // namespace

void WindowsManager::initialize(Ref<IWindowsBridge> bridge)
{
    if (state().bridge)
        throw Error("");
    state().bridge = std::move(bridge);
}

const std::vector<Ref<IWindow>>& WindowsManager::getOpenedWindows()
{
    return state().openedWindows;
}

void WindowsManager::requestOpen(const Ref<IWindow>& window)
{
    if (window->isUnique() && isOpen(window))
        state().queue.enqueue(window);
    else
        open(window);
}

// Taken by value, because closeAllWindows() passes an element of the list that is erased from
// here.
void WindowsManager::closeWindow(Ref<IWindow> window, bool instant)
{
    // A closing under way is not begun again; an instant request cuts it short.
    if (const Ref<Passage> running = passageOf(window); running && !running->isOpening) {
        if (instant)
            settle(window);
        return;
    }
    // An opening still running ends first, so postOpen() and onOpened come before preClose().
    settle(window);

    const Ref<Passage> passage = beginPassage(window, false);
    window->preClose();
    std::erase(state().openedWindows, window);
    if (state().openedWindows.empty())
        SwapController::globalBlock = false;
    if (const auto entry = window.as<IBackStackObject>())
        BackStackManager::instance()->removeFromTurn(entry);
    window->onClose.send(*window);
    runEffect(passage, instant ? nullptr : window->closeFX());
}

void WindowsManager::closeAllWindows(bool instant)
{
    while (!state().openedWindows.empty())
        closeWindow(state().openedWindows.back(), instant);
}

void WindowsManager::centerWindow(const Ref<IWindow>& window)
{
    state().bridge->centerWindow(window);
}

void WindowsManager::resizeOverlay(double x, double y, double width, double height)
{
    if (state().bridge)
        state().bridge->resize(x, y, width, height);
}

} // namespace mq::game

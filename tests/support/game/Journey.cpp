/*
 * Plays the game the way a user does, on virtual time: it launches the client, touches what is
 * shown and waits for the effect. The waits advance through step(), which runs one frame and
 * throws if the game has quit or a fault has been reported. waitUntil() adds a limit in game time
 * and ends in giveUp(), which saves a screenshot and throws a description of the screen. Idleness
 * depends on the game's own state and on a set of moving dialogs, shared by the whole process and
 * kept up to date by window handlers.
 */
#include "tests/support/game/Journey.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "frameworks/gpu/StarSYS.h"
#include "game/GUI/windows/GpuWindow.h"
#include "game/GUI/windows/WindowsManager.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/module/GameModule.h"
#include "game/module/MainModeManager.h"
#include "game/view/GameView.h"
#include "game/view/overlays/BlockArea.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/gpu/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/vector/Stage.h"
#include "root/atMobile/AndRootModule.h"
#include "root/atMobile/Splash.h"
#include "tests/support/Input.h"
#include "tests/support/UncaughtErrors.h"
#include "util/console/IConsole.h"
#include "util/log/ILogger.h"
#include "util/log/LogProcessor.h"
#include "util/log/Note.h"

#include <fmt/format.h>

namespace mq::test {

namespace {

using game::GameView;

/// Just under the frame rate's, so that waiting this long runs exactly one frame.
constexpr int FRAME_TIME = 16;

/// How much time a frame of waitAway() stands for.
constexpr int AWAY_STRIDE = 5000;

/// Characters of a faulty note's content that its message shows.
constexpr std::size_t MAX_CONTENT_SHOWN = 2000;

/// How the warnings begin that tell of a missing text or sound.
constexpr std::string_view FAULT_WARNINGS[] = {"Missing text", "Попытка скачать", "Звук с именем", "No file",
                                               "Unreadable archive"};

// Logged errors always count, warnings only when their text begins with one of the listed phrases.
bool isFault(const Note& note)
{
    const auto begins = [&note](std::string_view start) { return note.text().starts_with(start); };
    return note.noteType() == LogType::ERROR ||
           (note.noteType() == LogType::WARNING && std::ranges::any_of(FAULT_WARNINGS, begins));
}

/// The dialogs between the start of an effect and its end.
std::set<const game::IWindow*>& movingWindows()
{
    // The pointers serve only as keys and are not followed. While one is left in the set, isIdle()
    // stays false.
    static std::set<const game::IWindow*> windows;
    return windows;
}

void followEffects(game::IWindow& window)
{
    const auto onStart = [](game::IWindow& moving) { movingWindows().insert(&moving); };
    const auto onEnd = [](game::IWindow& moving) { movingWindows().erase(&moving); };
    // The dialog is already on its way in when this runs, so it counts as moving at once, until
    // onOpened; closing puts it back until onClosed. In a set, a dialog closed while still opening
    // is simply entered twice without effect.
    onStart(window);
    window.onOpened.addOnce(onEnd);
    window.onClose.addOnce(onStart);
    window.onClosed.addOnce(onEnd);
}

} // namespace

bool Journey::showsSplash()
{
    return std::ranges::any_of(vec::Stage::instance().children(), &Ref<vec::DisplayObject>::is<app::Splash>);
}

Journey::Journey(server::Options options) : local(std::move(options))
{
    game::WindowsManager::onWindowOpen.addHandler(&followEffects);
}

void Journey::TearDown()
{
    // Reports what was logged or thrown since the last step, which no later step would notice.
    for (const std::string& fault : takeFaults())
        ADD_FAILURE() << fault;
}

void Journey::start(const LocalServer::Change& change)
{
    startOn(local.seed(change));
}

void Journey::startOn(const Device& playersDevice)
{
    launchOn(playersDevice);
    // The order matters: the block area is looked at only once the game view exists.
    const auto hasStarted = [] { return GameView::instance() && GameSYS::blockArea->parent() && !showsSplash(); };
    waitUntil(hasStarted, "the start");
    waitUntilIdle();
}

void Journey::launchOn(const Device& playersDevice)
{
    device = playersDevice;
    if (!device.id.empty())
        LocalServer::install(device);
    app::launchClient({this, &Journey::makeGame});
}

std::string Journey::text(std::string_view key)
{
    return AppSYS::locale->text(key);
}

std::vector<std::string> Journey::takeFaults()
{
    const auto isAllowed = [this](const std::string& fault) {
        return std::ranges::any_of(_allowedErrors,
                                   [&fault](const std::string& part) { return fault.find(part) != std::string::npos; });
    };
    std::vector<std::string> faults;
    for (const std::string& message : takeUncaughtErrors()) {
        if (std::string fault = "Uncaught error: " + message; !isAllowed(fault))
            faults.push_back(std::move(fault));
    }

    const Log& log = logger().processor().generalLog();
    const auto notes = log.getNotesVector();
    // The last id from the previous call is kept apart, because the loop moves _lastNoteId to the
    // newest note on its first turn. With 7 seen and notes up to 9, it reads 9 and 8, stops at 7
    // and leaves 9 as seen. Faults therefore come newest first.
    const int seenId = _lastNoteId;
    for (int index = log.indexOfLastNote(); index >= 0 && notes[index]->id() != seenId; --index) {
        Note& note = *notes[index];
        if (_lastNoteId == seenId)
            _lastNoteId = note.id();
        const std::string fault =
            fmt::format("Logged: {} {}", note.text(), note.error().hasValue() ? toJson(note.error()) : "");
        // The content tells the cause, but only the message and error count for allowError().
        if (isFault(note) && !isAllowed(fault))
            faults.push_back(fault + " " + utf8::substr(note.packedContent().value_or(""), 0, MAX_CONTENT_SHOWN));
    }
    return faults;
}

void Journey::step()
{
    if (runtime::isQuitting())
        throw Error("The game has quit");
    runtime::runFor(FRAME_TIME);
    // Throwing here ends the test at the frame that caused the fault, not at some later wait.
    if (const auto faults = takeFaults(); !faults.empty())
        throw Error(join(faults, "\n"));
}

Ref<app::IBaseGame> Journey::makeGame() const
{
    // The console commands are given before the game is made, so they already apply when it
    // starts.
    if (_answerForm == AnswerForm::Json) {
        AppSYS::console->applyCommand("enableJSON");
        AppSYS::console->applyCommand("disableCompression");
    }
    return game::AndGameModule::make();
}

void Journey::giveUp(const std::string& reason)
{
    const std::string name = std::string("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name();
    // Names of parameterised tests contain slashes, which would be read as folders in the path.
    saveScreenshot(replaceAll(name, "/", "-"));
    // A wait can fail before the GPU stage exists, and then there are no texts to collect.
    const std::vector<std::string> texts = display::StarSYS::stage ? shownTexts() : std::vector<std::string>();
    throw Error(fmt::format("{}. The screen is {}, {}, and reads: {}", reason,
                            currentScreen() ? nameOf(currentScreen()->kind()) : "none", isIdle() ? "idle" : "busy",
                            join(texts, " | ")));
}

void Journey::wait(int milliseconds)
{
    // Rounds up to whole frames: 40 ms takes three steps of 16.
    for (const auto end = runtime::getTimer() + milliseconds; runtime::getTimer() < end;)
        step();
}

void Journey::waitAway(int milliseconds)
{
    for (int left = milliseconds; left > 0; left -= AWAY_STRIDE) {
        // Jumps the clock over the stride less one frame, which step() then adds. 12000 ms become
        // jumps of 4984, 4984 and 1984 with one frame after each, so the game sees three frames in
        // all. The lower bound covers a remainder shorter than a frame.
        runtime::advanceVirtualTime(std::max(0, std::min(left, AWAY_STRIDE) - FRAME_TIME));
        step();
    }
}

void Journey::waitUntil(const std::function<bool()>& condition, const std::string& what, int patience)
{
    // The condition is tested before the deadline and before any frame. One that already holds
    // costs no time, and one that comes true in the last frame still counts.
    for (const auto end = runtime::getTimer() + patience; !condition(); step()) {
        if (runtime::getTimer() >= end)
            giveUp("Waited in vain for " + what);
    }
}

bool Journey::isIdle()
{
    if (!GameView::instance() || !movingWindows().empty())
        return false;
    // The alert of a fatal error stands on the stage itself, above a block that is never released.
    if (display::StarSYS::stage->children().back().is<game::GpuWindow>())
        return true;
    return !GameView::instance()->isSwitching() && !GameSYS::blockArea->visible();
}

void Journey::waitUntilIdle()
{
    waitUntil(&isIdle, "the game to be idle");
}

Ref<game::IScreenView> Journey::currentScreen()
{
    return GameView::instance() ? GameView::instance()->currentScreen() : nullptr;
}

game::MainModeManager& Journey::navigation()
{
    return *game::MainModeManager::instance();
}

game::Player& Journey::player()
{
    return *game::Player::instance();
}

Ref<game::IScreenView> Journey::waitForScreen(game::ScreenKind kind, int patience)
{
    // The new screen may be current while the switch still runs, so both are awaited.
    waitUntil([kind] { return isScreen(currentScreen(), kind) && !GameView::instance()->isSwitching(); },
              fmt::format("the screen {}", nameOf(kind)), patience);
    return currentScreen();
}

Shown Journey::waitForText(const std::string& text, const Shown& within)
{
    waitUntil([&] { return static_cast<bool>(findText(text, within)); }, "the text " + text);
    // The wait keeps only whether the text was found, so it is looked up again; no frame runs in
    // between.
    return findText(text, within);
}

Point Journey::centerOf(const Shown& object)
{
    // giveUp() throws, so the bounds are read only for an object that is shown.
    if (!isShown(object))
        giveUp("The object to touch is not shown");
    return shownBounds(object).center();
}

void Journey::tap(Point position)
{
    moveMouse(position);
    pressMouse(position);
    // Frames run between press and release, so that the game can react to each of them.
    wait(2 * FRAME_TIME);
    releaseMouse(position);
    wait(2 * FRAME_TIME);
}

void Journey::tap(const Shown& object)
{
    tap(centerOf(object));
}

void Journey::tapText(const std::string& text, const Shown& within)
{
    // Idle and found must hold in the same frame, and the tap follows before another one runs.
    waitUntil([&] { return isIdle() && findText(text, within); }, "the text " + text);
    tap(findText(text, within));
}

void Journey::tapTexture(const std::string& name, const Shown& within)
{
    waitUntil([&] { return isIdle() && findTexture(name, within); }, "the picture " + name);
    tap(findTexture(name, within));
}

void Journey::drag(Point from, Point to, int milliseconds)
{
    moveMouse(from);
    pressMouse(from);
    // 100 ms give six moves, each a sixth of the way, and the last lands exactly on `to`. A time
    // shorter than a frame still gives one move.
    const int moves = std::max(1, milliseconds / FRAME_TIME);
    for (int move = 1; move <= moves; ++move) {
        // The frame comes before the move, so the press is handled at the starting point first.
        step();
        moveMouse(from + (to - from) * (static_cast<double>(move) / moves));
    }
    releaseMouse(to);
    wait(2 * FRAME_TIME);
}

void Journey::type(const std::string& text)
{
    typeText(text);
    wait(2 * FRAME_TIME);
}

void Journey::pressBack()
{
    pressKey(runtime::Key::Back);
    // The key can make the game quit, and waiting after that would throw in step().
    if (!runtime::isQuitting())
        wait(2 * FRAME_TIME);
}

void Journey::resizeWindow(int width, int height)
{
    resizeStage(width, height);
    wait(2 * FRAME_TIME);
}

} // namespace mq::test

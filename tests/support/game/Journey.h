#pragma once

#include "game/screens/IScreenView.h"
#include "tests/support/StageFixture.h"
#include "tests/support/game/OnScreen.h"
#include "tests/support/server/LocalServer.h"

#include <gmock/gmock.h>

namespace mq::app {
class IBaseGame;
}
namespace mq::game {
class MainModeManager;
class Player;
} // namespace mq::game

namespace mq::test {

/// The forms in which the game can have the server answer. It asks for AMF with compression by itself.
enum class AnswerForm { CompressedAmf, Json };

/// The whole game against the local server, offscreen and on one virtual clock, played through the real input path.
/// Nothing is rasterised but screenshots.
///
///     TEST_F(Journey, TheMarketSellsGold)
///     {
///         start([](server::Account& account) { account.level = 5; account.crystals = 100; });
///         tapTexture("imgs/ico_btn_04a_market.png");
///         waitForScreen(game::ScreenKind::Market);
///         saveScreenshot("market");
///         tapText("1000");
///         tapText("Buy", waitFor<game::BuyGoldWindow>());
///         waitUntil([&] { return account().crystals < 100; });
///     }
///
/// An uncaught or logged error, a missing text and a missing asset or sound end the journey as failed, unless
/// allowError() has announced them. So does a wait that runs out, and a tap on something that is not there; those two
/// leave build/screenshots/failed-TEST.png.
class Journey : public testing::Test, public Object {
protected:
    /// Milliseconds of virtual time.
    static constexpr int PATIENCE = 20'000;

    explicit Journey(server::Options options = LocalServer::defaults());
    void TearDown() override;

    // Each of these runs the game until it stands still on its first screen. A journey starts once.

    /// A named player who has finished the tutorial, after `change`.
    void start(const LocalServer::Change& change = {});
    void startAsNewPlayer() { startOn(local.newDevice()); }
    void startOn(const Device& playersDevice);
    /// Launches without waiting, for journeys about the start itself. A device without an id has no id file, and
    /// asks the id generator for one.
    void launchOn(const Device& playersDevice);
    /// Before the start. JSON is switched on as a developer does it, by the console's commands, but as soon as they
    /// exist: when the game module is made, which is after the server API and before its first call.
    void answerIn(AnswerForm form) { _answerForm = form; }

    /// The server's side of the player.
    const server::Account& account() const { return local.account(device); }
    /// The text of a key, as a label shows it.
    static std::string text(std::string_view key);

    // Time.
    void wait(int milliseconds);
    /// Lets a long time go by, as a player leaves a chest to unlock: a frame every few seconds of it, since nothing
    /// that long is a motion to follow. Not for a battle, whose every turn matters.
    void waitAway(int milliseconds);
    void waitUntil(const std::function<bool()>& condition, const std::string& what = "a condition",
                   int patience = PATIENCE);
    /// Until the player could touch again: no screen switch, dialog effect or input block is under way.
    void waitUntilIdle();
    /// Until it is the current screen and its transition has ended.
    Ref<game::IScreenView> waitForScreen(game::ScreenKind kind, int patience = PATIENCE);
    Shown waitForText(const std::string& text, const Shown& within = {});
    /// Until a dialog, or any other display object, of that class is shown and the game is idle.
    template <class T> Ref<T> waitFor(int patience = PATIENCE)
    {
        waitUntil([] { return find<T>() && isIdle(); }, typeid(T).name(), patience);
        return find<T>();
    }
    static Ref<game::IScreenView> currentScreen();
    /// The shell, which opens the screens and holds them by kind.
    static game::MainModeManager& navigation();
    /// The client's side of the player.
    static game::Player& player();

    // Hands. Positions are the window's pixels. A few frames run within each gesture and after it.
    void tap(Point position);
    /// In the middle of what is seen of it, whatever lies on top.
    void tap(const Shown& object);
    /// These two wait until the game is idle and the thing is shown.
    void tapText(const std::string& text, const Shown& within = {});
    void tapTexture(const std::string& name, const Shown& within = {});
    /// One of up to 250 milliseconds is a swipe.
    void drag(Point from, Point to, int milliseconds = 400);
    void drag(const Shown& object, Point to, int milliseconds = 400) { drag(centerOf(object), to, milliseconds); }
    /// Into the field that has the focus.
    void type(const std::string& text);
    void pressBack();
    void resizeWindow(int width, int height);
    /// Cuts the game's socket from the server's side, as a lost connection does. The game logs that as an error.
    void cutConnection() { local->network.closeAll(); }
    Point centerOf(const Shown& object);

    /// From now on, faults whose message contains `part` do not fail the journey.
    void allowError(std::string part) { _allowedErrors.push_back(std::move(part)); }

    /// Whether the player could touch now: see waitUntilIdle().
    static bool isIdle();
    /// Whether the launcher's splash still covers the game.
    static bool showsSplash();
    /// Ends the journey as failed, with the reason, what the screen reads, and build/screenshots/failed-TEST.png.
    [[noreturn]] void giveUp(const std::string& reason);

    LocalServer local;
    Device device;

private:
    void step();
    Ref<app::IBaseGame> makeGame() const;
    std::vector<std::string> takeFaults();

    std::vector<std::string> _allowedErrors;
    int _lastNoteId = -1;
    AnswerForm _answerForm = AnswerForm::CompressedAmf;
};

} // namespace mq::test

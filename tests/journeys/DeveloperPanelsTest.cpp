/*
 * Journeys through the two developer panels, the log viewer and the console, driven by simulated
 * taps and keys. The log viewer opens on a gesture of taps and the console on Shift+F11. The
 * helpers look the panels up on the stage at every call, so a test always sees their present
 * state. An administrator gets both panels, while an ordinary player gets the log viewer alone,
 * after a longer gesture.
 */
#include "platform/runtime/Runtime.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "platform/vector/Stage.h"
#include "tests/support/FrameDoubles.h"
#include "tests/support/Input.h"
#include "tests/support/VectorBoxes.h"
#include "tests/support/game/Journey.h"
#include "util/console/panel/ConsoleDeveloperPanel.h"
#include "util/log/ILogger.h"
#include "util/log/viewer/LoggerDeveloperPanel.h"

namespace mq::test {
namespace {

using runtime::Key;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

/// An administrator's log viewer and console, opened the ways a developer opens them.
class DeveloperPanels : public Journey {
protected:
    // The rights are given on the server before the game starts, so the first login already meets
    // an administrator's account.
    void startAsAdministrator()
    {
        const Device administrator = local.seed();
        local.makeAdministrator(administrator);
        local.restart();
        startOn(administrator);
    }

    /// Six quick taps, each a long way from the one before: right, down, left, up and right again. They fall on the
    /// main screen's sky and its island, where no button lies.
    /// The main screen's arena picture opens the ladder, so the gesture is drawn over the empty journal instead.
    void openQuietScreen()
    {
        tapTexture("imgs/ico_btn_01a_message.png");
        waitForScreen(game::ScreenKind::Journal);
    }

    // The taps fall at (120, 250), (300, 250), (300, 420), (120, 420), (120, 250) and (300, 250).
    // The first move is zero, so the starting point is tapped as well.
    void drawLogGesture()
    {
        constexpr Point STEP{180, 170};
        Point at{120, 250};
        for (const Point move : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{-1, 0}, Point{0, -1}, Point{1, 0}}) {
            at = at + Point{move.x * STEP.x, move.y * STEP.y};
            moveMouse(at);
            pressMouse(at);
            wait(100);
            releaseMouse(at);
            wait(300);
        }
    }

    // Gives null both when no viewer is on the stage and when it is hidden, so a test can use the
    // result as "is it open".
    static Ref<LoggerDeveloperPanel> logViewer()
    {
        const auto panels = allOnStage<LoggerDeveloperPanel>();
        return panels.empty() || !panels.front()->visible() ? nullptr : panels.front();
    }

    static Ref<ConsoleDeveloperPanel> console()
    {
        const auto panels = allOnStage<ConsoleDeveloperPanel>();
        return panels.empty() || !panels.front()->visible() ? nullptr : panels.front();
    }

    // The label must match with its surrounding spaces. The bounds are taken without a reference
    // object, which gives the stage coordinates that a tap needs. A failed assertion leaves this
    // helper but not the test that called it.
    void click(const Ref<vec::DisplayObject>& within, const std::string& label)
    {
        const Ref<vec::TextField> field = findVectorField(within, label);
        ASSERT_TRUE(field) << label;
        tap(field->getBounds(nullptr).center());
    }

    // Lists drawn rows only, so an entry that is scrolled out of view is missing. The viewer must
    // be open.
    static std::vector<std::string> shownTitles()
    {
        std::vector<std::string> titles;
        for (const auto& row : logViewer()->activeList()->view().drawnRows())
            titles.push_back(row->view()->look().text);
        return titles;
    }

    void typeLine(const std::string& line)
    {
        type(line);
        pressKey(Key::Enter);
        wait(100);
    }

    // The console must be open, as the lookup gives null otherwise.
    std::string inputLine() const { return console()->inputLine().field()->text(); }
};

TEST_F(DeveloperPanels, TheGestureOpensTheLogWhichFiltersSearchesSavesAndUploads)
{
    startAsAdministrator();
    // Records what the game asks of the desktop, such as the path to save to. It has to exist
    // before the save button is clicked.
    DesktopRequests desktop;
    openQuietScreen();
    drawLogGesture();
    waitUntil([] { return logViewer() != nullptr; }, "the log viewer");
    EXPECT_EQ(currentScreen()->kind(), game::ScreenKind::Journal) << "the taps did nothing else";
    logger().logWarning("A crack in the quarry wall");
    // The word searched for later stands inside the nested object and not in the title, so the
    // search has to look into the entry's content.
    logger().log("Moonstone cart arrived", LoggerContentType::OBJECT,
                 Value::object({{"cart", Value::object({{"load", "moonstone"}, {"tonnage", 12}})}}));
    // Entries that follow the cart's, so that it is not the last row when the search has to bring
    // it to the top.
    for (const char* later : {"Cart emptied at the gate", "Cart sent back down the shaft"})
        logger().logEvent(later);
    wait(100);
    EXPECT_THAT(shownTitles(), Contains("[WARNING] A crack in the quarry wall"));

    click(logViewer(), " warning ");
    // Without this, an empty list would pass the next check too.
    EXPECT_THAT(shownTitles(), Not(IsEmpty()));
    EXPECT_THAT(shownTitles(), Not(Contains(StartsWith("[WARNING] "))));
    // The button is a toggle: the first click hid the warnings and this one brings them back.
    click(logViewer(), " warning ");
    EXPECT_THAT(shownTitles(), Contains("[WARNING] A crack in the quarry wall"));

    // Puts the list at its start, so that it is the search that moves the hit to the first row.
    logViewer()->activeList()->view().setPosition(0);
    // The field lies under its caption, which shows the same word.
    const Rectangle caption = findVectorField(logViewer(), "search")->getBounds(nullptr);
    tap(caption.center() + Point{0, caption.height});
    type("tonnage");
    pressKey(Key::Enter);
    wait(100);
    EXPECT_EQ(shownTitles().front(), "Moonstone cart arrived");
    EXPECT_TRUE(findVectorField(logViewer(), "tonnage :")) << "the hit's row is opened";
    // The buttons that were clicked have faded in again.
    wait(1000);
    saveScreenshot("log-viewer");

    click(logViewer(), " save ");
    const auto& saved = desktop.of[runtime::DesktopRequest::SaveFile];
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_THAT(saved.front(), HasSubstr("log_"));
    // The file marks the level as [WARN], while the viewer's titles say [WARNING].
    EXPECT_THAT(asText(storage::readFile(saved.front())), HasSubstr("[WARN] A crack in the quarry wall"));

    // The button's label holds a generated name, so it is found by how it begins.
    Ref<vec::TextField> send;
    for (const Ref<vec::TextField>& field : allOnStage<vec::TextField>(logViewer()))
        if (field->text().starts_with("log "))
            send = field;
    ASSERT_TRUE(send) << "the upload button";
    EXPECT_THAT(send->text(), MatchesRegex("log  RNA_[0-9]+ "));
    // Cuts off "log " and keeps the spaces around the name: "log  RNA_12 " gives " RNA_12 ". The
    // outcome is therefore looked for as " RNA_12  success = true", with two spaces in the middle.
    const std::string name = send->text().substr(4);
    tap(send->getBounds(nullptr).center());
    waitUntil([&] { return static_cast<bool>(fieldShowing(name + " success = true")); }, "the upload's outcome");
    const auto uploads = local->options.stateFolder / "uploads";
    ASSERT_TRUE(std::filesystem::exists(uploads));
    // Takes the first file in the folder, so the test relies on this upload being the only one.
    const auto upload = *std::filesystem::directory_iterator(uploads);
    EXPECT_THAT(asText(storage::readFile(upload.path())), HasSubstr("A crack in the quarry wall"));

    click(logViewer(), " close ");
    EXPECT_FALSE(logViewer());
}

TEST_F(DeveloperPanels, TheConsoleCompletesRunsAndRemembersCommands)
{
    startAsAdministrator();
    pressKey(Key::F11, {.shift = true});
    wait(100);
    ASSERT_TRUE(console());

    type("comm");
    pressKey(Key::Enter);
    // The first Enter only completes the name; the second one runs it and empties the line.
    EXPECT_EQ(inputLine(), "commands");
    pressKey(Key::Enter);
    wait(100);
    EXPECT_EQ(inputLine(), "");
    // The listing starts with its heading, directly followed by the entry for "?".
    EXPECT_NE(console()->historyList().field()->text().find("Доступные команды:\n\t? – "), std::string::npos);

    typeLine("help");
    // No pair of its letters is in any name, so Enter cannot complete it.
    typeLine("xyz");
    EXPECT_TRUE(console()->historyList().field()->text().ends_with("Command xyz is not registered\n"));
    EXPECT_EQ(inputLine(), "xyz") << "an unknown command stays to be mended";
    pressKey(Key::Backspace);
    // A dash is not entered as text but shortens the line. Twenty are more than any line here
    // needs, and the surplus does nothing on an empty line.
    for (int i = 0; i < 20; ++i)
        type("-");
    EXPECT_EQ(inputLine(), "");
    // Up walks back from the newest command. The unknown "xyz" was not remembered, so "help" comes
    // first.
    pressKey(Key::Up);
    EXPECT_EQ(inputLine(), "help");
    pressKey(Key::Up);
    EXPECT_EQ(inputLine(), "commands");
    const Value saved = storage::LocalStore("debugSharedObject").get("commands");
    EXPECT_EQ(saved[0], "help");
    EXPECT_EQ(saved[1], "commands");
    // The stored list runs from newest to oldest and has ten places, even though just two commands
    // were run.
    EXPECT_EQ(saved.size(), 10u);

    // The line still holds "commands" from the history and must be empty before new letters are
    // typed.
    for (int i = 0; i < 20; ++i)
        type("-");
    // Two letters are enough to bring up the tip with suggestions.
    type("se");
    wait(100);
    EXPECT_TRUE(console()->inputLine().tip().visible());
    saveScreenshot("console");

    pressKey(Key::F11, {.shift = true});
    wait(100);
    EXPECT_FALSE(console());
}

TEST_F(DeveloperPanels, AnOrdinaryPlayerHasNoConsoleButTheLongGestureOpensTheLog)
{
    start();
    pressKey(Key::F11, {.shift = true});
    wait(100);
    EXPECT_FALSE(console());
    openQuietScreen();
    drawLogGesture();
    EXPECT_FALSE(logViewer());
    // The same again from one step to the left: the long gesture, which is everybody's.
    drawLogGesture();
    // The first drawing ended at (300, 250) and the second begins at (120, 250), a step to the
    // left, so the two join into one gesture of twelve taps.
    EXPECT_TRUE(logViewer());
    EXPECT_EQ(currentScreen()->kind(), game::ScreenKind::Journal);
}

} // namespace
} // namespace mq::test

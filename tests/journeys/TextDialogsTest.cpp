/*
 * Opens the text input dialog and the clan delivery window through WindowsHelper, works them with
 * taps and typed keys, and checks what their callbacks receive. The callbacks write into locals of
 * the test, which are compared once the window has been answered.
 */
#include "game/GUI/windows/WindowsHelper.h"
#include "game/windows/ClanDeliveryWindow.h"
#include "game/windows/InputWindow.h"
#include "game/windows/LabeledInput.h"
#include "tests/support/game/Journey.h"

namespace mq::test {
namespace {

using namespace game;

TEST_F(Journey, TheInputDialogHandsOverWhatWasTyped)
{
    start();
    std::optional<std::string> answer;
    WindowsHelper::showInput("Save", "Name the file", {this, [&](const std::string& text) { answer = text; }});
    const auto window = waitFor<InputWindow>();
    tap(find<LabeledInput>(window));
    type("log 7");
    tapText("OK", window);
    EXPECT_EQ(answer, "log 7");
}

TEST_F(Journey, ClanMailNeedsAMessageButNoTitle)
{
    start();
    std::vector<std::string> letters;
    const auto onAnswer = [&](bool isSent, const std::string& title, const std::string& message) {
        letters.push_back(isSent ? title + "|" + message : "cancelled");
    };
    WindowsHelper::showClanDeliveryWindow({this, onAnswer});
    const auto window = waitFor<ClanDeliveryWindow>();
    saveScreenshot("clan-mail");
    // The message is still empty here, so Send brings up the alert and no answer; an answer would
    // add a third entry to the list compared at the end.
    tapText("Send", window);
    waitForText(text("windows.clanDelivery.alert"));
    // The second field takes the message: its text comes out behind the "|".
    tap(findAll<LabeledInput>(window).at(1));
    type("War at dawn");
    tapText("Send", window);
    waitUntilIdle();

    WindowsHelper::showClanDeliveryWindow({this, onAnswer});
    tapText("Cancel", waitFor<ClanDeliveryWindow>());
    EXPECT_THAT(letters, testing::ElementsAre("|War at dawn", "cancelled"));
}

} // namespace
} // namespace mq::test

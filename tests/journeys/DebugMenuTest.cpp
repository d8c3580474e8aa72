/*
 * Drives the debug menu through real key presses and taps, then checks the account, the stage's
 * touch state and the files uploaded to the local server. Each journey logs in first, opens the
 * menu with F1 and finds it again by searching the stage, so an empty result from that search
 * stands for a closed or refused menu. Effects that arrive later are polled with waitUntil. The
 * last test calls the rating rule directly, without a session.
 */
#include "game/view/overlays/DebugMenu.h"
#include "display/components/mini/nat/MiniButton.h"
#include "frameworks/gpu/StarSYS.h"
#include "game/data/Player.h"
#include "game/windows/InputWindow.h"
#include "game/windows/LabeledInput.h"
#include "platform/gpu/Stage.h"
#include "platform/storage/Files.h"
#include "platform/vector/Stage.h"
#include "sapi/BaseSAPI.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/support/Input.h"
#include "util/log/ILogger.h"

#include <filesystem>

namespace mq::test {
namespace {

using namespace game;

class DebugMenuJourney : public BattleJourney {
protected:
    static Ref<DebugMenu> openMenu()
    {
        pressKey(runtime::Key::F1);
        return menu();
    }

    static Ref<DebugMenu> menu()
    {
        for (const Ref<vec::DisplayObject>& child : vec::Stage::instance().children())
            if (const auto found = child.as<DebugMenu>())
                return found;
        return nullptr;
    }

    /// Through the mouse, at the middle of the button with that label.
    void press(const DebugMenu& shown, const std::string& label)
    {
        // The match is on the exact label text, so a changed caption ends in the failure below.
        for (const Ref<display::MiniButton>& button : shown.buttons())
            if (button->labelText() == label) {
                const vec::Sprite& face = *button->display();
                // The middle is computed in the button's own coordinates and must be converted,
                // because tap is given a stage position.
                tap(face.localToGlobal({button->width() / 2, button->height() / 2}));
                wait(300);
                return;
            }
        // FAIL returns from this helper only; the calling test carries on with its next statement.
        FAIL() << "no button " << label;
    }

    /// The server prefixes each upload with its sender's number.
    std::vector<std::filesystem::path> uploadsNamed(const std::string& key) const
    {
        // The folder may not exist before the first upload, and iterating a missing directory
        // would throw, hence the exists check.
        const auto uploads = local->options.stateFolder / "uploads";
        std::vector<std::filesystem::path> found;
        // Only the end of the name is compared: "7-named-log.txt" matches the key "named-log", but
        // also the key "log".
        if (std::filesystem::exists(uploads))
            for (const auto& entry : std::filesystem::directory_iterator(uploads))
                if (entry.path().filename().string().ends_with("-" + key + ".txt"))
                    found.push_back(entry.path());
        return found;
    }
};

TEST_F(DebugMenuJourney, AnAdministratorGrantsGoldAndRatingAndSendsTheLog)
{
    startAsAdministrator();
    const double gold = account().gold;
    const int rating = account().rate;
    const Ref<DebugMenu> shown = openMenu();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(display::StarSYS::stage->touchable());
    saveScreenshot("debug-menu");

    press(*shown, "+100 gold");
    waitUntil([&] { return account().gold == gold + 100; }, "the gold");
    press(*shown, "-100 rating");
    // The drop stops at zero: a rating of 60 ends at 0, one of 250 at 150.
    waitUntil([&] { return account().rate == std::max(0, rating - 100); }, "the rating");
    EXPECT_EQ(Player::instance()->rate.rate.intValue(), std::max(0, rating - 100));
    press(*shown, "SYNC REPORT!");
    EXPECT_EQ(menu(), shown);

    press(*shown, "сохранить лог в " + shown->rndName());
    waitUntil([&] { return uploadsNamed(shown->rndName()).size() == 1; }, "the log");
    press(*shown, "CLOSE");
    EXPECT_FALSE(menu());
    EXPECT_TRUE(display::StarSYS::stage->touchable());
}

TEST_F(DebugMenuJourney, TouchesComeBackOnlyWhenBothTheMenuAndTheLostConnectionHaveEnded)
{
    startAsAdministrator();
    const Ref<DebugMenu> shown = openMenu();
    ASSERT_TRUE(shown);
    // Losing and restoring the connection must not undo the block that the open menu still holds.
    sapi::BaseSAPI::instance->connectionLost.send();
    sapi::BaseSAPI::instance->connectionRestored.send();
    EXPECT_FALSE(display::StarSYS::stage->touchable()) << "the connection back while the menu is open";

    // Now the reverse order: the menu ends first, and the lost connection alone must keep touches
    // off.
    sapi::BaseSAPI::instance->connectionLost.send();
    press(*shown, "CLOSE");
    EXPECT_FALSE(display::StarSYS::stage->touchable()) << "the menu closed while the connection is lost";
    sapi::BaseSAPI::instance->connectionRestored.send();
    EXPECT_TRUE(display::StarSYS::stage->touchable());
}

TEST_F(DebugMenuJourney, TheLogNamedLaterIsTheLogOfThePress)
{
    startAsAdministrator();
    // Held by nobody but the stage: the menu is gone once it has closed itself.
    press(*openMenu(), "сохранить лог");
    EXPECT_FALSE(menu());
    const auto window = waitFor<InputWindow>();
    // Logged after the press but before the name is confirmed, so it shows which moment the upload
    // captures.
    logger().log("written while the name is typed");
    tap(find<LabeledInput>(window));
    type("named-log");
    tapText("OK", window);
    waitUntil([&] { return uploadsNamed("named-log").size() == 1; }, "the named log");
    const std::string log(asText(storage::readFile(uploadsNamed("named-log").front())));
    // An empty log would pass the next check without proving anything.
    EXPECT_FALSE(log.empty());
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("written while the name is typed")));
}

TEST_F(DebugMenuJourney, AnOrdinaryPlayerCannotOpenIt)
{
    start();
    EXPECT_FALSE(openMenu());
}

TEST(DebugMenuRating, FallsByAHundredButNotBelowNothing)
{
    EXPECT_EQ(DebugMenu::ratingDrop(60), -60);
    EXPECT_EQ(DebugMenu::ratingDrop(0), 0);
    EXPECT_EQ(DebugMenu::ratingDrop(250), -100);
}

} // namespace
} // namespace mq::test

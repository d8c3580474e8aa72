#pragma once

#include "app/AppSYS.h"
#include "root/atMobile/AndAppMessageBoxManager.h"
#include "root/atMobile/Splash.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FrameDoubles.h"
#include "tests/support/game/Journey.h"
#include "util/IBaseCorePAPI.h"

namespace mq::test {

/// A journey about a start that fails, and the restart after it. A restarted game is a fresh process, so the failed
/// run plays in a child process, and the restart in this one.
class RestartJourney : public Journey {
protected:
    using Journey::Journey;

    /// Plays `firstRun` on the player's device in a process of its own, with the server stopped: a run that needs it
    /// restarts it first. Then `mend` takes the fault away, and this process starts the game again, which must find
    /// the player's account on its first screen.
    void failThenRestart(const Device& player, const std::function<void()>& firstRun,
                         const std::function<void()>& mend = {})
    {
        local.stop();
        const ChildRun first = runInChildProcess([&] {
            firstRun();
            return Value();
        });
        ASSERT_TRUE(first.succeeded);

        if (mend)
            mend();
        local.restart();
        startOn(player);
        waitForScreen(game::ScreenKind::BattleChoice);
        EXPECT_EQ(AppSYS::corePAPI->playerID(), player.id);
        waitForText(account().name);
    }

    /// Until the launcher's error picture is up and the splash gone; then the player's only way on, a tap on the
    /// picture, which asks for a relaunch of the program.
    void restartFromTheErrorPicture(const std::string& screenshot)
    {
        waitUntil([] { return onStage<app::AndAppMessageBoxManager>() && !onStage<app::Splash>(); },
                  "the error picture");
        EXPECT_FALSE(currentScreen()) << "the game has not started";
        saveScreenshot(screenshot);

        DesktopRequests desktop;
        tap(onStage<app::AndAppMessageBoxManager>()->getBounds(nullptr).center());
        EXPECT_THAT(desktop.of[runtime::DesktopRequest::Relaunch], testing::SizeIs(1));
    }
};

} // namespace mq::test

// The launcher and the application frame against the real local server, up to the game module.

#include "app/project/MainPreloadScreen.h"
#include "app/sapi/StartVarsFile.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/storage/Files.h"
#include "root/RootLogger.h"
#include "root/RootSYS.h"
#include "root/atMobile/AndAppMessageBoxManager.h"
#include "root/atMobile/AndRootModule.h"
#include "root/atMobile/Splash.h"
#include "root/papi/atMobile/PlayerIdentity.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FrameDoubles.h"
#include "tests/support/Logged.h"
#include "tests/support/StageFixture.h"
#include "tests/support/UncaughtErrors.h"
#include "tests/support/server/ProtocolClient.h"
#include "util/IBaseCorePAPI.h"
#include "util/IFatalErrorManager.h"
#include "util/content/cache/CachedFileDebugger.h"
#include "util/log/SaveLogHelper.h"

#include <gmock/gmock.h>

namespace mq::app {

namespace {

using namespace test;
using namespace testing;

struct StartUp : Test {
    LocalServer local;
    Ref<WaitingGame> game = create<WaitingGame>();

    // Returns while the game is still initialising: finishInit is set once the frame has got as
    // far as the game, and the start stays there until a test calls it.
    void launchAndLogIn()
    {
        launchClient(game->factory());
        waitUntil([&] { return static_cast<bool>(game->finishInit); });
    }
};

TEST_F(StartUp, AFirstStartMakesAnIdLogsInAndStartsTheGame)
{
    launchAndLogIn();
    EXPECT_TRUE(onStage<Splash>());
    saveScreenshot("splash");
    // The splash must still be up right after the login and gone within these two virtual seconds,
    // with the preloader already showing progress.
    runtime::runFor(2000);
    EXPECT_FALSE(onStage<Splash>());
    EXPECT_GT(onStage<MainPreloadScreen>()->visualProgress(), 1);
    saveScreenshot("preload");

    game->finishInit();
    runtime::runFor(1000);
    EXPECT_TRUE(game->isStarted);
    EXPECT_FALSE(AppSYS::fatalErrorManager->fatalErrorWasTiggered());
    EXPECT_THAT(loggedNotes("log.clientLoadTime"), SizeIs(Ge(2))) << "sent and answered";
    for (const Ref<Note>& note : loggedNotes(""))
        EXPECT_NE(note->noteType(), LogType::ERROR) << note->text();

    // Without a saved id file value() fails the test here, before the comparisons that need the
    // identity.
    const PlayerIdentity identity = IdFile::read().value();
    EXPECT_EQ(AppSYS::corePAPI->playerID(), identity.pid);
    // The comparison is exact: a single extra bit for group or others fails it.
    EXPECT_EQ(std::filesystem::status(storage::documentsFolder() / IdFile::PATH).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The log has to record the flashvars but neither of the two signatures. An empty signature
    // would fail as well, since every string contains the empty one.
    EXPECT_THAT(SaveLogHelper::getFullLog(logger()), AllOf(HasSubstr("flashvars: "), Not(HasSubstr(identity.pidsig)),
                                                           Not(HasSubstr(game->login.getString("user.ssig")))));
}

TEST_F(StartUp, ALaterStartFindsItsAccount)
{
    // The account is made and promoted before the restart, so the login also shows that the server
    // still knows both afterwards.
    const Device device = local.seed();
    local.makeAdministrator(device);
    local.restart();
    LocalServer::install(device);
    launchAndLogIn();
    EXPECT_EQ(AppSYS::corePAPI->playerID(), device.id);
    EXPECT_TRUE(AppSYS::adminMode);
}

TEST_F(StartUp, ARefusedLoginEndsInTheErrorPicture)
{
    // Only the signature is altered. The id belongs to a seeded account, so the refusal cannot
    // come from an unknown player.
    Device device = local.seed();
    device.signature = "forged";
    LocalServer::install(device);
    launchClient(game->factory());
    // Waits for the splash to go too, so that the screenshot shows the picture itself.
    waitUntil([] { return onStage<AndAppMessageBoxManager>() && !onStage<Splash>(); });
    EXPECT_TRUE(AppSYS::fatalErrorManager->fatalErrorWasTiggered());
    EXPECT_FALSE(game->finishInit);
    saveScreenshot("start-error");
}

TEST_F(StartUp, AFirstStartWithTheServerDownMakesNoIdAndTheRestartDoes)
{
    local.stop();
    // A restart is a fresh process: the first run plays in one of its own.
    const ChildRun first = runInChildProcess([&] {
        // Has to exist before the tap, so that it can record the relaunch request.
        DesktopRequests desktop;
        launchClient(game->factory());
        waitUntil([] { return onStage<AndAppMessageBoxManager>() && !onStage<Splash>(); });
        EXPECT_THAT(takeUncaughtErrors(), ElementsAre(StartsWith("Failed to generate pid.")));
        EXPECT_THAT(RootSYS::logger->strings(), Contains(EndsWith("try next generate 3")));
        // No id may be left behind by the failed attempts; the second half relies on this start
        // having saved nothing.
        EXPECT_FALSE(IdFile::read());
        saveScreenshot("start-no-server");
        tapOn(onStage<AndAppMessageBoxManager>());
        EXPECT_THAT(desktop.of[runtime::DesktopRequest::Relaunch], SizeIs(1));
        return Value();
    });
    // The checks inside the child reach this process only through its result, and the second start
    // means nothing if the first went wrong.
    ASSERT_TRUE(first.succeeded);

    local.restart();
    launchAndLogIn();
    ASSERT_TRUE(IdFile::read());
    EXPECT_EQ(AppSYS::corePAPI->playerID(), IdFile::read()->pid);
}

TEST_F(StartUp, CachedLaunchParametersDoNotStandInForTheServer)
{
    LocalServer::install(local.seed());
    const auto earlierStart = create<StartVarsFile>(IdFile::read()->pid, "viewer_id");
    // No launcher has run yet in this test, so the names are set by hand before the request.
    RootSYS::projectName = "kavra";
    RootSYS::platformCode = "and";
    earlierStart->getContent({});
    runtime::runFor(500);

    // A process asks only once; this one plays two starts.
    CachedFileDebugger::gets() = CachedFileDebugger("gets");
    CachedFileDebugger::server() = CachedFileDebugger("server");
    CachedFileDebugger::callbacks() = CachedFileDebugger("callbacks");
    // Changed only after the earlier start has had time to fetch its copy. The local server keeps
    // running, but web requests now go to another address.
    runtime::settings().webHost = "127.0.0.1:1";
    launchClient(game->factory());
    runtime::runFor(500);
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("Server is offline. Flashvars request failed."));
    // If this note were logged, the start would have failed for want of a copy, and the test would
    // not show that an existing copy is refused.
    EXPECT_THAT(RootSYS::logger->strings(), Not(Contains(HasSubstr("Failed to get flashvars."))))
        << "the copy was there";
    EXPECT_TRUE(onStage<AndAppMessageBoxManager>());
}

} // namespace

} // namespace mq::app

/*
 * Drives the application's start-up, from launch variables to a running game, against a server
 * whose answers the test gives by hand. HeldServer stores what was asked together with the
 * callback, AppWithHeldServer installs it as AppSYS::sapi and keeps the start-up chain, and the
 * MainChain fixture fills the global RootSYS state. The usual order is start(), answers to "lib"
 * and "authorize", then the game's finishInit, so changes to the launch variables, library or
 * login must come before the step that reads them. Time is virtual and moves when a test or helper
 * runs the runtime. The last two tests check masking and authorisation data without the app.
 */
#include "app/atMobile/AndApp.h"
#include "app/locale/ILocale.h"
#include "app/papi/SAPIAuthData.h"
#include "app/project/MainPreloadScreen.h"
#include "app/project/debugGesture/DebugGestureManager.h"
#include "app/utils/FullScreenManager.h"
#include "app/view/BaseAppContent.h"
#include "app/view/CornerPanels.h"
#include "frameworks/gpu/StarSYS.h"
#include "platform/core/Json.h"
#include "platform/gpu/Stage.h"
#include "platform/runtime/Runtime.h"
#include "root/LaunchConfig.h"
#include "root/LogMasks.h"
#include "root/RootLogger.h"
#include "root/RootSYS.h"
#include "root/atMobile/AndAppMessageBoxManager.h"
#include "sapi/IBaseSAPI.h"
#include "sapi/SAPISettings.h"
#include "tests/support/FrameDoubles.h"
#include "tests/support/Logged.h"
#include "tests/support/UncaughtErrors.h"
#include "util/IFatalErrorManager.h"
#include "util/console/ConsoleImplementator.h"
#include "util/console/ConsoleProcessor.h"
#include "util/content/ContentURLBuilder.h"
#include "util/content/cache/CachedFile.h"
#include "util/content/cache/CachedFileDebugger.h"
#include "util/process/ConditionalProcess.h"

#include <gmock/gmock.h>

namespace mq::app {

namespace {

using namespace test;
using namespace testing;

/// Keeps the calls for the test to answer.
struct HeldServer : sapi::IBaseSAPI {
    std::map<std::string, Value> params;
    std::map<std::string, sapi::SAPICallback> callbacks;

    void pushRequest(const sapi::SAPIRequest& request, const sapi::SAPICallback& callback,
                     const std::optional<sapi::SAPIOptions>&) override
    {
        // Both maps are keyed by method name, so a second call of the same method replaces the
        // first, and answer() then serves the later one.
        params[request.method] = request.params();
        callbacks[request.method] = callback;
    }

    void answer(const std::string& method, const Value& response)
    {
        // at() throws for a method that was not requested, so an answer given too early fails
        // here. The 50 ms let the steps released by the answer run.
        callbacks.at(method)({.data = DataProxy(response, "response")});
        runtime::runFor(50);
    }

    // The two clocks agree: 1234 s is 1'234'000 ms. The hot-key test expects a saved file whose
    // name ends in this number.
    std::int64_t currentTimeInSec() override { return 1234; }
    double currentTimeInMS() override { return 1'234'000; }
    sapi::ServerTime& time() override { throw Error("The frame has no use for the battle clock"); }
    sapi::ISocketAPI& socket() override { throw Error("The frame has no use for the socket"); }
    bool isOffline() const override { return false; }
};

struct AppWithHeldServer : AndApp {
    Ref<HeldServer> server = create<HeldServer>();
    // The reference keeps the chain readable after the hook has returned, as the weighing test
    // needs.
    Ref<ConditionalProcess> chain;

    using AndApp::AndApp;
    void createAndInitSAPI() override { AppSYS::sapi = server; }
    void baseMainChainInitHook(ConditionalProcess& mainChain) override
    {
        AndApp::baseMainChainInitHook(mainChain);
        chain = Ref(&mainChain);
    }
    bool isFatal(const sapi::SAPIError& error) const { return checkIsFatalError(error); }
    // The qualified name bypasses virtual dispatch, so the base rules can be compared with those
    // that isFatal() reaches.
    bool isFatalByDefault(const sapi::SAPIError& error) const { return BaseApp::checkIsFatalError(error); }
};

struct MainChain : Test {
    // The chain goes on with the store version "1.0.4 a"; tests that replace it with "1.0.4" or
    // "1.0.3 a" get the update dialog. The loading limit of 5 is in seconds.
    Value library = parseJson(R"({
        "control": {"client": {"errorLogTypes": "", "errorLogExtended": false, "gameLoadingTimeoutLimit": 5, "app": {
            "sapi": {"slowRequestTimeout": 777}, "sapiReporter": {"logMouseHovers": false},
            "android": {"playMarketURL": "https://store.test/game", "playMarketVersion": "1.0.4 a"}}}},
        "locale": {"client": {"app": {"oldVersion": "Too old", "theUpdate": "Update", "toUpdate": "Go"}}}})");
    Value login = parseJson(R"({"user": {"type": "user", "sessionCount": 3, "ssig": "SESSION"}})");
    Ref<WaitingGame> game = create<WaitingGame>();
    Ref<AppWithHeldServer> app = create<AppWithHeldServer>(game->factory());
    // Members are initialised in order of declaration, so this reference must stay below app, and
    // app below game, whose factory it takes.
    HeldServer& server = *app->server;
    DesktopRequests desktop;

    MainChain()
    {
        RootSYS::startVars = parseJson(R"({"admin": {}, "game": {"staticUrl": "static.test/", "browser": "none",
            "authvars": {"locale": "ru", "pidsig": "SECRET"}}})");
        RootSYS::urlProtocol = "https://";
        RootSYS::logger = create<RootLogger>();
        RootSYS::rootSprite = create<vec::Sprite>();
        vec::Stage::instance().addChild(RootSYS::rootSprite);
    }

    void start()
    {
        // After these 100 ms the chain has sent "lib" and "authorize", which a test can then
        // answer in either order.
        app->initialize({app, &BaseApp::start});
        runtime::runFor(100);
    }

    void startAndLogIn()
    {
        start();
        server.answer("lib", library);
        server.answer("authorize", login);
    }

    void startTheGame()
    {
        startAndLogIn();
        // finishInit is empty until the chain reaches the game's initialisation, so both answers
        // must come first.
        game->finishInit();
        runtime::runFor(50);
    }

    static std::string run(const std::string& command, std::vector<Value> args = {})
    {
        // Earlier output is discarded, so the returned text belongs to this command alone.
        ConsoleImplementator::processor()->takeHistoryChanges();
        AppSYS::console->applyCommand(command, std::move(args));
        return ConsoleImplementator::processor()->takeHistoryChanges();
    }

    // Gives 0 for an empty bar and 1 for a full one. It relies on the order of the screen's
    // children and needs the preload screen to be on the stage.
    static double filledShare()
    {
        const auto screen = onStage<MainPreloadScreen>();
        const auto fill = screen->getChildAt(2).as<vec::Sprite>()->getChildAt(0);
        return screen->visualProgress() / fill->width();
    }
};

TEST_F(MainChain, InitialisesTheGameOnlyAfterLibraryAndLoginAndThenStartsIt)
{
    start();
    EXPECT_EQ(toJson(server.params["lib"]["filter"]["locale"]),
              R"({"ids":[["client.system","client.app","client.preloader"]]})");
    EXPECT_EQ(ContentURLBuilder::baseURL, "https://static.test/");
    EXPECT_TRUE(CachedFile::checksum.has("fonts/eu32.fnt"));

    // The login is answered ahead of the library, so the trace has to name the open library
    // request and leave out the finished login.
    server.answer("authorize", login);
    EXPECT_FALSE(game->finishInit);
    run("traceProblems");
    EXPECT_THAT(loggedNotes("Not finished: getFilteredLib"), SizeIs(1));
    EXPECT_THAT(loggedNotes("Not finished: auth"), IsEmpty());

    server.answer("lib", library);
    EXPECT_EQ(game->login.getInt("user.sessionCount"), 3);
    EXPECT_TRUE(display::StarSYS::stage);
    EXPECT_EQ(AppSYS::locale->text("app.oldVersion"), "Too old");
    EXPECT_EQ(sapi::SAPISettings::slowRequestTimeout, 777);
    EXPECT_EQ(RootSYS::startVars["game"]["authvars"]["ssig"].toString(), "SESSION");
    EXPECT_FALSE(AppSYS::adminMode);
    EXPECT_EQ(server.params["session"]["caps"]["client"].toString(),
              "APP module : quarry 2017-02-14 10:57:44; GAME module : tester 1970-01-01 03:00:00");
    EXPECT_EQ(server.params["session"]["caps"]["device"].toString(), "pc") << "the server counts Linux as a pc";
    EXPECT_FALSE(game->isStarted);

    game->finishInit();
    runtime::runFor(50);
    EXPECT_TRUE(game->isStarted);
    EXPECT_TRUE(game->view->stage());
    EXPECT_FALSE(onStage<MainPreloadScreen>());
    EXPECT_EQ(server.params["log.clientLoadTime"]["sessionId"].toInt(), 3);
    // The start took about 250 ms of virtual time, far below the 5 s limit, so the report carries
    // no log.
    EXPECT_FALSE(server.params["log.clientLoadTime"].has("log"));
    EXPECT_FALSE(AppSYS::console->removeCommandByName("traceProblems"));

    resizeStage(700, 1400);
    EXPECT_EQ(game->size, (Point{700, 1400}));
    EXPECT_DOUBLE_EQ(DebugGestureManager::instance->spatialTolerance, 100);
    runtime::runFor(2100);
    EXPECT_EQ(AppSYS::currentFPS, 60);
}

TEST_F(MainChain, TheChainIsWeighedStepByStep)
{
    // Of the 823 on the device, the library waits on "lib" (100) and holds up three steps of 1 and the report (1),
    // which the version check (100) waits for; the game's initialisation (200) waits on everything.
    start();
    server.answer("authorize", login);
    // Still open are 100 for the library, 3 for its three steps, 1 for the report, 100 for the
    // version check and 200 for the game, 404 together; 823 - 404 = 419. Finishing the library
    // request alone would add 100, giving 519.
    EXPECT_DOUBLE_EQ(app->chain->progress(), 419.0 / 823);
    EXPECT_DOUBLE_EQ(app->chain->getProgressAfterCurrentItemLoaded(), 519.0 / 823);
    EXPECT_THAT(loggedNotes("FONTS"), SizeIs(1));

    server.answer("lib", library);
    // The answer releases 100 + 3 + 1 + 100 = 204, and 419 + 204 = 623. The remaining 200 belong
    // to the game, so finishing that item gives exactly 1.
    EXPECT_DOUBLE_EQ(app->chain->progress(), 623.0 / 823);
    EXPECT_DOUBLE_EQ(app->chain->getProgressAfterCurrentItemLoaded(), 1);
    EXPECT_EQ(app->chain->getUnfinishedItemsCount(), 1);
}

TEST_F(MainChain, ASlowStartReportsItsLogWithoutTheSignatures)
{
    // One millisecond over the library's 5 s limit, spent before the start, is enough to make the
    // report carry the log.
    runtime::advanceVirtualTime(5001);
    startTheGame();
    EXPECT_THAT(
        server.params["log.clientLoadTime"]["log"].toString(),
        AllOf(HasSubstr("FLASHVARS"), HasSubstr("static.test"), Not(HasSubstr("SECRET")), Not(HasSubstr("SESSION"))));
}

TEST_F(MainChain, TakesDeveloperSettingsFromTheLaunch)
{
    // The temporary Value refers to the same object as startVars, so set() changes the launch
    // variables themselves. The limit is a string in seconds: "2.5" becomes 2500 ms.
    Value(RootSYS::startVars["admin"]).set("platformResponseTimeLimit", "2.5");
    Value(RootSYS::startVars["game"])
        .set("clientDev", parseJson(R"({"tag": "t", "devId": "d", "comment": "c", "value": {"lib": "v9"}})"));
    LaunchConfig::instance().admin = true;
    Value(login["user"]).remove("ssig");
    startAndLogIn();

    EXPECT_TRUE(AppSYS::adminMode);
    EXPECT_THAT(loggedNotes("total latency limit set to 2500 ms"), SizeIs(1));
    EXPECT_EQ(RootSYS::startVars["game"]["authvars"]["libver"].toString(), "v9");
    EXPECT_EQ(RootSYS::startVars["game"]["authvars"]["ssig"].toString(), "_none_");
    tapOn(fieldShowing("try.t (by d) lib=v9 // c"));
    EXPECT_FALSE(fieldShowing("try.t (by d) lib=v9 // c"));
}

TEST_F(MainChain, AnotherStoreVersionOffersTheUpdateAndNeverStarts)
{
    // This differs from the accepted version by its suffix alone, so the comparison has to cover
    // the whole string.
    Value(library["control"]["client"]["app"]["android"]).set("playMarketVersion", "1.0.4");
    startAndLogIn();
    EXPECT_THAT(desktop.of[runtime::DesktopRequest::ShowDialog], ElementsAre("Update\nToo old\nGo"));
    EXPECT_THAT(desktop.of[runtime::DesktopRequest::OpenUrl], ElementsAre("https://store.test/game"));
    EXPECT_FALSE(game->finishInit);
    EXPECT_TRUE(onStage<MainPreloadScreen>());
}

TEST_F(MainChain, AStoreAddressThatIsNoWebPageIsNotOpened)
{
    Value store = library["control"]["client"]["app"]["android"];
    store.set("playMarketVersion", "1.0.3 a");
    store.set("playMarketURL", "mailto:a@b.test?attach=/etc/passwd");
    startAndLogIn();
    EXPECT_THAT(desktop.of[runtime::DesktopRequest::ShowDialog], ElementsAre("Update\nToo old\nGo"));
    EXPECT_THAT(desktop.of[runtime::DesktopRequest::OpenUrl], IsEmpty());
}

TEST_F(MainChain, TheBarIsHalfChainAndHalfDownloadsAndNeverOverruns)
{
    Value(RootSYS::startVars["admin"]).set("progressPercentPerSec", 10);
    const auto fetchUpTo = [](int count) {
        // The count is a total, not an increment. Naming each file after the current count keeps
        // the names distinct, and the frame afterwards lets the screen pick up the new number.
        while (CachedFileDebugger::endedCount() < count)
            CachedFileDebugger::callbacks().add(std::to_string(CachedFileDebugger::endedCount()));
        runtime::runFrame();
    };
    start();
    const double waiting = filledShare();
    runtime::runFor(1000);
    // Ten percent a second moves the chain's part by 0.1 in one second, and that part is half of
    // the bar, so the filled share grows by 0.05.
    EXPECT_NEAR(filledShare() - waiting, 2 * 0.05 / 2, 0.006);
    runtime::runFor(10'000);
    EXPECT_NEAR(filledShare(), 0.99 / 2, 0.004);

    fetchUpTo(24);
    // The waiting chain stops at 0.99, and 24 finished downloads count as half of their part:
    // (0.99 + 0.5) / 2 = 0.745.
    EXPECT_NEAR(filledShare(), (0.99 + 0.5) / 2, 0.004);
    fetchUpTo(100);
    EXPECT_NEAR(filledShare(), 1, 0.004);

    const auto screen = onStage<MainPreloadScreen>();
    resizeStage(300, 500);
    EXPECT_NEAR(filledShare(), 1, 0.008) << "the fill keeps its share of a resized bar";
    EXPECT_NEAR(screen->getChildAt(1)->y(), 340, 0.01);
    // With a full bar, the left edge plus half of the filled width is its middle, which must lie
    // near the middle of the 300 wide stage.
    EXPECT_NEAR(screen->getChildAt(2)->x() + screen->visualProgress() / 2, 151, 2);
}

TEST_F(MainChain, AnUncaughtErrorShowsThePictureAndOnlyTheFirstIsLogged)
{
    startTheGame();
    // guarded() hands the exception to the uncaught-error handling instead of ending the test.
    // Both errors arrive there, but the second adds neither a log entry nor another box.
    runtime::guarded([] { run("throw_clientError"); });
    runtime::guarded([] { run("throw_clientError"); });
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("Forced client error", "Forced client error"));
    EXPECT_THAT(loggedNotes("UNCAUGHT ERROR #"), SizeIs(1));
    EXPECT_THAT(allOnStage<AndAppMessageBoxManager>(), SizeIs(1));
}

TEST_F(MainChain, AnErrorBeforeTheServicesExistIsStillLogged)
{
    // start() is not called, so this app has not run createAndInitSAPI() when the error comes.
    RootSYS::tryMode = true;
    runtime::guarded([] { throw Error("early"); });
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("early"));
    EXPECT_THAT(loggedNotes("UNCAUGHT ERROR #"), SizeIs(1));
}

TEST_F(MainChain, InTryModeAnAdministratorReadsTheErrorInABox)
{
    RootSYS::tryMode = AppSYS::adminMode = true;
    start();
    runtime::guarded([] { throw Error("a <b> c"); });
    EXPECT_THAT(takeUncaughtErrors(), SizeIs(1));
    EXPECT_TRUE(fieldShowing("Error: a <b> c"));
    tapOn(fieldShowing("close"));
    EXPECT_FALSE(fieldShowing("Uncaught error"));
}

TEST_F(MainChain, ServerErrorsAreFatalUnlessMarked)
{
    EXPECT_TRUE(app->isFatal({.code = "20"}));
    EXPECT_FALSE(app->isFatal({.code = "1028", .message = "no method incorrectAPI #erifieurbiuirub"}));

    EXPECT_TRUE(app->isFatalByDefault({.code = "2"}));
    EXPECT_TRUE(app->isFatalByDefault({.message = "an invalid platform signature came"}));
    EXPECT_FALSE(app->isFatalByDefault({.code = "20"}));
    // The registration is static and not tied to this app object, so the unregistered case has to
    // be checked before it.
    BaseApp::registerFatalErrorCode("20");
    EXPECT_TRUE(app->isFatalByDefault({.code = "20"}));
}

TEST_F(MainChain, ConsoleCommandsReachTheFrame)
{
    startTheGame();
    // -1 wraps round to the largest unsigned 32-bit number, 2^32 - 1 = 4294967295.
    EXPECT_THAT(run("set_seed", {"-1"}), HasSubstr("Random seed set to: 4294967295"));
    EXPECT_THAT(run("set_slowdown", {"250"}), HasSubstr("Slowdown: 250 ms"));
    EXPECT_THAT(run("trace_build"), HasSubstr("GAME module : tester"));
    run("set_fps", {"12.5"});
    EXPECT_EQ(runtime::frameRate(), 12.5);
    run("fullScreen");
    EXPECT_TRUE(AppSYS::fullScreenManager->fullScreenModeIsActive());
    run("content");
    EXPECT_TRUE(fieldShowing("Content: 0/0/0"));
    run("trigger_fatalError");
    EXPECT_TRUE(onStage<AndAppMessageBoxManager>());
}

TEST_F(MainChain, HotKeysOpenThePanelsAndTheOpenLogShieldsTheGame)
{
    startTheGame();
    const auto log = create<RecordingPanel>();
    const auto console = create<RecordingPanel>();
    onStage<BaseAppContent>()->addLogPanel(log);
    onStage<BaseAppContent>()->addConsolePanel(console);

    // The modifiers must match exactly: an extra Shift keeps the log closed.
    pressKey(runtime::Key::RightBracket, {.shift = true, .ctrl = true});
    EXPECT_FALSE(log->stage());
    pressKey(runtime::Key::RightBracket, {.ctrl = true});
    EXPECT_TRUE(log->stage());
    EXPECT_FALSE(display::StarSYS::stage->touchable());
    AppSYS::toggleLog();
    EXPECT_TRUE(display::StarSYS::stage->touchable());

    pressKey(runtime::Key::F11, {.shift = true});
    EXPECT_FALSE(console->stage());
    AppSYS::adminMode = true;
    pressKey(runtime::Key::F11, {.shift = true});
    EXPECT_TRUE(console->stage());

    pressKey(runtime::Key::Backquote, {.ctrl = true});
    EXPECT_THAT(desktop.of[runtime::DesktopRequest::SaveFile], ElementsAre(EndsWith("_1234.txt")));
}

TEST_F(MainChain, TwoRoundsOfTapsOpenTheLogForAnybodyAndOneForAnAdministrator)
{
    startTheGame();
    const auto log = create<RecordingPanel>();
    onStage<BaseAppContent>()->addLogPanel(log);
    // A round taps the four corners of a square and then the first two again. A tap takes 350 + 80
    // = 430 ms, so six take 2580 ms.
    const auto tapARound = [] {
        for (const Point place : {Point{100, 300}, {400, 300}, {400, 600}, {100, 600}, {100, 300}, {400, 300}}) {
            runtime::runFor(350);
            pressMouse(place);
            runtime::runFor(80);
            releaseMouse(place);
        }
    };
    tapARound();
    EXPECT_FALSE(log->stage());
    tapARound();
    EXPECT_TRUE(log->stage());
    // The log is open by now, so the administrator's single round shows its effect by closing it.
    AppSYS::adminMode = true;
    tapARound();
    EXPECT_FALSE(log->stage());
}

TEST(LogMasks, DropBothSignaturesAndLeaveTheObjectAlone)
{
    const char* request = R"({"m":1,"authData":{"a":2,"authvars":{"pid":"7","pidsig":"x","ssig":"y"}}})";
    const Value sent = parseJson(request);
    EXPECT_EQ(toJson(maskRequest(sent)), R"({"m":1,"authData":{"a":2,"authvars":{"pid":"7"}}})");
    // The request is written without spaces, in the form toJson() gives, so comparing the texts
    // shows that masking worked on a copy.
    EXPECT_EQ(toJson(sent), request);
    EXPECT_EQ(toJson(maskAnswer(parseJson(R"({"response":{"authvars":{"pidsig":"x"},"user":{"ssig":"y","id":1}}})"))),
              R"({"response":{"authvars":{},"user":{"id":1}}})");
    EXPECT_EQ(toJson(maskAnswer(parseJson(R"({"response":[1]})"))), R"({"response":[1]})");
}

TEST(AuthData, SendsOnlyWhatIsKnown)
{
    EXPECT_EQ(toJson(SAPIAuthData().toParams()), "{}");
    // An empty list and a zero count are known values and are sent, unlike fields that were not
    // set.
    const SAPIAuthData known{
        .sex = SexType::FEMALE, .birthInfo = "1.2", .appFriendPIDs = std::vector<std::string>(), .friendCount = 0};
    EXPECT_EQ(toJson(known.toParams()), R"({"friends":[],"birthdate":"1.2","sex":"female","friendsCount":0})");
}

} // namespace

} // namespace mq::app

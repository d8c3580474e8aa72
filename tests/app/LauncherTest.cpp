/*
 * Runs the launcher from its start to the hand-over to the application, first in steps and then as
 * a whole. In Launcher the platform and the module keep their callbacks, so a test decides when
 * the start variables arrive and when initialisation ends. The later tests call launchClient while
 * the web service refuses connections; files and settings that the start should find at once have
 * to be in place before that call. They then advance virtual time and read the uncaught errors and
 * the launcher's log.
 */
#include "app/sapi/SAPIStartVarsLoader.h"
#include "platform/codec/Digest.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "root/LaunchConfig.h"
#include "root/RootLogger.h"
#include "root/RootModule.h"
#include "root/RootSYS.h"
#include "root/atMobile/AndAppMessageBoxManager.h"
#include "root/atMobile/AndRootModule.h"
#include "root/atMobile/Splash.h"
#include "root/papi/BaseIFrameRootPAPI.h"
#include "root/papi/atMobile/PlayerIdentity.h"
#include "root/view/RootView.h"
#include "tests/support/FrameDoubles.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/UncaughtErrors.h"

#include <gmock/gmock.h>

namespace mq::app {

namespace {

using namespace test;
using namespace testing;

// Needs a logger: RootSYS::logger is empty again once the launcher has handed over, which is why
// HeldModule takes its copy inside start.
std::string launcherLog()
{
    return join(RootSYS::logger->strings(), "\n");
}

struct HeldPAPI : BaseIFrameRootPAPI {
    StartVarsHandler answer;

    HeldPAPI() : BaseIFrameRootPAPI("and", {}) {}
    // Nothing is answered here; the kept callback lets a test reply later, and more than once.
    void getStartVars(const StartVarsHandler& callback) override { answer = callback; }
};

struct HeldModule : IBaseAppModule {
    std::string platform = "and";
    Handler<> finishInit;
    std::string logAtStart;

    std::string projectName() const override { return "kavra"; }
    std::string platformCode() const override { return platform; }
    void initialize(const Handler<>& onDone) override { finishInit = onDone; }
    void start() override { logAtStart = launcherLog(); }
};

struct SteppedLauncher : RootModule {
    Ref<HeldPAPI> papi = create<HeldPAPI>();
    Ref<HeldModule> module = create<HeldModule>();

    Ref<IBaseRootPAPI> createPAPI() override { return papi; }
    // The result arrives at once, without an error. If a test has reset module, this hands over
    // null and so plays a load without content.
    void loadAppModule(const Handler<double>&, const ModuleHandler& result) override { result(module, std::nullopt); }
};

struct Launcher : Test {
    Ref<SteppedLauncher> launcher = create<SteppedLauncher>();
    Value vars =
        parseJson(R"({"game": {"protocol": "https:", "authvars": {"pid": "7", "try": 1, "pidsig": "SECRET"}}})");

    Launcher() { vec::Stage::instance().addChild(launcher); }
};

TEST_F(Launcher, HandsOverToTheInitialisedApplicationAndStepsAside)
{
    resizeStage(999, 599);
    EXPECT_EQ(onStage<RootProgressBarView>()->x(), 399);
    EXPECT_EQ(onStage<RootProgressBarView>()->y(), 293);

    runtime::advanceVirtualTime(2048);
    launcher->papi->answer(vars, std::nullopt);
    EXPECT_TRUE(fieldShowing("preparing"));
    // The module has been loaded but waits in initialize, so start, which fills logAtStart, has
    // not run.
    EXPECT_EQ(launcher->module->logAtStart, "");

    launcher->module->finishInit();
    EXPECT_THAT(launcher->module->logAtStart,
                AllOf(HasSubstr("project: kavra-and"), HasSubstr("base size: 999 x 599"),
                      HasSubstr("[2048ms] : loading app-module..."), HasSubstr(R"("authvars":{"pid":"7","try":1})"),
                      EndsWith("app-module start")));
    // The signature is kept for the application, although the logged authvars above go without it.
    EXPECT_EQ(RootSYS::startVars["game"]["authvars"]["pidsig"].toString(), "SECRET");
    EXPECT_EQ(RootSYS::urlProtocol, "https://");
    EXPECT_TRUE(RootSYS::tryMode);
    EXPECT_FALSE(RootSYS::logger);
    EXPECT_FALSE(onStage<RootView>());

    // Either would reach for the view that has gone.
    resizeStage(600, 900);
    pressKey(runtime::Key::F12, {.shift = true});
}

TEST_F(Launcher, EveryFailureEndsInTheFatalState)
{
    launcher->papi->answer({}, "no network");
    EXPECT_THAT(launcherLog(), HasSubstr("[fatal error] can't get flashvars >>> no network"));
    EXPECT_TRUE(fieldShowing("fatal error occured!"));

    launcher->module->platform = "ios";
    launcher->papi->answer(vars, std::nullopt);
    EXPECT_THAT(launcherLog(), HasSubstr("app module project/platform mismatch: root is kavra-and, app is kavra-ios"));
    // The mismatch is found before the module is initialised, so its callback was never stored.
    EXPECT_FALSE(launcher->module->finishInit);

    launcher->module.reset();
    launcher->papi->answer(vars, std::nullopt);
    EXPECT_THAT(launcherLog(), HasSubstr("app-module loading failed >>> content is null"));

    runtime::guarded([] { throw Error("boom"); });
    EXPECT_THAT(launcherLog(), HasSubstr("[fatal error] [uncaught error] Error: boom"));
    EXPECT_THAT(takeUncaughtErrors(), SizeIs(1));
}

TEST_F(Launcher, ShiftF12TogglesTheLog)
{
    pressKey(runtime::Key::F12);
    EXPECT_FALSE(onStage<RootLogView>());
    pressKey(runtime::Key::F12, {.shift = true});
    EXPECT_THAT(onStage<RootLogView>()->text(), EndsWith("[status] initializing"));
    pressKey(runtime::Key::F12, {.shift = true});
    EXPECT_FALSE(onStage<RootLogView>());
}

TEST(SplashScreen, StaysForTwoSecondsAndUntilTheApplicationIsReady)
{
    const auto quick = create<Splash>();
    const auto slow = create<Splash>();
    quick->addSplash();
    slow->addSplash();
    runtime::runFor(1000);
    // quick is ready at 1000 ms but stays for the full two seconds: present at 1950, gone at 2050.
    // slow is past two seconds long before it is ready, so its call removes it at once.
    quick->tryRemoveAfterAppInit();
    runtime::runFor(950);
    EXPECT_TRUE(quick->stage());
    runtime::runFor(100);
    EXPECT_FALSE(quick->stage());

    runtime::runFor(3000);
    EXPECT_TRUE(slow->stage());
    slow->tryRemoveAfterAppInit();
    EXPECT_FALSE(slow->stage());
}

struct IdGenerator : Test, Object {
    HttpPeer peer;
    // Status and body of the answers, one for each request in turn; a request beyond the last
    // makes at(0) throw.
    std::deque<std::pair<int, std::string>> answers;
    std::optional<PlayerIdentity> identity;

    void generate()
    {
        // A new logger for each run, so the log holds the lines of that run alone.
        RootSYS::logger = create<RootLogger>();
        peer.script = {this, [this](const HttpPeer::Request& request) {
                           peer.answer(request, answers.at(0).second, answers.at(0).first);
                           answers.pop_front();
                       }};
        generateIdentity(peer.url("/pid.generate"), {this, [this](const PlayerIdentity& made) { identity = made; }});
        runtime::runFor(1000);
    }
};

TEST_F(IdGenerator, RepeatsUntilAnAnswerHasBothIdAndSignature)
{
    // Three unusable answers come first: an error status, broken JSON, and an id without hash. The
    // logged number counts failures of both kinds together, 1 after the first and 3 after the
    // third.
    answers = {{500, ""},
               {200, "{"},
               {200, R"({"response": {"pid": "5"}})"},
               {200, R"({"response": {"pid": "6", "hash": "abc"}})"}};
    generate();
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->pid, "6");
    EXPECT_EQ(identity->pidsig, "abc");
    EXPECT_THAT(launcherLog(), AllOf(HasSubstr("try next generate 1"), HasSubstr("Failed to  parse pid Flashvars 3")));
}

TEST_F(IdGenerator, GivesUpAfterFourFailuresOfEitherKind)
{
    // Four failures end a run whatever their mix, and the last one picks the message: an error
    // status gives the first text, an answer without an id the second. Two runs of four make eight
    // requests.
    answers = {{200, "{}"}, {500, ""}, {200, "{}"}, {500, ""}};
    generate();
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre(StartsWith("Failed to generate pid.")));

    answers = {{500, ""}, {500, ""}, {500, ""}, {200, "{}"}};
    generate();
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("Failed to  parse pid Flashvars "));
    EXPECT_THAT(peer.requests, SizeIs(8));
    EXPECT_FALSE(identity);
}

/// The real launcher, with a web service that refuses every connection.
struct OfflineLaunch : Test {
    static constexpr const char* IDENTITY = R"({"pid": "7&x", "pidsig": "abc"})";

    HttpPeer webService;
    storage::Path idFile = storage::documentsFolder() / "Tamberlyn/Moonquarry.id";

    OfflineLaunch()
    {
        webService.tcp.setListening(false);
        runtime::settings().webHost = webService.host();
        // Makes a configuration whose sig is "open up" count as signed.
        runtime::settings().configurationDigest = codec::sha256Hex(asBytes("open up"));
    }

    static void writeConfig(std::string_view text)
    {
        storage::writeFile(storage::documentsFolder() / "Tamberlyn/env.cfg", asBytes(text));
    }

    static std::vector<std::string> errorsOfTheStart()
    {
        runtime::runFor(500);
        return takeUncaughtErrors();
    }
};

TEST_F(OfflineLaunch, ShowsTheErrorPictureInPlaceOfTheSplashAndATapRestarts)
{
    DesktopRequests desktop;
    resizeStage(300, 600);
    launchClient({});
    EXPECT_TRUE(onStage<Splash>());
    EXPECT_THAT(errorsOfTheStart(), ElementsAre(StartsWith("Failed to generate pid.")));
    EXPECT_THAT(launcherLog(), AllOf(HasSubstr("permission UNKNOWN"), HasSubstr("Request permission result granted"),
                                     HasSubstr("after permissions not fileData")));
    // The generation failed, so no id file may be left behind for the next start.
    EXPECT_FALSE(storage::fileExists(idFile));
    EXPECT_FALSE(onStage<Splash>());
    EXPECT_FALSE(onStage<RootLogView>());

    const Rectangle picture = onStage<AndAppMessageBoxManager>()->getBounds(nullptr);
    EXPECT_NEAR(picture.width, 300, 0.01);
    EXPECT_NEAR(picture.y + picture.height, 600, 0.01);
    tapOn(onStage<AndAppMessageBoxManager>());
    EXPECT_THAT(desktop.of[runtime::DesktopRequest::Relaunch], SizeIs(1));
}

TEST_F(OfflineLaunch, NeverReplacesAnIdFileThatItCannotRead)
{
    // A folder, since permissions would not stop a test that runs as root.
    std::filesystem::create_directories(idFile);
    launchClient({});
    // One error and no attempt to generate: a new identity would have to be written over the one
    // that cannot be read.
    EXPECT_THAT(errorsOfTheStart(), ElementsAre("The id file Tamberlyn/Moonquarry.id cannot be read."));
    EXPECT_TRUE(onStage<AndAppMessageBoxManager>());
}

TEST_F(OfflineLaunch, StopsAtADamagedIdFile)
{
    // The text breaks off inside the signature. The error gives the path but none of the content.
    storage::writeFile(idFile, asBytes(R"({"pid": "7", "pidsig": "SECR)"));
    launchClient({});
    EXPECT_THAT(errorsOfTheStart(), ElementsAre("The id file Tamberlyn/Moonquarry.id is damaged."));
    EXPECT_TRUE(onStage<AndAppMessageBoxManager>());
    EXPECT_FALSE(onStage<Splash>());
}

TEST_F(OfflineLaunch, ReadsTheIdFileAgainOnceThePermissionHasBeenAnswered)
{
    launchClient({});
    // The start has already looked for the file in vain; it must look again after the permission
    // answer, or it would try to generate an identity here.
    storage::writeFile(idFile, asBytes(IDENTITY));
    EXPECT_THAT(errorsOfTheStart(), ElementsAre("Server is offline. Flashvars request failed."));
    EXPECT_THAT(launcherLog(), HasSubstr("after permissions has fileData"));
}

struct DeniedPermission : OfflineLaunch, WithParamInterface<std::pair<int, const char*>> {};

TEST_P(DeniedPermission, IsAskedForAgainOnAnotherDayOfTheWeek)
{
    const auto [daysAgo, expectedLine] = GetParam();
    // A plain file in the folder's place makes access to paths below it fail, which shows up as a
    // denied permission. The identity is then found in the storage folder.
    storage::writeFile(storage::documentsFolder(), asBytes("a file where the folder should be"));
    storage::writeFile(storage::storageFolder() / IdFile::PATH, asBytes(IDENTITY));
    // 7 days ago is the same weekday as today and counts as recent, so nothing is asked; 1 day ago
    // is another weekday, so the request is repeated.
    storage::LocalStore("userData").set("lastPermissionRequest", runtime::wallTime() - daysAgo * 86'400'000LL);
    launchClient({});
    EXPECT_THAT(errorsOfTheStart(), ElementsAre(StartsWith("Server is offline.")));
    EXPECT_THAT(launcherLog(), AllOf(HasSubstr("permission DENIED"), HasSubstr(expectedLine)));
}

INSTANTIATE_TEST_SUITE_P(Days, DeniedPermission,
                         Values(std::pair{7, "has file data && not long ago requested"},
                                std::pair{1, "Request permission result denied"}));

TEST_F(OfflineLaunch, DeluxeAppliesASignedConfigurationAndTheQueryIsEscaped)
{
    storage::writeFile(idFile, asBytes(IDENTITY));
    writeConfig(R"({"sig": "open up", "admin": true, "target": "a b&c"})");
    launchClient({});
    runtime::runFor(100);
    // The launcher's logger does not exist until a button has been tapped, although 100 ms have
    // passed.
    EXPECT_FALSE(RootSYS::logger) << "the start waits for the choice";

    tapOn(fieldShowing("Deluxe"));
    EXPECT_FALSE(fieldShowing("Normal"));
    EXPECT_FALSE(onStage<Splash>());
    EXPECT_TRUE(LaunchConfig::instance().admin);
    EXPECT_THAT(errorsOfTheStart(), SizeIs(1));
    // The ampersand of pid becomes %26, and the space and ampersand of target become %20 and %26,
    // so neither value can start a parameter of its own.
    EXPECT_THAT(SAPIStartVarsLoader::lastRequest,
                EndsWith("/kavra-and/canvas/?tb_output=flashvars&viewer_id=7%26x&meta=try.a%20b%26c"));
    // With this configuration the failure opens the log, which must not show the signature text.
    EXPECT_THAT(onStage<RootLogView>()->text(), AllOf(HasSubstr("Server is offline."), Not(HasSubstr("open up"))));
}

TEST_F(OfflineLaunch, NormalLeavesASignedConfigurationAside)
{
    writeConfig(R"({"sig": "open up", "admin": true})");
    launchClient({});
    tapOn(fieldShowing("Normal"));
    EXPECT_TRUE(fieldShowing("initializing"));
    EXPECT_FALSE(LaunchConfig::instance().enabled());
    EXPECT_FALSE(LaunchConfig::instance().admin);
}

struct UnfitConfiguration : OfflineLaunch, WithParamInterface<const char*> {};

TEST_P(UnfitConfiguration, IsPassedOver)
{
    writeConfig(GetParam());
    launchClient({});
    EXPECT_FALSE(fieldShowing("Deluxe"));
    EXPECT_TRUE(onStage<Splash>());
}

// A wrong signature, broken JSON and a list instead of an object: each start goes on with the
// splash and offers no choice.
INSTANTIATE_TEST_SUITE_P(Texts, UnfitConfiguration, Values(R"({"sig": "guess"})", "{", "[1]"));

} // namespace

} // namespace mq::app

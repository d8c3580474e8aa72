// Starts whose requests meet a fault on the way. The game gets over one fault and reaches the main screen; a fault that
// lasts ends in the error box, with its restart, within half a minute.

#include "platform/net/PeerWait.h"
#include "platform/runtime/Runtime.h"
#include "sapi/socket/SocketAPI.h"
#include "tests/journeys/RestartJourney.h"
#include "tests/support/server/FaultRelay.h"
#include "tests/support/server/FaultyWebHost.h"
#include "util/IFatalErrorManager.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;

/// Of virtual time, from the launch.
constexpr int HALF_A_MINUTE = 30'000;

/// What the game logs of the faults on its way, none of which may end the journey by itself.
constexpr const char* FAULT_NOTES[] = {"SOCKET",
                                       "TBSocket",
                                       "Fatal error triggered",
                                       "Failed to generate pid",
                                       "timed out",
                                       "SAPI",
                                       "Server is offline",
                                       "Failed to get flashvars",
                                       "redirect",
                                       "Some error loading flashvars",
                                       "bytes: ",
                                       "Failed to load resource",
                                       "Failed to get resource",
                                       "Some error loading content from"};

struct StartFaults : RestartJourney {
    FaultRelay relay{local};
    FaultyWebHost web{local};
    /// A player who has played before, so that the start ends on the main screen.
    const Device player = local.seed();

    StartFaults()
    {
        for (const char* part : FAULT_NOTES)
            allowError(part);
    }

    /// Virtual milliseconds from the launch to the main screen.
    std::int64_t reachMainScreen(const Device& device)
    {
        const std::int64_t launched = runtime::getTimer();
        launchOn(device);
        waitForScreen(ScreenKind::BattleChoice, HALF_A_MINUTE);
        waitForText(account().name);
        return runtime::getTimer() - launched;
    }

    /// Virtual milliseconds from the launch to the error box, whose button asks for a relaunch. Before the game has
    /// started, the box is the launcher's picture; afterwards the game's alert.
    std::int64_t reachErrorBox(const Device& device, const std::string& screenshot, int within = HALF_A_MINUTE)
    {
        const std::int64_t launched = runtime::getTimer();
        launchOn(device);
        const auto isShown = [] {
            const bool isFatal = AppSYS::fatalErrorManager && AppSYS::fatalErrorManager->fatalErrorWasTiggered();
            const bool isShownByLauncher = static_cast<bool>(onStage<app::AndAppMessageBoxManager>());
            return (isShownByLauncher || (isFatal && isIdle())) && !onStage<app::Splash>();
        };
        waitUntil(isShown, "the error box", within);
        const std::int64_t shown = runtime::getTimer() - launched;
        if (onStage<app::AndAppMessageBoxManager>())
            return restartFromTheErrorPicture(screenshot), shown;

        saveScreenshot(screenshot);
        const DesktopRequests desktop;
        tapText(text("alert.error.btn"));
        waitUntil([&] { return desktop.of.contains(runtime::DesktopRequest::Relaunch); }, "the relaunch");
        return shown;
    }

    /// A peer that stays silent keeps virtual time still only briefly, so that the game's time-outs come soon.
    static void expectSilence() { net::PeerWait::patience = std::chrono::milliseconds(100); }
};

TEST_F(StartFaults, WithoutFaultsTheMainScreenComesAtOnce)
{
    RecordProperty("virtualMs", std::to_string(reachMainScreen(player)));
    EXPECT_EQ(relay.requests("authorize"), 1);
    EXPECT_EQ(relay.connections(), 1);
}

struct SocketCase {
    std::string name;
    std::string method;
    /// Answers to the method that pass before the broken one.
    int skip = 0;
    /// Whether the start cannot go on without the answer. Without the session's opening the calls go by HTTP, and
    /// the report of the session has nobody waiting for it.
    bool isNeeded = true;
};

/// The start's own calls. The session's opening is a "ping" without an id; the game's own "ping" call comes later. The
/// second "lib" is the game's, after the frame's.
const SocketCase SOCKET_CASES[] = {{"opening", "ping"},   {"ping", "ping", 1, false},
                                   {"frameLib", "lib"},   {"authorize", "authorize"},
                                   {"gameLib", "lib", 1}, {"session", "session", 0, false}};

const std::pair<const char*, AnswerFault> ANSWER_FAULTS[] = {
    {"Reset", AnswerFault::Reset},           {"Truncate", AnswerFault::Truncate},     {"Empty", AnswerFault::Empty},
    {"NotDeflate", AnswerFault::NotDeflate}, {"GarbageAmf", AnswerFault::GarbageAmf}, {"Stall", AnswerFault::Stall},
    {"Redirect", AnswerFault::Redirect}};

using SocketFault = std::tuple<SocketCase, std::pair<const char*, AnswerFault>>;

struct StartFaultsOnTheSocket : StartFaults, WithParamInterface<SocketFault> {
    const SocketCase& request() const { return std::get<0>(GetParam()); }
    AnswerFault fault() const { return std::get<1>(GetParam()).second; }

    void breakAnswers(int times)
    {
        if (fault() == AnswerFault::Stall)
            expectSilence();
        relay.breakAnswers(request().method, fault(), times, request().skip);
    }
};

std::string socketFaultName(const TestParamInfo<SocketFault>& info)
{
    return std::get<0>(info.param).name + std::get<1>(info.param).first;
}

TEST_P(StartFaultsOnTheSocket, OnceIsGotOverOnTheWayToTheMainScreen)
{
    breakAnswers(1);
    RecordProperty("virtualMs", std::to_string(reachMainScreen(player)));
    EXPECT_EQ(relay.broken(request().method), 1);
}

TEST_P(StartFaultsOnTheSocket, AlwaysEndsInTheErrorBoxWithinHalfAMinuteUnlessTheStartCanDoWithout)
{
    breakAnswers(FaultRelay::ALWAYS);
    // The game itself says "ping" once it runs, and no call may be sent round for ever.
    if (request().isNeeded || fault() == AnswerFault::Redirect) {
        RecordProperty("virtualMs", std::to_string(reachErrorBox(player, "start-fault-" + request().name)));
    } else {
        RecordProperty("virtualMs", std::to_string(reachMainScreen(player)));
        wait(HALF_A_MINUTE);
        EXPECT_TRUE(currentScreen());
        EXPECT_FALSE(AppSYS::fatalErrorManager->fatalErrorWasTiggered());
    }
    RecordProperty("connections", std::to_string(relay.connections()));
}

INSTANTIATE_TEST_SUITE_P(Calls, StartFaultsOnTheSocket, Combine(ValuesIn(SOCKET_CASES), ValuesIn(ANSWER_FAULTS)),
                         socketFaultName);

/// Faults on several calls of one start, each of which alone is got over.
struct FaultSet {
    std::string name;
    std::vector<std::tuple<std::string, AnswerFault, int>> faults;
};

const FaultSet FAULT_SETS[] = {
    {"LibAndAuthorize", {{"lib", AnswerFault::Reset, 1}, {"authorize", AnswerFault::Truncate, 1}}},
    {"AuthorizeAndSession", {{"authorize", AnswerFault::Reset, 1}, {"session", AnswerFault::Reset, 1}}},
    // The session's opening fails, and so does the next one a second later.
    {"OpeningTwice", {{"ping", AnswerFault::Reset, 2}}},
    // The call sent again after a lost connection loses its answer again.
    {"AuthorizeTwice", {{"authorize", AnswerFault::Reset, 2}}},
    {"LibResetThenStalled", {{"lib", AnswerFault::Reset, 1}, {"authorize", AnswerFault::Stall, 1}}},
};

struct StartFaultsTogether : StartFaults, WithParamInterface<FaultSet> {};

TEST_P(StartFaultsTogether, AreGotOverOnTheWayToTheMainScreen)
{
    for (const auto& [method, fault, times] : GetParam().faults) {
        if (fault == AnswerFault::Stall)
            expectSilence();
        relay.breakAnswers(method, fault, times);
    }
    RecordProperty("virtualMs", std::to_string(reachMainScreen(player)));
    // Calls go by HTTP while the session has not opened; it opens all the same.
    waitUntil([] { return sapi::SocketAPI::instance->available(); }, "the socket's session", HALF_A_MINUTE);
    for (const auto& [method, fault, times] : GetParam().faults)
        EXPECT_EQ(relay.broken(method), times) << method;
}

INSTANTIATE_TEST_SUITE_P(Calls, StartFaultsTogether, ValuesIn(FAULT_SETS),
                         [](const TestParamInfo<FaultSet>& info) { return info.param.name; });

TEST_F(StartFaults, ARedirectToAHostThatNobodyServesEndsInTheErrorBoxWithinHalfAMinute)
{
    // Nothing listens on this loopback address, and the game's own server is left for good.
    relay.redirectHost = "127.0.0.2:1";
    relay.breakAnswers("authorize", AnswerFault::Redirect);
    RecordProperty("virtualMs", std::to_string(reachErrorBox(player, "start-redirect-nowhere")));
}

using WebCase = std::tuple<std::string_view, WebFault>;

struct StartFaultsOnTheWeb : StartFaults, WithParamInterface<WebCase> {
    std::string_view page() const { return std::get<0>(GetParam()); }

    void breakRequests(int times)
    {
        if (std::get<1>(GetParam()) == WebFault::Silent)
            expectSilence();
        web.breakRequests(page(), std::get<1>(GetParam()), times);
    }
    /// Only a new player asks the id generator.
    Device device() const { return page() == FaultyWebHost::ID_GENERATOR ? Device() : player; }
};

std::string webFaultName(const TestParamInfo<WebCase>& info)
{
    const std::string_view part = std::get<0>(info.param);
    const std::string page = part == FaultyWebHost::ID_GENERATOR     ? "idGenerator"
                             : part == FaultyWebHost::PARAMETER_PAGE ? "parameterPage"
                                                                     : "assets";
    return page + (std::get<1>(info.param) == WebFault::Reset ? "Reset" : "Silent");
}

TEST_P(StartFaultsOnTheWeb, OnceIsGotOver)
{
    breakRequests(1);
    if (page() == FaultyWebHost::ID_GENERATOR) {
        // A new player's start ends in the tutorial's battle.
        const std::int64_t launched = runtime::getTimer();
        launchOn(device());
        waitForScreen(ScreenKind::Battle, HALF_A_MINUTE);
        RecordProperty("virtualMs", std::to_string(runtime::getTimer() - launched));
    } else {
        RecordProperty("virtualMs", std::to_string(reachMainScreen(device())));
    }
    // A start downloads several assets, one of them twice.
    if (page() != FaultyWebHost::ASSETS)
        EXPECT_EQ(web.requests(page()), 2);
}

TEST_P(StartFaultsOnTheWeb, AlwaysEndsInTheErrorBoxWithinHalfAMinute)
{
    breakRequests(FaultyWebHost::ALWAYS);
    RecordProperty("virtualMs", std::to_string(reachErrorBox(device(), "start-web-fault")));
    RecordProperty("requests", std::to_string(web.requests(page())));
}

INSTANTIATE_TEST_SUITE_P(Pages, StartFaultsOnTheWeb,
                         Combine(Values(FaultyWebHost::ID_GENERATOR, FaultyWebHost::PARAMETER_PAGE,
                                        FaultyWebHost::ASSETS),
                                 Values(WebFault::Reset, WebFault::Silent)),
                         webFaultName);

} // namespace
} // namespace mq::game

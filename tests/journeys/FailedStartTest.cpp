// Starts that fail at the server, what the player sees of them, and the restart that follows once the fault is gone.
// A restarted game is a fresh process, so each first run plays in a child process; the second start plays here.

#include "app/project/MainPreloadScreen.h"
#include "localserver/ApiError.h"
#include "platform/core/Json.h"
#include "root/RootLogger.h"
#include "root/RootSYS.h"
#include "tests/journeys/RestartJourney.h"
#include "tests/support/Logged.h"
#include "util/IFatalErrorManager.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;
using runtime::DesktopRequest;

constexpr const char* STORE_ADDRESS = "https://moonquarry.example/download";

struct FailedStart : RestartJourney {
    /// A player who has played before.
    const Device player = local.seed();

    /// Every later call of the method fails with an error of the server's own.
    void refuse(const std::string& method) const
    {
        const server::Access access = local->methods.at(method).access;
        local->methods.insert_or_assign(method, server::Method(access, [](server::Call&) -> Value {
                                            throw server::ApiError("ServerError.Busy", "Come back later", 20);
                                        }));
    }

    /// The libraries name that store version and address.
    void serveStore(const std::string& version, const std::string& address) const
    {
        const server::Method original = local->methods.at("lib");
        const auto changed = [original, version, address](server::Call& call) {
            Value response;
            original.run(call, response);
            // A copy: the answer shares its branches with the server's content.
            Value copy = parseJson(toJson(response));
            if (copy["control"]["client"]["app"].has("android")) {
                Value store = copy["control"]["client"]["app"]["android"];
                store.set("playMarketVersion", version);
                store.set("playMarketURL", address);
            }
            return copy;
        };
        local->methods.insert_or_assign("lib", server::Method(original.access, changed));
    }
};

TEST_F(FailedStart, AServerThatIsDownEndsInTheErrorPictureAndARestartLogsIn)
{
    failThenRestart(player, [&] {
        allowError("Server is offline. Flashvars request failed.");
        launchOn(player);
        restartFromTheErrorPicture("start-server-down");
        EXPECT_THAT(RootSYS::logger->strings(),
                    Contains(AllOf(HasSubstr("[fatal error] [uncaught error] "),
                                   HasSubstr("Server is offline. Flashvars request failed."))));
        EXPECT_TRUE(fieldShowing("fatal error occured!"));
    });
}

/// The method that the server refuses.
struct FailedStartOnAnError : FailedStart, WithParamInterface<std::string> {};

TEST_P(FailedStartOnAnError, IsFatalAndARestartLogsIn)
{
    failThenRestart(player, [&] {
        local.restart();
        refuse(GetParam());
        // Not one of the codes that the frame calls fatal: only the marker would spare it.
        allowError("Come back later");
        allowError("Fatal error triggered");
        launchOn(player);
        restartFromTheErrorPicture("start-refused-" + GetParam());
        const auto fatal = loggedNotes("Fatal error triggered");
        ASSERT_THAT(fatal, SizeIs(1));
        EXPECT_THAT(fatal[0]->packedContent().value_or(""), HasSubstr("Come back later"));
    });
}

INSTANTIATE_TEST_SUITE_P(LoginAndLibraries, FailedStartOnAnError, Values("authorize", "lib"));

TEST_F(FailedStart, AnotherStoreVersionOffersTheUpdateAndTheUpdatedGameStarts)
{
    failThenRestart(player, [&] {
        local.restart();
        serveStore("1.0.4", STORE_ADDRESS);
        allowError("Wrong app version: my 1.0.4 a vs. latest 1.0.4");
        const DesktopRequests desktop;
        launchOn(player);
        waitUntil([&] { return desktop.of.contains(DesktopRequest::OpenUrl); }, "the store");
        EXPECT_THAT(desktop.of.at(DesktopRequest::ShowDialog),
                    ElementsAre("Update needed\n"
                                "This version of Moonquarry no longer matches the server. Get the "
                                "current one to keep playing.\n"
                                "Get the update"));
        EXPECT_THAT(desktop.of.at(DesktopRequest::OpenUrl), ElementsAre(STORE_ADDRESS));
        wait(5000);
        EXPECT_FALSE(currentScreen());
        EXPECT_TRUE(onStage<app::MainPreloadScreen>());
        EXPECT_FALSE(AppSYS::fatalErrorManager->fatalErrorWasTiggered());
    });
}

TEST_F(FailedStart, TheUpdateOpensNoStoreAddressButAWebPage)
{
    serveStore("1.0.5 a", "market://details?id=moonquarry");
    allowError("Wrong app version");
    const DesktopRequests desktop;
    launchOn(player);
    waitUntil([&] { return !loggedNotes("Address not opened: market://details?id=moonquarry").empty(); },
              "the refusal");
    EXPECT_THAT(desktop.of.at(DesktopRequest::ShowDialog), SizeIs(1));
    EXPECT_FALSE(desktop.of.contains(DesktopRequest::OpenUrl));
}

} // namespace
} // namespace mq::game

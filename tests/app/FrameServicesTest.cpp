/*
 * Tries out the time budget for platform calls, mouse gestures, the device description, build
 * information and local addresses on virtual time and simulated input. SlowPlatform leaves its
 * calls open, so a test decides through endExtCall when one ends and reads the outcome from
 * events. Gestures sends drags to one bound manager, whose callbacks append to a shared string
 * that swipe returns and empties.
 */
#include "app/AppSYS.h"
#include "app/LocalBaseAppHelper.h"
#include "app/build/BuildInfo.h"
#include "app/papi/core/BaseCorePAPI.h"
#include "app/project/debugGesture/DebugGestureManager.h"
#include "app/utils/CapabilitiesUtil.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "tests/support/Input.h"
#include "tests/support/Logged.h"
#include "tests/support/Thrown.h"
#include "util/content/ContentURLBuilder.h"

#include <gmock/gmock.h>

namespace mq::app {

namespace {

using namespace test;
using namespace testing;

/// A platform whose calls last until the test ends them.
struct SlowPlatform : BaseCorePAPI {
    std::vector<std::string> events;

    SlowPlatform() : BaseCorePAPI("slow") {}
    void navigateToURL(const std::string&, const std::string&) override {}
    void restartApplication() override {}
    void initPlatform(const PlatformHandler&) override {}

    using BaseCorePAPI::endExtCall;
    Ref<BaseExtCall> call(const std::string& method)
    {
        // The returned handler copies event and method, since a revoke can arrive long after call
        // has returned.
        const auto note = [&](std::string event) -> BaseExtCall::CallHandler {
            return {this, [this, event, method] { events.push_back(event + " " + method); }};
        };
        return beginExtCall(method, "test", note("start"), note("revoke"), note("deny"));
    }
};

TEST(PlatformCalls, OverlappingCallsCountOnceUntilTheBudgetRunsOut)
{
    const auto platform = create<SlowPlatform>();
    platform->setExternalProcessesActiveTimeLimit(1000);
    const auto first = platform->call("a");
    runtime::advanceVirtualTime(300);
    const auto second = platform->call("b");
    runtime::advanceVirtualTime(300);
    platform->endExtCall(first);
    runtime::advanceVirtualTime(300);
    platform->endExtCall(second);
    // a runs from 0 to 600 and b from 300 to 900; the shared 300 ms count once, so 900 of the 1000
    // ms are spent, not 1200.
    EXPECT_THAT(loggedNotes("total latency passed: 900 ms"), SizeIs(1));

    // With no call open these 5 seconds cost nothing. c starts with 100 ms left, still runs after
    // 70 and is revoked within the next 70.
    runtime::runFor(5000);
    const auto third = platform->call("c");
    runtime::runFor(70);
    EXPECT_TRUE(platform->externalProcessesEnabled());
    runtime::runFor(70);
    platform->call("d");
    platform->endExtCall(third);
    EXPECT_THAT(platform->events, ElementsAre("start a", "start b", "start c", "revoke c", "deny d"));

    platform->enableExternalProcesses();
    platform->call("e");
    runtime::runFor(5000);
    EXPECT_EQ(platform->events.back(), "start e") << "the limit does not come back";
}

TEST(PlatformCalls, ANewLimitStartsAfreshAndZeroSwitchesOff)
{
    const auto platform = create<SlowPlatform>();
    platform->setExternalProcessesActiveTimeLimit(500);
    const auto call = platform->call("a");
    runtime::runFor(400);
    // 400 ms before and 400 after would exceed 500 together, but the new limit forgets the first
    // span.
    platform->setExternalProcessesActiveTimeLimit(500);
    runtime::runFor(400);
    EXPECT_FALSE(call->isRevoked());
    // Zero allows no active time, so it revokes the open call at once instead of lifting the
    // limit.
    platform->setExternalProcessesActiveTimeLimit(0);
    EXPECT_TRUE(call->isRevoked());
}

struct Gestures : Test, Object {
    Ref<DebugGestureManager> manager = create<DebugGestureManager>();
    std::string seen;

    Gestures() { manager->bind(runtime::Stage::instance()); }

    /// A release that far to the right of its press.
    void add(const std::string& name, double x, double maxError, bool adminOnly = false)
    {
        manager->addGesture(name, {{x, 0, 0, true}}, {this, [this, name] { seen += name; }}, 1, maxError, adminOnly);
    }

    std::string swipe(double distance)
    {
        drag({200, 200}, {200 + distance, 200});
        return std::exchange(seen, {});
    }
};

TEST_F(Gestures, MovementHasADeadZoneAndARamp)
{
    add("0", 0, 0);
    add("h", 0.5, 0);
    add("r", 1, 0);
    add("l", -1, 0);
    add("R", 1, 0, true);
    // Up to 50 pixels count as 0, and the value then climbs to 1 at 100: 75 gives 0.5. Longer
    // drags stay at 1 or -1, and an error limit of 0 demands exact values.
    EXPECT_EQ(swipe(50), "0");
    EXPECT_EQ(swipe(75), "h");
    EXPECT_EQ(swipe(100), "r");
    EXPECT_EQ(swipe(-150), "l");
    AppSYS::adminMode = true;
    EXPECT_EQ(swipe(300), "rR");
    EXPECT_EQ(thrownBy([&] { add("r", 1, 0); }), "This gesture already exists: r");
}

TEST_F(Gestures, OnePerformanceIsNeverCountedTwice)
{
    // These two taps come before the gesture exists, so they must not count towards it. It needs
    // release, press, release, which takes two taps; a match uses them up, hence the alternation
    // below.
    swipe(0);
    swipe(0);
    manager->addGesture("taps", {{0, 0, 0, true}, {0, 0, 0, false}, {0, 0, 0, true}}, {this, [this] { seen = "!"; }},
                        0.1, 1, false);
    for (const char* expected : {"", "!", "", "!"})
        EXPECT_EQ(swipe(0), expected);
    swipe(0);
    // The second release lies 0.5 off; spread over three steps that is about 0.167, above the 0.1
    // allowed.
    EXPECT_EQ(swipe(75), "") << "a mean error of 0.5 / 3";
}

TEST(GestureStep, TimingCountsBeyondItsSlack)
{
    const GestureEvent step{1, 0, 350, true};
    EXPECT_EQ(step.diff({1, 0, 450, true}, 0.4), 0);
    EXPECT_NEAR(step.diff({1, 0, 500, true}, 0.4), 0.0399, 0.0001);
    EXPECT_EQ(step.diff({1, 0, 350, false}, 0.4), 1);
    EXPECT_EQ(step.diff({-1, 0, 350, true}, 0.4), 2);
}

TEST(DeviceDescription, EndsWithTheLocalTimeAndItsZone)
{
    EXPECT_THAT(CapabilitiesUtil::getInfo(false), EndsWith("\nEI_AVAIL: false"));
    // In a POSIX TZ string a positive offset lies west of Greenwich, so the printed sign is
    // reversed. The zone shows whole hours: 5:30 ahead reads GMT+5 beside 17:30.
    for (const auto& [zone, line] : {std::pair{"UTC", "12:00:00 01.01.2030 (GMT-0)"},
                                     {"IST-5:30", "17:30:00 01.01.2030 (GMT+5)"},
                                     {"EST+5", "07:00:00 01.01.2030 (GMT-5)"}}) {
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_THAT(CapabilitiesUtil::getInfo(), EndsWith(std::string("\nTIME: ") + line));
    }
}

TEST(BuildInformation, NeedsADeveloper)
{
    EXPECT_EQ(thrownBy([] { BuildInfo("APP", "", 0); }), "Developer ID is not set!");
}

TEST(LocalAddresses, LieBelowTheLocalServer)
{
    ContentURLBuilder::baseURL = "https://static.test/";
    LocalBaseAppHelper::addLocalURLBuilderItem();
    EXPECT_EQ(ContentURLBuilder::getAbsoluteURL("local:a/b"), "localServer/a/b");
    // The prefix counts at the start alone; elsewhere the text is an ordinary relative address
    // below baseURL.
    EXPECT_EQ(ContentURLBuilder::getAbsoluteURL("a/local:b"), "https://static.test/a/local:b");
}

} // namespace

} // namespace mq::app

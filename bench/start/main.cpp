// How long a warm start takes on the real clock: a start of the game on a device whose cache, and whose account on the
// server, an earlier start has left behind, from the opening of the window until the main screen stands still. A game
// launches once a process, so each start plays in a child process of its own, with the server in it too; the time
// that the server itself takes to start is left out, as a player's server is up already.

#include "platform/runtime/Stage.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/game/Journey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>

namespace mq::bench {

namespace {

using namespace test;

constexpr int WARM_STARTS = 5;
/// After the first start, for what it loads in the background to reach the cache.
constexpr int SETTLING_TIME = 3000;

struct Start : Journey {
    /// Milliseconds of wall clock.
    double startTheGame()
    {
        local.restart();
        const auto began = std::chrono::steady_clock::now();
        runtime::Stage::instance().openWindow("Start benchmark");
        startOn(device);
        waitForScreen(game::ScreenKind::BattleChoice);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    }
};

TEST_F(Start, Warm)
{
    device = local.seed([](server::Account& account) { account.level = 5; });
    local.stop();
    const ChildRun first = runInChildProcess([&] {
        startTheGame();
        wait(SETTLING_TIME);
        return Value();
    });
    ASSERT_TRUE(first.succeeded);

    std::vector<double> times;
    for (int start = 0; start < WARM_STARTS; ++start) {
        const ChildRun warm = runInChildProcess([&] { return Value(startTheGame()); });
        ASSERT_TRUE(warm.succeeded);
        times.push_back(warm.report.toNumber());
    }
    std::ranges::sort(times);
    fmt::print(stderr, "Warm starts, ms: {}\n", fmt::join(times, " "));
    fmt::print("start.warm_ms {:.0f} ms\n", times[times.size() / 2]);
    fmt::print("start.warm_ms_worst {:.0f} ms\n", times.back());
}

} // namespace

} // namespace mq::bench

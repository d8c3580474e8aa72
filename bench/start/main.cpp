// How long a start takes on the real clock, from the opening of the window: until the main screen stands still and the
// player can touch it, and, before that, until the first screen has been built, drawn and stands idle under the splash,
// which stays up a fixed minimum time whatever the start does. A warm start finds the device's cache, and its account
// on the server, as an earlier start has left them; a cold one has an empty home and a new account. The processor time
// is the whole process's by the time the first screen is ready: the game, the renderer's threads and the server in it.
// A game launches once a process, so each start plays in a child process of its own, with the server in it too; the
// time that the server itself takes to start is left out, as a player's server is up already.
// Until the first screen is ready the frames run as the game's own loop runs them: on the beat of the frame rate, and
// a frame that overran the beat is followed by the next at once. A journey's step waits a whole frame time before
// every frame, which after each long frame of a start is a wait that the game itself does not make.

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Stage.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Paths.h"
#include "tests/support/game/Journey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>

namespace mq::bench {

namespace {

using namespace test;

constexpr int STARTS = 5;
/// After the first start, for what it loads in the background to reach the cache.
constexpr int SETTLING_TIME = 3000;
/// Just under a frame at the game's rate: waiting this long draws the picture once.
constexpr int ONE_FRAME = 16;
/// Milliseconds that a start may take to show its first screen before the benchmark gives up.
constexpr double PATIENCE = 20'000;

double processMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Runs frames as the game's loop does (runtime::run()).
class Beat {
public:
    void runFrame()
    {
        const double now = static_cast<double>(runtime::getTimer());
        if (now >= _nextFrame) {
            _nextFrame = now + 1000 / runtime::frameRate();
            runtime::runFrame();
            return;
        }
        const double frameStart = std::ceil(_nextFrame);
        runtime::runFor(static_cast<std::int64_t>(frameStart - now));
        _nextFrame = frameStart + 1000 / runtime::frameRate();
    }

    void runUntil(const std::function<bool()>& condition, const std::string& what)
    {
        for (const double end = static_cast<double>(runtime::getTimer()) + PATIENCE; !condition(); runFrame()) {
            if (runtime::isQuitting() || static_cast<double>(runtime::getTimer()) >= end)
                throw Error("The start never reached " + what);
        }
    }

private:
    double _nextFrame = 0;
};

struct Start : Journey {
    /// Milliseconds of wall clock and of processor time; `wholeMs` is until the main screen stands after the splash.
    struct Figures {
        double readyMs = 0;
        double cpuMs = 0;
        double wholeMs = 0;
    };

    Figures startTheGame(const Device& on, bool untilTheMainScreen)
    {
        local.restart();
        const auto began = std::chrono::steady_clock::now();
        const double cpuBefore = processMilliseconds();
        const auto since = [&] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        };
        runtime::Stage::instance().openWindow("Start benchmark");
        launchOn(on);
        Beat beat;
        beat.runUntil([] { return currentScreen() && isIdle(); }, "the first screen");
        // The frame that draws it once more.
        beat.runFrame();
        Figures figures{.readyMs = since(), .cpuMs = processMilliseconds() - cpuBefore};
        // For the check of what the game has logged, which a journey makes after each of its own frames.
        wait(ONE_FRAME);
        if (untilTheMainScreen) {
            waitUntil([] { return !showsSplash(); }, "the splash to go");
            waitForScreen(game::ScreenKind::BattleChoice);
            figures.wholeMs = since();
        }
        return figures;
    }

    static Value report(const Figures& figures)
    {
        return Value::object({{"ready", figures.readyMs}, {"cpu", figures.cpuMs}, {"whole", figures.wholeMs}});
    }
};

TEST_F(Start, Warm)
{
    device = local.seed([](server::Account& account) { account.level = 5; });
    local.stop();
    const ChildRun first = runInChildProcess([&] {
        startTheGame(device, true);
        wait(SETTLING_TIME);
        return Value();
    });
    ASSERT_TRUE(first.succeeded);

    std::vector<double> whole, ready, cpu;
    for (int start = 0; start < STARTS; ++start) {
        const ChildRun warm = runInChildProcess([&] { return report(startTheGame(device, true)); });
        ASSERT_TRUE(warm.succeeded);
        whole.push_back(warm.report["whole"].toNumber());
        ready.push_back(warm.report["ready"].toNumber());
        cpu.push_back(warm.report["cpu"].toNumber());
    }
    fmt::print(stderr, "Warm starts, ms to the main screen: {}\n", fmt::join(whole, " "));
    fmt::print(stderr, "Warm starts, ms until ready under the splash: {}\n", fmt::join(ready, " "));
    fmt::print(stderr, "Warm starts, processor ms until ready: {}\n", fmt::join(cpu, " "));
    fmt::print("start.warm_ms {:.0f} ms\n", median(whole));
    fmt::print("start.warm_ms_worst {:.0f} ms\n", std::ranges::max(whole));
    fmt::print("start.ready_ms {:.0f} ms\n", median(ready));
    fmt::print("start.cpu_ms {:.0f} ms\n", median(cpu));
}

TEST_F(Start, Cold)
{
    std::vector<Device> newcomers;
    for (int start = 0; start < STARTS; ++start)
        newcomers.push_back(local.newDevice());
    local.stop();
    std::vector<double> ready;
    for (const Device& newcomer : newcomers) {
        // The server keeps its store where it was; only the game's home is new. It goes once the child has ended: till
        // then the game's workers may still be writing what it downloaded into its cache.
        const std::filesystem::path home = makeTemporaryFolder("moonquarry-cold");
        const ChildRun cold = runInChildProcess([&] {
            runtime::settings().home = home;
            return report(startTheGame(newcomer, false));
        });
        std::filesystem::remove_all(home);
        ASSERT_TRUE(cold.succeeded);
        ready.push_back(cold.report["ready"].toNumber());
    }
    fmt::print(stderr, "Cold starts, ms until ready under the splash: {}\n", fmt::join(ready, " "));
    fmt::print("start.cold_ready_ms {:.0f} ms\n", median(ready));
}

} // namespace

} // namespace mq::bench

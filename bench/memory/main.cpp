// The game's memory over 30 rated battles, each begun from the main screen's button, fought by touch to its result and
// left for the main screen again. The battles run on the virtual clock, so that they take seconds, not hours; what they
// draw, the software renderer draws. The local server shares the process, so the figures hold its share as well.

#include "bench/FrameTimer.h"
#include "game/windows/BattleFinishWindow.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "tests/journeys/BattleJourney.h"
#include "util/log/ILogger.h"
#include "util/log/LogProcessor.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <malloc.h>

namespace mq::bench {

namespace {

using namespace test;
using game::ScreenKind;

constexpr int BATTLES = 30;
/// Growth is measured from here: by then every kind of battle screen and dialog has been loaded once.
constexpr int WARMED_UP = 5;
constexpr double MEGABYTE = 1024.0 * 1024.0;

/// Bytes that the program holds from the allocator, small blocks and mapped ones alike. Unlike the resident size, it
/// does not count what has been freed but not yet given back, so a leak shows in it and the allocator's moods don't.
double bytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

/// A field of /proc/self/status, such as "VmHWM", in kilobytes.
double statusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1));
    }
    throw Error("/proc/self/status has no " + field);
}

/// MQ_MEMORY_BATTLES shortens the run for hunting a leak; the figures of a shorter run don't compare with the full one.
int battleCount()
{
    const char* count = std::getenv("MQ_MEMORY_BATTLES");
    return count && std::atoi(count) > WARMED_UP ? std::atoi(count) : BATTLES;
}

/// The general log is a ring of many thousands of entries, so it grows all through the run: its count tells its share.
int logEntries()
{
    return logger().processor().generalLog().indexOfLastNote() + 1;
}

void report(const std::string& after)
{
    fmt::print(stderr, "After {}: {:.1f} MB in use, {:.1f} MB resident, {} log entries\n", after,
               bytesInUse() / MEGABYTE, statusKilobytes("VmRSS") / 1024, logEntries());
}

struct Memory : BattleJourney {
    static void SetUpTestSuite() { runtime::useVirtualTime(runtime::wallTime()); }

    Memory() { runtime::Stage::instance().openWindow("Memory benchmark"); }

    const Ref<FrameTimer> _timer = create<FrameTimer>();

    void fightABattle()
    {
        tapText(text("screens.BattleChoice.buttons.battle"));
        waitForBattle();
        tapText(text("windows.battleFinish.okButton"), fightToTheEnd());
        waitForScreen(ScreenKind::BattleChoice);
        waitUntilIdle();
    }
};

TEST_F(Memory, OverThirtyBattles)
{
    start([](server::Account& account) { account.level = 8; });
    report("the start");
    double warmedUp = 0;
    const int battles = battleCount();
    for (int battle = 1; battle <= battles; ++battle) {
        fightABattle();
        report(fmt::format("battle {}", battle));
        if (battle == WARMED_UP)
            warmedUp = bytesInUse();
    }
    fmt::print("memory.peak_mb {:.0f} MB\n", statusKilobytes("VmHWM") / 1024);
    fmt::print("memory.growth_percent {:.2f} %\n", (bytesInUse() / warmedUp - 1) * 100);
}

} // namespace

} // namespace mq::bench

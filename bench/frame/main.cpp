// What a frame of a crowded battle costs: simulating, updating the views, batching, and drawing.

#include "platform/gpu/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Stage.h"
#include "tests/support/game/ShownBattle.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <chrono>
#include <ctime>

namespace mq::bench {

namespace {

constexpr int UNIT_COUNT = 60;
/// Melee, ranged and flying troops.
constexpr int KINDS[] = {5, 6, 10, 13, 16, 24};
constexpr int FRAME_TIME = 16;
/// Long enough for the armies to meet.
constexpr int WARM_UP_TIME = 4000;
constexpr int MEASURED_FRAMES = 1000;

/// Two armies that face each other across the river. Nobody can die, so that their number stays what it is.
void crowd(test::ShownBattle& battle)
{
    battle::RandomInstance random;
    for (int i = 0; i < UNIT_COUNT; ++i) {
        const bool isFirst = i % 2 == 0;
        const double x = random.getNumberBetween(4, 20);
        const double y = random.getNumberBetween(21, 26);
        battle.put(KINDS[i / 2 % std::size(KINDS)], isFirst ? "a" : "b", {x, isFirst ? y : 38 - y});
    }
    battle.game().forEachUnitAndBuilding([](const Ref<battle::Unit>& unit) { unit->setStrength(unit->level, 1e9); });
}

double wallMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The software renderer rasterises on threads of its own, so this leaves that out; its vertex work still counts.
double threadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double percentile(std::vector<double> values, std::size_t percent)
{
    std::ranges::sort(values);
    return values[values.size() * percent / 100];
}

void run()
{
    runtime::settings().windowWidth = 575;
    runtime::settings().windowHeight = 1024;
    runtime::Stage::instance().openWindow("Frame benchmark");
    runtime::useVirtualTime(runtime::wallTime());
    test::setUpGameView();
    test::ShownBattle battle;
    crowd(battle);
    battle.runFor(WARM_UP_TIME);

    std::vector<double> cpuTimes;
    std::vector<double> totalTimes;
    const std::int64_t callsBefore = gpu::Renderer::instance().drawCalls();
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        const double wallStart = wallMilliseconds();
        const double cpuStart = threadMilliseconds();
        battle.runFor(FRAME_TIME);
        cpuTimes.push_back(threadMilliseconds() - cpuStart);
        glFinish();
        totalTimes.push_back(wallMilliseconds() - wallStart);
    }
    fmt::print("frame.cpu_ms {:.2f} ms\n", percentile(cpuTimes, 50));
    fmt::print("frame.total_ms {:.2f} ms\n", percentile(totalTimes, 50));
    fmt::print("frame.total_ms_p99 {:.2f} ms\n", percentile(totalTimes, 99));
    fmt::print("frame.draw_calls {} calls\n", (gpu::Renderer::instance().drawCalls() - callsBefore) / MEASURED_FRAMES);
}

} // namespace

} // namespace mq::bench

int main()
{
    mq::bench::run();
    mq::runtime::exitProcess(0);
}

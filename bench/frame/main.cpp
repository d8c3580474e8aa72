// What a frame of a crowded battle costs: simulating, updating the views, batching, and drawing.
//
// frame-bench [--frames FOLDER] [--count FRAMES] [UNITS...] measures a battle of each number of units (60 and 500
// unless named), over 1000 frames unless counted. With --frames it also writes every 25th measured frame there as a
// picture, to compare the drawing of two builds; the times then include taking those pictures.
//
// Run under `valgrind --tool=callgrind --instr-atstart=no`, it counts the instructions of the measured frames only:
// wall-clock figures on a shared machine are noisy, instruction counts are not.
//
// `frame.cpu_ms` is the main thread's time up to the driver's end of the frame: a driver with a command thread of its
// own carries out on the calling thread what it was never handed, when it is made to finish, and that is the main
// thread's work as much as the game's own.
//
// `frame.allocations` counts the game's own allocations on its thread (`operator new`), a frame; the driver's are not.

#include "platform/gpu/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Stage.h"
#include "tests/support/game/ShownBattle.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <new>

namespace {

/// On this thread only: the renderer's threads and the sound's have their own.
thread_local std::int64_t allocationsHere = 0;

} // namespace

void* operator new(std::size_t size)
{
    ++allocationsHere;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace mq::bench {

namespace {

/// The figures without a suffix are those of this crowd.
constexpr int USUAL_UNIT_COUNT = 60;
constexpr int DEFAULT_UNIT_COUNTS[] = {USUAL_UNIT_COUNT, 500};
/// Melee, ranged and flying troops.
constexpr int KINDS[] = {5, 6, 10, 13, 16, 24};
constexpr int FRAME_TIME = 16;
/// Long enough for the armies to meet.
constexpr int WARM_UP_TIME = 4000;
constexpr int MEASURED_FRAMES = 1000;
constexpr int FRAMES_BETWEEN_PICTURES = 25;
/// A fixed start, so that two runs draw the same frames.
constexpr std::int64_t START_TIME = 1'700'000'000'000;

using gpu::Renderer;

/// Two armies that face each other across the river. Nobody can die, so that their number stays what it is.
void crowd(test::ShownBattle& battle, int unitCount)
{
    battle::RandomInstance random;
    for (int i = 0; i < unitCount; ++i) {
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

/// The software renderer rasterises on threads of its own, and its command thread works beside this one, so this
/// leaves those out; whatever the driver does on this thread counts.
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

void savePicture(const std::filesystem::path& path)
{
    if (!(std::ofstream(path, std::ios::binary)
          << asText(runtime::Stage::instance().screenshot().toPng()) << std::flush))
        throw Error("Cannot write " + path.string());
}

struct BreakName {
    Renderer::BatchBreak cause;
    const char* name;
};

constexpr BreakName BREAK_NAMES[] = {
    {Renderer::BatchBreak::Texture, "texture"},
    {Renderer::BatchBreak::BlendMode, "blend"},
    {Renderer::BatchBreak::Clip, "clip"},
    {Renderer::BatchBreak::ColorMatrix, "color_matrix"},
    {Renderer::BatchBreak::DistanceField, "distance_field"},
    {Renderer::BatchBreak::Full, "full"},
};

void measure(int unitCount, int frames, const std::optional<std::filesystem::path>& pictures)
{
    test::ShownBattle battle;
    crowd(battle, unitCount);
    battle.runFor(WARM_UP_TIME);

    const Renderer& renderer = Renderer::instance();
    std::vector<double> cpuTimes;
    std::vector<double> totalTimes;
    cpuTimes.reserve(frames);
    totalTimes.reserve(frames);
    const std::int64_t callsBefore = renderer.drawCalls();
    const std::int64_t allocationsBefore = allocationsHere;
    std::vector<std::int64_t> breaksBefore;
    for (const BreakName& kind : BREAK_NAMES)
        breaksBefore.push_back(renderer.batchBreaks(kind.cause));
    CALLGRIND_START_INSTRUMENTATION;
    for (int frame = 0; frame < frames; ++frame) {
        const double wallStart = wallMilliseconds();
        const double cpuStart = threadMilliseconds();
        battle.runFor(FRAME_TIME);
        glFinish();
        cpuTimes.push_back(threadMilliseconds() - cpuStart);
        totalTimes.push_back(wallMilliseconds() - wallStart);
        if (pictures && frame % FRAMES_BETWEEN_PICTURES == 0)
            savePicture(*pictures / fmt::format("{}-{:04}.png", unitCount, frame));
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    const std::int64_t allocations = allocationsHere - allocationsBefore;

    const std::string suffix = unitCount == USUAL_UNIT_COUNT ? "" : fmt::format("_{}", unitCount);
    const auto perFrame = [frames](std::int64_t count) { return static_cast<double>(count) / frames; };
    fmt::print("frame.cpu_ms{} {:.2f} ms\n", suffix, percentile(cpuTimes, 50));
    fmt::print("frame.total_ms{} {:.2f} ms\n", suffix, percentile(totalTimes, 50));
    fmt::print("frame.total_ms_p99{} {:.2f} ms\n", suffix, percentile(totalTimes, 99));
    fmt::print("frame.draw_calls{} {:.0f} calls\n", suffix, perFrame(renderer.drawCalls() - callsBefore));
    fmt::print("frame.allocations{} {:.1f} allocations\n", suffix, perFrame(allocations));
    for (std::size_t i = 0; i < std::size(BREAK_NAMES); ++i)
        fmt::print("frame.breaks_{}{} {:.1f} breaks\n", BREAK_NAMES[i].name, suffix,
                   perFrame(renderer.batchBreaks(BREAK_NAMES[i].cause) - breaksBefore[i]));
}

void run(int argc, char** argv)
{
    std::optional<std::filesystem::path> pictures;
    std::vector<int> unitCounts;
    int frames = MEASURED_FRAMES;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--frames" && i + 1 < argc)
            pictures = argv[++i];
        else if (argument == "--count" && i + 1 < argc && stringToNumber(argv[i + 1]) >= 1)
            frames = trunc32(stringToNumber(argv[++i]));
        else if (const double count = stringToNumber(argument); count >= 1 && count == std::floor(count))
            unitCounts.push_back(trunc32(count));
        else
            throw Error(fmt::format("Usage: {} [--frames FOLDER] [--count FRAMES] [UNITS...]", argv[0]));
    }
    if (unitCounts.empty())
        unitCounts.assign(std::begin(DEFAULT_UNIT_COUNTS), std::end(DEFAULT_UNIT_COUNTS));
    if (pictures)
        std::filesystem::create_directories(*pictures);

    runtime::settings().windowWidth = 575;
    runtime::settings().windowHeight = 1024;
    runtime::Stage::instance().openWindow("Frame benchmark");
    runtime::useVirtualTime(START_TIME);
    test::setUpGameView();
    for (const int count : unitCounts)
        measure(count, frames, pictures);
}

} // namespace

} // namespace mq::bench

int main(int argc, char** argv)
{
    mq::bench::run(argc, argv);
    mq::runtime::exitProcess(0);
}

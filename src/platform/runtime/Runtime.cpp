#include "platform/runtime/Runtime.h"

#include "platform/core/Numbers.h"
#include "platform/core/ScopeExit.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <malloc.h>
#include <map>
#include <optional>
#include <thread>

extern "C" __attribute__((weak)) void __lsan_do_leak_check();

namespace mq::runtime {

namespace {

using RealClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto MAX_IO_WAIT = std::chrono::seconds(5);
constexpr auto IO_POLL_PERIOD = std::chrono::microseconds(200);
/// Milliseconds between two turns of I/O while the frame loop waits for the next frame.
constexpr double IO_SERVING_PERIOD = 1;
/// Milliseconds between two returns of freed memory to the system (see returnFreedMemory()).
constexpr double FREED_MEMORY_PERIOD = 1000;
/// A frame whose own work has taken the thread longer than this leaves the return to a lighter one.
constexpr double FREED_MEMORY_FRAME_LIMIT = 6;

/// From this size up, a block has pages of its own, which go back to the system the moment it is freed.
constexpr int LARGE_BLOCK = 1 << 20;

struct PendingCall {
    Handler<> handler;
    /// A time of getTimer(), or a frame number.
    double due = 0;
    bool countsFrames = false;
    std::optional<double> interval;
    /// Made by setPeerTimeout().
    bool peerActs = false;
};

struct State {
    State()
    {
        // The driver's copies of pictures come and go by the megabyte. Left to itself, the allocator raises this bound
        // to the largest such block freed so far, and from then on blocks below it come from its heap, where a freed
        // one stays resident beside what came after it until a trim, and the peak holds both.
        mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    }

    RealClock::time_point start = RealClock::now();
    std::optional<double> virtualNow;
    std::int64_t virtualWallOffset = 0;

    std::array<GuardedSignal, static_cast<std::size_t>(Phase::Render) + 1> phases;
    double frameRate = 60;
    std::int64_t frameNumber = 0;
    double frameBegan = 0;
    std::optional<int> exitStatus;

    std::map<TimerId, PendingCall> calls;
    TimerId lastId = 0;
    int ioInFlight = 0;

    SignalAny<const Error&> onUncaughtError;
    bool reporting = false;

    double nextMemoryReturn = 0;
};

State& state()
{
    static State instance;
    return instance;
}

double threadProcessorMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double now()
{
    const std::optional<double>& virtualNow = state().virtualNow;
    return virtualNow ? *virtualNow : Milliseconds(RealClock::now() - state().start).count();
}

TimerId schedule(PendingCall call)
{
    state().calls.emplace(++state().lastId, std::move(call));
    return state().lastId;
}

/// What is due is decided before the first call, so a call that schedules another cannot hold up the frame.
void runDueCalls(bool countsFrames, double reached)
{
    auto& calls = state().calls;
    std::vector<std::pair<double, TimerId>> due;
    for (const auto& [id, call] : calls)
        if (call.countsFrames == countsFrames && call.due <= reached)
            due.emplace_back(call.due, id);
    std::sort(due.begin(), due.end());

    for (const auto& [time, id] : due) {
        const auto found = calls.find(id);
        if (found == calls.end())
            continue;
        PendingCall& call = found->second;
        const Handler<> handler = call.handler;
        if (call.interval && handler)
            call.due = time + *call.interval > reached ? time + *call.interval : reached + *call.interval;
        else
            calls.erase(found);
        guarded(handler);
    }
}

bool isIoAwaited()
{
    const auto isPeersAct = [](const auto& entry) { return entry.second.peerActs && entry.second.handler; };
    return state().ioInFlight > 0 && std::ranges::none_of(state().calls, isPeersAct);
}

void waitForIo()
{
    const auto deadline = RealClock::now() + MAX_IO_WAIT;
    while (isIoAwaited() && RealClock::now() < deadline) {
        onPhase(Phase::Io).send();
        if (isIoAwaited())
            std::this_thread::sleep_for(IO_POLL_PERIOD);
    }
}

/// Between frames the thread would only sleep. It serves the I/O phase meanwhile, in short turns, so that an
/// exchange of several round trips (a TLS handshake, a request and its answer) is not paced by the frames.
void serveIoUntil(double time)
{
    while (now() < time) {
        std::this_thread::sleep_for(Milliseconds(std::min(time - now(), IO_SERVING_PERIOD)));
        if (now() < time)
            onPhase(Phase::Io).send();
    }
}

void waitUntil(double time)
{
    if (isVirtualTime()) {
        waitForIo();
        state().virtualNow = std::max(time, now());
    } else {
        serveIoUntil(time);
    }
}

void runFramesUntil(double end)
{
    for (double frameTime = now(); frameTime < end && !isQuitting();) {
        // A late frame moves the beat instead of being made up for with a burst.
        frameTime = std::min(std::max(frameTime + 1000 / frameRate(), now()), end);
        waitUntil(frameTime);
        runFrame();
    }
}

void printError(const Error& error)
{
    std::fprintf(stderr, "Uncaught %s: %s\n", error.name(), error.what());
}

void deliver(const Error& error)
{
    // An error in the listeners themselves must not start the round again.
    if (state().reporting || !onUncaughtError().hasHandlers())
        return printError(error);
    state().reporting = true;
    const ScopeExit done([] { state().reporting = false; });
    guarded([&] { onUncaughtError().send(error); });
}

/// The allocator gives back to the system only what is free at the top of its heap, so the pages of what a load, a
/// closed screen or the driver's compiling has freed in the middle stay with the process: tens of megabytes after
/// the start or a battle's loading. Giving them back costs a walk over the free blocks, so it is done now and then
/// rather than every frame, and not in a frame that is heavy already.
void returnFreedMemory()
{
    if (now() < state().nextMemoryReturn || frameProcessorTime() > FREED_MEMORY_FRAME_LIMIT)
        return;
    state().nextMemoryReturn = now() + FREED_MEMORY_PERIOD;
    malloc_trim(0);
}

} // namespace

std::int64_t getTimer()
{
    return trunc64(now());
}

std::int64_t wallTime()
{
    if (isVirtualTime())
        return state().virtualWallOffset + getTimer();
    return trunc64(Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

void useRealTime()
{
    state().virtualNow.reset();
}

void useVirtualTime(std::int64_t wallTimeNow)
{
    state().virtualNow = static_cast<double>(getTimer());
    state().virtualWallOffset = wallTimeNow - getTimer();
}

bool isVirtualTime()
{
    return state().virtualNow.has_value();
}

void advanceVirtualTime(std::int64_t milliseconds)
{
    std::optional<double>& virtualNow = state().virtualNow;
    if (!virtualNow)
        throw Error("The real clock cannot be advanced");
    *virtualNow += static_cast<double>(milliseconds);
}

void GuardedSignal::send() const
{
    dispatch(nullptr,
             [](const HandlerBase& handler, void* const* arguments) { guarded([&] { handler.invoke(arguments); }); });
}

GuardedSignal& onPhase(Phase phase)
{
    return state().phases[static_cast<std::size_t>(phase)];
}

double frameRate()
{
    return state().frameRate;
}

void setFrameRate(double framesPerSecond)
{
    if (framesPerSecond > 0)
        state().frameRate = framesPerSecond;
}

std::int64_t frameNumber()
{
    return state().frameNumber;
}

double frameProcessorTime()
{
    return threadProcessorMilliseconds() - state().frameBegan;
}

void runFrame()
{
    ++state().frameNumber;
    state().frameBegan = threadProcessorMilliseconds();
    onPhase(Phase::Input).send();
    onPhase(Phase::Io).send();
    runDueCalls(false, static_cast<double>(getTimer()));
    runDueCalls(true, static_cast<double>(frameNumber()));
    onPhase(Phase::Animate).send();
    onPhase(Phase::EnterFrame).send();
    onPhase(Phase::Render).send();
    returnFreedMemory();
}

void runFor(std::int64_t milliseconds)
{
    runFramesUntil(now() + static_cast<double>(milliseconds));
}

int run()
{
    runFramesUntil(Infinity);
    return state().exitStatus.value_or(0);
}

void quit(int status)
{
    state().exitStatus = status;
}

bool isQuitting()
{
    return state().exitStatus.has_value();
}

void exitProcess(int status)
{
    std::fflush(nullptr);
    if (__lsan_do_leak_check)
        __lsan_do_leak_check();
    std::_Exit(status);
}

TimerId setTimeout(double milliseconds, const Handler<>& handler)
{
    return schedule({handler, static_cast<double>(getTimer()) + std::max(0.0, milliseconds), false, {}});
}

TimerId setPeerTimeout(double milliseconds, const Handler<>& handler)
{
    const TimerId id = setTimeout(milliseconds, handler);
    state().calls[id].peerActs = true;
    return id;
}

TimerId setInterval(double milliseconds, const Handler<>& handler)
{
    const TimerId id = setTimeout(milliseconds, handler);
    state().calls[id].interval = std::max(0.0, milliseconds);
    return id;
}

TimerId callAfterFrames(int frames, const Handler<>& handler)
{
    return schedule({handler, static_cast<double>(frameNumber() + std::max(1, frames)), true, {}});
}

bool isPending(TimerId id)
{
    const auto found = state().calls.find(id);
    return found != state().calls.end() && found->second.handler;
}

void cancel(TimerId id)
{
    // Taken out first: releasing the closure may cancel other calls.
    const auto released = state().calls.extract(id);
}

void cancelAllOf(const Handler<>& handler)
{
    std::vector<TimerId> ids;
    for (const auto& [id, call] : state().calls)
        if (call.handler == handler)
            ids.push_back(id);
    std::for_each(ids.begin(), ids.end(), cancel);
}

IoInFlight::IoInFlight()
{
    ++state().ioInFlight;
}

IoInFlight::~IoInFlight()
{
    --state().ioInFlight;
}

SignalAny<const Error&>& onUncaughtError()
{
    return state().onUncaughtError;
}

void reportUncaughtError()
{
    try {
        throw;
    } catch (const Error& error) {
        deliver(error);
    } catch (const std::exception& error) {
        deliver(Error(error.what()));
    } catch (...) {
        deliver(Error("Unknown error"));
    }
}

} // namespace mq::runtime

#pragma once

#include "platform/core/Error.h"
#include "platform/core/Signal.h"

#include <cstdint>

/// The one thread that everything runs on: clocks, frames, timers, and the place where uncaught errors end.
namespace mq::runtime {

/// Milliseconds since the process started.
std::int64_t getTimer();
/// Milliseconds since 1970 by the device's calendar.
std::int64_t wallTime();

/// From now on both clocks move only through advanceVirtualTime() and runFor().
void useVirtualTime(std::int64_t wallTimeNow);
bool isVirtualTime();
/// Back to the real clocks, which then go on from where they are, not from the virtual time.
void useRealTime();
/// Moves the clocks without running anything, as a stall would.
void advanceVirtualTime(std::int64_t milliseconds);

/// A signal whose handlers are each guarded: one that throws does not keep the others from running.
class GuardedSignal : public Signal {
public:
    void send() const;
};

/// The steps of one frame, in order. Due timers run between Io and Animate, frame calls after them.
enum class Phase {
    Input,      ///< window events
    Io,         ///< sockets, HTTP, files, sound
    Animate,    ///< tweens
    EnterFrame, ///< the game's own frame event
    Render,
};

GuardedSignal& onPhase(Phase phase);
inline GuardedSignal& onEnterFrame()
{
    return onPhase(Phase::EnterFrame);
}

double frameRate();
void setFrameRate(double framesPerSecond);
/// The number of frames begun so far.
std::int64_t frameNumber();
/// The processor time, in milliseconds, that this thread has spent on the frame under way: unlike the wall clock it
/// does not grow when a crowded machine lets the thread wait.
double frameProcessorTime();

void runFrame();
/// Runs frames at the frame rate for that long. On virtual time this does not wait, except for I/O in flight; on the
/// real clock the I/O phase runs again every millisecond or so while the loop waits for the next frame.
void runFor(std::int64_t milliseconds);
/// Runs frames at the frame rate until quit(), and returns its status.
int run();
void quit(int status = 0);
bool isQuitting();
/// Flushes the output and ends the process without running static destructors: the singletons refer to each other
/// and to the graphics context, and no order of destruction would suit them all.
[[noreturn]] void exitProcess(int status);

/// Identifies a pending call; ids are never reused, and 0 is none.
using TimerId = std::uint64_t;

/// Calls in the first frame that begins at least that much later. Calls due together keep their order.
TimerId setTimeout(double milliseconds, const Handler<>& handler);
/// A setTimeout for a peer that shares this thread and its clock, such as an in-process server's delayed answer. While
/// it is pending the peer has acted, so I/O in flight does not hold virtual time still: only that time can bring the
/// answer.
TimerId setPeerTimeout(double milliseconds, const Handler<>& handler);
/// Calls again and again, at most once a frame, until cancelled or the owner dies.
TimerId setInterval(double milliseconds, const Handler<>& handler);
/// Calls that many frames later (1 is the next frame), first in, first out.
TimerId callAfterFrames(int frames, const Handler<>& handler);
bool isPending(TimerId id);
/// Harmless for a call that has already been made.
void cancel(TimerId id);
/// Cancels every pending call of that handler.
void cancelAllOf(const Handler<>& handler);

/// Held while real I/O is expected to finish soon. Virtual time stands still meanwhile (for a bounded real time), so
/// that a test's time-outs do not race the operating system.
class IoInFlight {
public:
    IoInFlight();
    IoInFlight(const IoInFlight&) = delete;
    IoInFlight& operator=(const IoInFlight&) = delete;
    ~IoInFlight();
};

/// Receives whatever escapes a guarded call. Without a listener the error goes to standard error.
SignalAny<const Error&>& onUncaughtError();
/// Hands the exception being handled to the listeners; call it from a catch block.
void reportUncaughtError();

/// Runs `action`; what it throws goes to the uncaught-error listeners.
template <class F> void guarded(F&& action)
{
    try {
        action();
    } catch (...) {
        reportUncaughtError();
    }
}

} // namespace mq::runtime

/*
 * Drives timers, frame calls and phases with runFor() and runFrame(), and compares the letters
 * that handlers append to one string, so that a single comparison shows which calls were made and
 * in what order. The clock is virtual until a test turns to the real one: runFor(100) takes it 100
 * ms on, and I/O in flight can hold it still. What handlers throw is collected, and taken back by
 * the test that expects it.
 */
#include "platform/runtime/Runtime.h"

#include "tests/support/UncaughtErrors.h"

#include <gmock/gmock.h>

namespace mq::runtime {
namespace {

// Being an Object itself, the fixture can own the handlers it hands out.
class RuntimeTest : public testing::Test, public Object {
protected:
    Handler<> note(char letter)
    {
        // The letter is captured by value, since the handler runs after note() has returned.
        return {this, [this, letter] { calls += letter; }};
    }

    std::string calls;
};

TEST_F(RuntimeTest, TimeoutsRunInOrderOfTimeThenOfRequest)
{
    // Requested first but due last. The two at 105 share a time, so only the order of their
    // requests separates them.
    setTimeout(110, note('c'));
    setTimeout(105, note('a'));
    setTimeout(105, note('b'));
    runFor(100);
    EXPECT_EQ(calls, "");
    runFor(50);
    EXPECT_EQ(calls, "abc");
}

TEST_F(RuntimeTest, AnIntervalKeepsItsBeatButDoesNotCatchUpAfterAStall)
{
    const TimerId id = setInterval(100, note('x'));
    runFor(1050);
    EXPECT_EQ(calls.size(), 10u);
    // Jumps over 50 beats at once. The 50 ms that follow bring the count from 10 to 11, not to 60.
    advanceVirtualTime(5000);
    runFor(50);
    EXPECT_EQ(calls.size(), 11u);
    cancel(id);
    runFor(500);
    EXPECT_EQ(calls.size(), 11u);
}

TEST_F(RuntimeTest, AFrameCallRequestedByAFrameCallWaitsAFrame)
{
    callAfterFrames(2, note('b'));
    callAfterFrames(1, {this, [this] {
                            calls += 'a';
                            // Requested during the first frame and so due in the second, like b,
                            // which was requested earlier and goes first.
                            callAfterFrames(1, note('c'));
                        }});
    runFrame();
    EXPECT_EQ(calls, "a");
    runFrame();
    EXPECT_EQ(calls, "abc");
}

TEST_F(RuntimeTest, CancelledCallsAndThoseOfADeadOwnerAreNotMade)
{
    auto owner = create<Object>();
    const Handler<> ofOwner(owner, [this] { calls += 'o'; });
    const Handler<> cancelled = note('c');
    // Requested ahead of the others for the same time, this one runs first and withdraws them
    // while they are already pending.
    setTimeout(1, {this, [&] {
                       owner.reset();
                       cancelAllOf(cancelled);
                   }});
    for (const Handler<>& handler : {ofOwner, cancelled}) {
        setTimeout(1, handler);
        setInterval(1, handler);
        callAfterFrames(1, handler);
    }
    onEnterFrame().addHandler(ofOwner);
    runFor(100);
    EXPECT_EQ(calls, "");
}

TEST_F(RuntimeTest, AnErrorReachesTheListenersAndTheFrameGoesOn)
{
    // Timers run before the frame's handlers, which is why this error comes first in the list
    // below.
    setTimeout(0, [] { throw Error("timer"); });
    onEnterFrame().addOnce([] { throw std::out_of_range("frame"); });
    onEnterFrame().addOnce(note('a'));
    runFrame();
    EXPECT_EQ(calls, "a");
    EXPECT_THAT(test::takeUncaughtErrors(), testing::ElementsAre("timer", "frame"));
}

TEST_F(RuntimeTest, VirtualTimeWaitsForIoInFlight)
{
    // A peer's timeout that was cancelled, or whose owner died, brings no answer.
    const auto leaveGonePeerTimeouts = [this] {
        const auto owner = create<Object>();
        cancel(setPeerTimeout(10, note('c')));
        setPeerTimeout(10, {owner, [this] { calls += 'o'; }});
    };
    for (const std::function<void()>& prepare : {std::function<void()>([] {}), {leaveGonePeerTimeouts}}) {
        std::optional<IoInFlight> io(std::in_place);
        int polls = 0;
        // Stays -1 if the twentieth poll never comes, and then differs from start.
        std::int64_t finishedAt = -1;
        onPhase(Phase::Io).addHandler({this, [&] {
                                           if (++polls == 20) {
                                               io.reset();
                                               finishedAt = getTimer();
                                           }
                                       }});
        prepare();
        const std::int64_t start = getTimer();
        runFor(50);
        EXPECT_EQ(finishedAt, start);
        // The handler refers to locals of this pass, so it has to go before they do.
        onPhase(Phase::Io).removeHandlersOf(this);
    }
    EXPECT_EQ(calls, "");
}

TEST_F(RuntimeTest, APeersPendingTimeoutLetsVirtualTimeRunDespiteIoInFlight)
{
    std::optional<IoInFlight> io(std::in_place);
    int polls = 0;
    // Only bounds a failure: held for the I/O, the clock would stand still until this.
    onPhase(Phase::Io).addHandler({this, [&] {
                                       if (++polls == 1000)
                                           io.reset();
                                   }});
    setPeerTimeout(50, {this, [&] {
                            io.reset();
                            calls += 'a';
                        }});
    runFor(40);
    EXPECT_EQ(calls, "");
    runFor(60);
    EXPECT_EQ(calls, "a");
    // One poll a frame: the clock never stood still waiting.
    EXPECT_LT(polls, 20);
}

TEST_F(RuntimeTest, OnTheRealClockIoIsServedWhileTheLoopWaitsForTheNextFrame)
{
    useRealTime();
    int polls = 0;
    onPhase(Phase::Io).addHandler({this, [&polls] { ++polls; }});
    const std::int64_t firstFrame = frameNumber();
    runFor(200);
    const std::int64_t frames = frameNumber() - firstFrame;
    onPhase(Phase::Io).removeHandlersOf(this);
    // Served once a frame, the polls would be as many as the frames; a crowded machine may stretch each turn, but not
    // every wait down to a single one.
    EXPECT_GT(polls, frames);
    // Rules out polls outnumbering frames merely because hardly a frame was run.
    EXPECT_GT(frames, 1);
}

} // namespace
} // namespace mq::runtime

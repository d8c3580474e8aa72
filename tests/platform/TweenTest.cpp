/*
 * Runs tweens and timelines against a small target and checks the values it takes at chosen
 * moments, along with the letters that callbacks append. Tweens started by the free to() and
 * from() advance with runFor(); a timeline is played in the same way or moved by seeking. Tweens
 * and timelines count in seconds, runFor() in milliseconds.
 */
#include "platform/runtime/Runtime.h"
#include "platform/tween/Timeline.h"
#include "tests/support/UncaughtErrors.h"

#include <gmock/gmock.h>

namespace mq::tween {
namespace {

using runtime::runFor;

// A target with the two properties moved here. Expected values rest on its starting at x 0 and
// alpha 1.
class Box : public Object {
public:
    double x() const { return _x; }
    void setX(double x) { _x = x; }
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = alpha; }

private:
    double _x = 0;
    double _alpha = 1;
};

class TweenTest : public testing::Test, public Object {
protected:
    Handler<> note(char letter)
    {
        return {this, [this, letter] { calls += letter; }};
    }

    Ref<Box> box = create<Box>();
    // Linear, so that half the time is half the way. The free to() has another default, which is
    // at 0.75 by then.
    Ref<Timeline> timeline = create<Timeline>(Ease::Linear);
    std::string calls;
};

TEST_F(TweenTest, EasesFollowTheirCurves)
{
    const std::pair<Ease, double> halfway[] = {
        {Ease::Linear, 0.5},    {Ease::QuadIn, 0.25},    {Ease::QuadOut, 0.75},   {Ease::SineOut, 0.7071},
        {Ease::SineInOut, 0.5}, {Ease::BackIn, -0.0877}, {Ease::BackOut, 1.0877},
    };
    for (const auto& [ease, expected] : halfway)
        EXPECT_NEAR(applyEase(ease, 0.5), expected, 1e-4);
    // The last argument is the overshoot: 1 + 2.4 * (-0.5)^3 + 1.4 * (-0.5)^2 = 1 - 0.3 + 0.35 =
    // 1.05.
    EXPECT_NEAR(applyEase(Ease::BackOut, 0.5, 1.4), 1.05, 1e-9);
}

TEST_F(TweenTest, AnUnheldTweenWaitsTakesItsStartValueAndCompletesOnce)
{
    to(box, 1).x(120).delay(0.5).onStart(note('s')).onComplete(note('c'));
    runFor(400);
    box->setX(20);
    EXPECT_EQ(calls, "");
    runFor(600);
    // The start value is read when the delay ends, so the motion goes from 20 to 120. At 1000 ms
    // half its time is gone and the default ease has covered 0.75 of the way: 20 + 75 = 95.
    EXPECT_NEAR(box->x(), 95, 0.2);
    runFor(2000);
    EXPECT_EQ(box->x(), 120);
    EXPECT_EQ(calls, "sc");
}

TEST_F(TweenTest, FromAppliesAtOnceAndCompleteForcesTheEnd)
{
    const Ref<Tween> fade = from(box.get(), 1).alpha(0).x(5, 9).delay(3).onComplete(note('c'));
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_EQ(box->x(), 5);
    fade->complete();
    fade->complete();
    EXPECT_EQ(box->alpha(), 1);
    EXPECT_EQ(box->x(), 9);
    // Longer than the delay and the duration together, so a tween still running after complete()
    // would add a second c.
    runFor(5000);
    EXPECT_EQ(calls, "c");
}

TEST_F(TweenTest, KilledAndOverwrittenTweensStopSilently)
{
    Ref<Tween> first = to(box, 1).x(100).ease(Ease::Linear).onComplete(note('a'));
    runFor(500);
    kill(first);
    to(box, 1).x(0).onComplete(note('b'));
    killTweensOf(box);
    to(box, 1).x(0).onComplete(note('c'));
    // Ends the x tween too, although this one moves alpha, so x stays at the 50 that the first
    // tween had reached.
    to(box, 1).alpha(0).overwrite().onComplete(note('d'));
    runFor(2000);
    EXPECT_NEAR(box->x(), 50, 0.2);
    EXPECT_EQ(calls, "d");
}

TEST_F(TweenTest, ANewerTweenTakesOverOnlyTheSharedProperty)
{
    to(box, 2).x(100).alpha(0).onComplete(note('a'));
    runFor(100);
    to(box, 0.1).x(-7);
    runFor(3000);
    EXPECT_EQ(box->x(), -7);
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_EQ(calls, "a");
}

TEST_F(TweenTest, AnEndlessYoyoSwingsUntilItsTargetDies)
{
    const Weak<Tween> pulse = to(box, 0.5).alpha(0.5).ease(Ease::Linear).yoyo().repeat(REPEAT_FOREVER).tween();
    to(box, 20).x(1).onComplete(note('c'));
    runFor(10600);
    // 21 legs take 10.5 s. The 22nd leads back from 0.5 to 1 and is 0.1 s, a fifth, along: 0.5 +
    // 0.1 = 0.6.
    EXPECT_NEAR(box->alpha(), 0.6, 0.01);
    // The 20-second tween still completes after this. By 20.6 s the endless one is gone; the test
    // holds it weakly so as not to keep it alive.
    box.reset();
    runFor(10000);
    EXPECT_FALSE(pulse);
    EXPECT_EQ(calls, "c");
}

TEST_F(TweenTest, ChainedMotionsAreRightWhateverTheOrderOfSeeks)
{
    // Added in reverse: alpha rises from 1 to 1.5 between 90200 and 90600, then falls to 1 by
    // 91000. The first seek lands halfway down the fall, at 1.25, before the rise has ever been
    // shown.
    timeline->to(box, 400, 90600).alpha(1);
    timeline->to(box, 400, 90200).alpha(1.5);
    const std::pair<double, double> seeks[] = {{90800, 1.25}, {90300, 1.125}, {1e6, 1}, {90600, 1.5}, {-5, 1}};
    for (const auto& [time, expected] : seeks) {
        timeline->seek(time);
        EXPECT_DOUBLE_EQ(box->alpha(), expected) << time;
    }
}

TEST_F(TweenTest, ReverseMirrorsTheForwardRunAndRestoresEverything)
{
    timeline->to(box, 0.1, 0).x(10);
    timeline->to(box, 0.2, 0.1).x(-90);
    timeline->appendWait(0.2);
    timeline->onComplete = note('c');
    timeline->onReverseComplete = note('r');
    timeline->reverseFromEnd();
    EXPECT_EQ(box->x(), -90);
    runFor(300);
    // 300 ms back from the end at 0.5 s is 0.2 s: the wait is used up and the second motion, from
    // 10 to -90, is half undone.
    EXPECT_NEAR(box->x(), -40, 0.6);
    runFor(1000);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(calls, "r");
}

TEST_F(TweenTest, ATimelineCanBeSoughtFromItsCompletionAndReplayed)
{
    timeline->from(box, 0.2, 0.3).alpha(0);
    timeline->onComplete = {this, [this] {
                                calls += 'c';
                                // Seeking to the end from here must not report completion again:
                                // two runs leave two letters.
                                timeline->seek(0);
                                timeline->seekToEnd();
                            }};
    timeline->play();
    runFor(1000);
    EXPECT_EQ(box->alpha(), 1);
    timeline->restart();
    EXPECT_EQ(box->alpha(), 0);
    runFor(1000);
    EXPECT_EQ(calls, "cc");
}

TEST_F(TweenTest, CallsAreMadeOnceWhenPassedAndInEveryRepetition)
{
    timeline->call(note('a'), 0);
    timeline->call(note('b'), 0.9);
    timeline->seekWithCallbacks(0.5);
    timeline->seekWithCallbacks(2);
    timeline->seekWithCallbacks(3);
    EXPECT_EQ(calls, "ab");
    timeline->setRepeat(REPEAT_FOREVER);
    timeline->restart();
    runFor(2000);
    // The last call makes the timeline 0.9 s long. The restart adds a at 0, b and a at 0.9, b and
    // a at 1.8: ababa after the earlier ab.
    EXPECT_EQ(calls, "abababa");
}

TEST_F(TweenTest, ACallMayThrowOrClearAndDropItsTimeline)
{
    timeline->call([] { throw Error("broken"); }, 0.1);
    // Empties the fixture's reference while the timeline is still inside seekWithCallbacks(),
    // which has to survive that and make no further call.
    timeline->call({this, [this] { std::exchange(timeline, nullptr)->clear(); }}, 0.2);
    timeline->call(note('x'), 0.3);
    timeline->onComplete = note('c');
    timeline->seekWithCallbacks(1);
    EXPECT_FALSE(timeline);
    EXPECT_EQ(calls, "");
    EXPECT_THAT(test::takeUncaughtErrors(), testing::ElementsAre("broken"));
}

TEST_F(TweenTest, ACurvePassesThroughItsThreePoints)
{
    const auto point = create<Point>();
    timeline->to(point, 100, 1000).through({10, 0}, {60, -40}, {110, 0});
    // The middle point is reached at half time. A quarter of the way, a parabola with its control
    // point at (60, -80) is at y = 2 * 0.75 * 0.25 * -80 = -30.
    const std::pair<double, Point> seeks[] = {{0, {10, 0}}, {1050, {60, -40}}, {1025, {35, -30}}, {2000, {110, 0}}};
    for (const auto& [time, expected] : seeks) {
        timeline->seek(time);
        EXPECT_NEAR((*point - expected).length(), 0, 1e-9) << time;
    }
}

TEST_F(TweenTest, DelayedCallsCanBeKilledByHandleOrByHandler)
{
    const Handler<> unwanted = note('x');
    const DelayedCall kept = delayedCall(0.5, note('b'));
    delayedCall(0.1, note('y')).kill();
    delayedCall(0.1, unwanted);
    delayedCallInFrames(1, unwanted);
    delayedCallInFrames(1, note('a'));
    // Reaches both the timed call and the frame call, as they were given the same handler.
    killDelayedCallsTo(unwanted);
    runFor(490);
    EXPECT_TRUE(kept.isPending());
    runFor(20);
    EXPECT_EQ(calls, "ab");
}

} // namespace
} // namespace mq::tween

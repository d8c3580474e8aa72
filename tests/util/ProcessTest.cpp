/*
 * Checks a call manager that spreads work over frames by a time budget, the serial, parallel and
 * conditional chains built on it, and delayed calls. Steps append letters to one trace, so the
 * order of execution can be compared as a string. Time is virtual and moves only when a test or a
 * step advances it, which makes budgets and delays exact. Steps that wait hand their completion
 * handler to the test, which decides when they end.
 */
#include "platform/runtime/Runtime.h"
#include "tests/support/Thrown.h"
#include "tests/support/UncaughtErrors.h"
#include "util/calls/CallUtil.h"
#include "util/process/ConditionalProcess.h"
#include "util/process/ParallelProcess.h"
#include "util/process/SerialProcess.h"

#include <gmock/gmock.h>

namespace mq {
namespace {

using test::thrownBy;
using testing::ElementsAre;

/// Every call leaves its letter in `trace`.
class Scheduling : public testing::Test, public Object {
protected:
    Scheduling() { calls->setMaxTimePerFrame(100); }

    // The milliseconds are charged to the virtual clock while the call runs, so a step can use up
    // a known part of the budget.
    Handler<> mark(char letter, int milliseconds = 0)
    {
        return {this, [=, this] {
                    trace += letter;
                    runtime::advanceVirtualTime(milliseconds);
                }};
    }

    /// A step that runs until the test calls `done[letter]`.
    AsyncFunc waitFor(char letter)
    {
        return {this, [=, this](const Handler<>& onDone) {
                    trace += letter;
                    // Stored by letter: a second wait with the same letter would replace the first
                    // handler.
                    done[letter] = onDone;
                }};
    }

    void spendBudget()
    {
        calls->setMaxTimePerFrame(0);
        // Even with a budget of 0 one call gets through in a frame. The empty task takes that
        // turn, so whatever is added next has to wait.
        calls->addTask({});
    }

    std::string traceOfNextFrame()
    {
        trace.clear();
        runtime::runFrame();
        return trace;
    }

    // Chains are not handed this manager, yet spending its budget holds them back, so the tests
    // rely on chains scheduling through it.
    Ref<AsyncCallManager> calls = create<AsyncCallManager>();
    std::string trace;
    std::map<char, Handler<>> done;
};

TEST_F(Scheduling, CallsWaitTheirTurnOnceTheBudgetIsSpent)
{
    calls->addTask({this, [this] {
                        runtime::advanceVirtualTime(100);
                        // A result of 0 stands for a call that ran at once and left nothing to
                        // remove; "b" after it is queued.
                        EXPECT_EQ(calls->addTask(mark('a')), 0u);
                        calls->addTask(mark('b', 60));
                    }});
    const CallTask withdrawn = calls->addTask(mark('x'));
    calls->addTask(mark('c', 60));
    calls->addTask(mark('d'));
    // The flag makes the call run at once, past the spent budget and ahead of those queued before
    // it.
    calls->addTask(mark('S'), true);
    calls->removeTask(withdrawn);
    EXPECT_EQ(trace, "aS");
    // "b" brings the frame to 60 of 100 ms, so "c" may still start; it ends at 120, and "d" waits
    // for the next frame.
    EXPECT_EQ(traceOfNextFrame(), "bc");
    EXPECT_EQ(traceOfNextFrame(), "d");
}

TEST_F(Scheduling, AThrowingCallLeavesTheRestInOrder)
{
    spendBudget();
    calls->addTask([] { throw Error("broken"); });
    calls->addTask(mark('a'));
    calls->setMaxTimePerFrame(100);
    // The exception ends this frame's run, but "a" stays in the queue.
    EXPECT_EQ(traceOfNextFrame(), "");
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre("broken"));
    calls->addTask(mark('b'));
    // "b" does not run when added, although there is budget, because "a" is still ahead of it.
    EXPECT_EQ(traceOfNextFrame(), "ab");
}

TEST_F(Scheduling, AChainThatEndsAtOnceSaysSo)
{
    for (const bool dontCall : {false, true}) {
        const auto chain = create<SerialProcess>();
        chain->addFunc(mark('a'));
        chain->addAsyncFunc([](const Handler<>& onDone) { onDone(); });
        chain->addProcess(create<ParallelProcess>());
        chain->addDelayedProcess([] { return nullptr; });
        EXPECT_EQ(chain->getProgress(), 0);
        // Nothing here has to wait: the async step reports from inside its own call, the parallel
        // process is empty, and the delayed one yields null. The result is therefore true, and
        // with `dontCall` the caller relies on it, as the end handler stays silent.
        EXPECT_TRUE(chain->execute(mark('!'), dontCall));
        EXPECT_EQ(chain->getProgress(), 1);
    }
    EXPECT_EQ(trace, "a!a");
}

TEST_F(Scheduling, AnUnownedChainRunsOverFramesAndThenDies)
{
    spendBudget();
    auto chain = create<SerialProcess>();
    chain->addFunc(mark('a'));
    chain->addFunc(mark('b'));
    EXPECT_FALSE(chain->execute(mark('!')));
    // The exchange moves the last reference of the test into a temporary, so from here on only the
    // pending work keeps the chain alive.
    const Weak observer(std::exchange(chain, nullptr));

    EXPECT_EQ(traceOfNextFrame(), "a");
    for (int frame = 0; frame < 4; ++frame)
        runtime::runFrame();
    EXPECT_EQ(trace, "ab!");
    EXPECT_FALSE(observer);
}

TEST_F(Scheduling, SyncModeIgnoresTheBudget)
{
    spendBudget();
    const auto chain = create<ParallelProcess>();
    chain->addFunc(mark('a'));
    EXPECT_TRUE(chain->execute(mark('!'), false, true, true));
    EXPECT_EQ(trace, "a!");
}

TEST_F(Scheduling, ASecondReportDoesNotSkipAStep)
{
    const auto chain = create<SerialProcess>();
    chain->addAsyncFunc(waitFor('a'));
    chain->addAsyncFunc(waitFor('b'));
    chain->execute(mark('!'));
    done['a']();
    // The second report comes from a step that has already ended; if it counted, it would finish
    // "b" and the trace would end in "!".
    done['a']();
    EXPECT_EQ(trace, "ab");
    chain->onAsyncFuncDone();
    EXPECT_EQ(trace, "ab!");
}

TEST_F(Scheduling, ParallelStepsEndInAnyOrder)
{
    const auto chain = create<ParallelProcess>();
    chain->addAsyncFunc(waitFor('a'), [] { return 0.5; });
    chain->addDelayedProcess({this, [this] { return create<AsyncFuncProcess>(waitFor('b')); }});
    chain->execute(mark('!'));
    // The mean of both steps: (0.5 + 0) / 2 is 0.25, and once "b" has ended (0.5 + 1) / 2 is 0.75.
    EXPECT_EQ(chain->getProgress(), 0.25);
    done['b']();
    EXPECT_EQ(chain->getProgress(), 0.75);
    EXPECT_EQ(trace, "ab");
    done['a']();
    EXPECT_EQ(trace, "ab!");
}

TEST_F(Scheduling, StepsWaitForWhatTheyDependOn)
{
    const auto chain = create<ConditionalProcess>();
    chain->addFunc(mark('c'), "C");
    chain->addFunc(mark('b'), "B");
    chain->addAsyncFunc(waitFor('a'), "A");
    chain->addFunc(mark('d'));
    chain->addDependencies("C", {"A", "B", ""});
    // "B" would wait for itself for ever if the next line did not take that dependency away again.
    chain->addDependencies("B", {"A", "B"});
    chain->removeDependencies("B", {"B"});
    chain->execute(mark('!'));

    EXPECT_EQ(trace, "ad");
    EXPECT_THAT(chain->unfinishedItemNames(), ElementsAre("C", "B", "A"));
    // The fractions fit a weight of 100 for the async step and 1 for each of the three plain ones:
    // "d" alone gives 1/103, and "A" on top of it 101/103.
    EXPECT_DOUBLE_EQ(chain->progress(), 1.0 / 103);
    EXPECT_DOUBLE_EQ(chain->getProgressAfterCurrentItemLoaded(), 101.0 / 103);
    done['a']();
    EXPECT_EQ(trace, "adbc!");
    EXPECT_EQ(chain->getUnfinishedItemsCount(), 0);
}

TEST_F(Scheduling, WithNoBudgetEachFrameRunsOneCall)
{
    calls->setMaxTimePerFrame(0);
    runtime::runFrame();
    for (const char letter : std::string("abc"))
        calls->addTask(mark(letter));
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(traceOfNextFrame(), "b");
    EXPECT_EQ(traceOfNextFrame(), "c");
}

TEST_F(Scheduling, AStepThatNeverEndsHoldsBackOnlyWhatFollowsIt)
{
    const auto serial = create<SerialProcess>();
    serial->addFunc(mark('a'));
    serial->addAsyncFunc(waitFor('b'));
    serial->addFunc(mark('c'));
    EXPECT_FALSE(serial->execute(mark('!')));

    const auto conditional = create<ConditionalProcess>();
    conditional->addFunc(mark('s'), "S");
    conditional->addFunc(mark('x'), "X");
    conditional->addFunc(mark('y'), "Y");
    conditional->addFunc(mark('d'), "D");
    // A step that waits for itself and a pair that wait for each other are accepted without an
    // error; they just never start, while "D" runs.
    conditional->addDependencies("S", {"S"});
    conditional->addDependencies("X", {"Y"});
    conditional->addDependencies("Y", {"X"});
    EXPECT_FALSE(conditional->execute(mark('?')));
    for (int frame = 0; frame < 3; ++frame)
        runtime::runFrame();

    EXPECT_EQ(trace, "abd");
    EXPECT_DOUBLE_EQ(serial->getProgress(), 1.0 / 3);
    EXPECT_THAT(conditional->unfinishedItemNames(), ElementsAre("S", "X", "Y"));
}

TEST_F(Scheduling, WrongStepNamesAreRefused)
{
    const auto chain = create<ConditionalProcess>();
    chain->addFunc(mark('a'), "A");
    EXPECT_EQ(thrownBy([&] { chain->addFunc({}, "A"); }), "name 'A' is already used!");
    EXPECT_EQ(thrownBy([&] { chain->addDependencies("B", {}); }), "item not found by name: B");
    // An unknown dependency is accepted here and reported only by execute, so it may be named
    // before its step is added.
    chain->addDependencies("A", {"C"});
    EXPECT_EQ(thrownBy([&] { chain->execute(); }), "item not found by name: C");
}

TEST_F(Scheduling, KillStopsWhatIsUnderWay)
{
    const auto chain = create<SerialProcess>();
    chain->addAsyncFunc(waitFor('a'), {}, mark('K'));
    chain->addAsyncFunc(waitFor('b'), {}, mark('L'));
    chain->execute(mark('!'));
    chain->kill();
    done['a']();
    // Only the step under way gets its kill handler called: "b" had not started, so there is no
    // "L", and the late report of "a" moves nothing on.
    EXPECT_EQ(trace, "aK");

    spendBudget();
    const auto ended = create<SerialProcess>();
    // Even an empty chain has to queue its ending when the budget is spent, and kill must withdraw
    // that too.
    EXPECT_FALSE(ended->execute(mark('!')));
    ended->kill();
    EXPECT_EQ(traceOfNextFrame(), "");
}

TEST_F(Scheduling, AStepMayKillAndDropItsOwnChain)
{
    auto chain = create<ConditionalProcess>();
    chain->addAsyncFunc(waitFor('a'), "A");
    // The chain loses its last outside reference in the middle of its own step. It must survive
    // until the call returns, and must not start "C", which the same end of "A" has released.
    chain->addFunc({this, [&] { std::exchange(chain, nullptr)->kill(); }}, "B");
    chain->addFunc(mark('c'), "C");
    chain->addDependencies("B", {"A"});
    chain->addDependencies("C", {"A"});
    chain->execute(mark('!'));
    done['a']();
    EXPECT_EQ(trace, "a");
}

TEST_F(Scheduling, DelayedCallsComeOnTimeUnlessKilled)
{
    // One handler for a timed and a frame call, so that a single killAllOf has to find both.
    const Handler<> killed = mark('x');
    delayedCalls().create(0.5, mark('b'));
    delayedCalls().create(0.1, killed);
    delayedCalls().createFrameSkip(killed);
    delayedCalls().killAllOf(killed);
    delayedCalls().kill(delayedCalls().create(0.1, mark('y')));
    CallUtil::applyOnNextFrame(Handler<char>(this, [this](char letter) { trace += letter; }), 'a');
    CallUtil::applyOnNextFrame({this, [this] { trace += 'A'; }});

    EXPECT_EQ(traceOfNextFrame(), "aA");
    // The frame and these 450 ms stay below the half second; the next 100 ms pass it.
    runtime::runFor(450);
    EXPECT_EQ(trace, "aA");
    runtime::runFor(100);
    EXPECT_EQ(trace, "aAb");
}

} // namespace
} // namespace mq

#include "util/ShowingScope.h"

#include "platform/gpu/Sprite.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tween.h"

#include <gmock/gmock.h>

#include <optional>

namespace mq {
namespace {

/// A panel that is shown again and again: each handler writes its letter to `trace`.
class Showings : public testing::Test, public Object {
public:
    void tally(int value) { trace += std::to_string(value); }

protected:
    Handler<> mark(char letter)
    {
        return {this, [this, letter] { trace += letter; }};
    }

    std::string traceOf(const auto& action)
    {
        trace.clear();
        action();
        return trace;
    }

    ShowingScope showing;
    Signal ping;
    Signal1<int> count;
    SignalMax<int> counted;
    std::string trace;
};

TEST_F(Showings, WhatAShowingSubscribedEndsWithItAndComesBackWithTheNext)
{
    showing.on(ping, mark('p'));
    showing.on(count, {this, &Showings::tally});
    showing.on(counted, {this, &Showings::tally});
    const auto sendAll = [&] {
        ping.send();
        count.send(1);
        counted.send(2);
    };
    EXPECT_TRUE(showing.isOpen());
    EXPECT_EQ(traceOf(sendAll), "p12");

    showing.close();
    EXPECT_FALSE(showing.isOpen());
    EXPECT_FALSE(ping.hasHandlers());
    EXPECT_FALSE(count.hasHandlers());
    EXPECT_EQ(traceOf(sendAll), "");

    showing.on(count, {this, &Showings::tally});
    EXPECT_EQ(traceOf([&] { count.send(3); }), "3");
}

TEST_F(Showings, AHandlerIsSubscribedOnceToEachSignalAShowing)
{
    showing.on(count, {this, &Showings::tally});
    showing.on(count, {this, &Showings::tally});
    EXPECT_EQ(traceOf([&] { count.send(4); }), "4");

    // A signal made where an earlier one died is another signal.
    std::optional<Signal1<int>> replaced;
    replaced.emplace();
    showing.on(*replaced, {this, &Showings::tally});
    replaced.emplace();
    showing.on(*replaced, {this, &Showings::tally});
    EXPECT_EQ(traceOf([&] { replaced->send(7); }), "7");
}

TEST_F(Showings, AOneShotHandlerHearsOneSendAndMayBeSubscribedAgain)
{
    showing.once(ping, mark('a'));
    EXPECT_EQ(traceOf([&] { ping.send(); }), "a");
    EXPECT_EQ(traceOf([&] { ping.send(); }), "");
    showing.once(ping, mark('a'));
    EXPECT_EQ(traceOf([&] { ping.send(); }), "a");

    showing.once(ping, mark('b'));
    showing.close();
    EXPECT_EQ(traceOf([&] { ping.send(); }), "");
}

TEST_F(Showings, ACallbackOnItsWayWhenTheShowingEndsNeverArrives)
{
    // The first handler ends the showing in the middle of a send: the second, already due, stays silent.
    ping.addHandler({this, [this] { showing.close(); }});
    showing.on(ping, mark('x'));
    EXPECT_EQ(traceOf([&] { ping.send(); }), "");

    // An answer handed out during one showing and delivered after it, once the next showing has begun.
    ping.removeAllHandlers();
    const Handler<int> answer = showing.guard(this, &Showings::tally);
    showing.close();
    showing.on(ping, mark('n'));
    EXPECT_EQ(traceOf([&] {
                  answer(5);
                  ping.send();
              }),
              "n");
}

TEST_F(Showings, AShowingEndedInItsOwnHandlerHearsNothingMoreInThatCall)
{
    // A tap that hides the screen, and then, still inside the tap, a send or an answer that the screen awaited.
    const Handler<int> answer = showing.guard(this, &Showings::tally);
    showing.on(ping, {this, [this, answer] {
                          showing.close();
                          count.send(1);
                          counted.send(3);
                          answer(2);
                      }});
    showing.on(count, {this, &Showings::tally});
    showing.once(counted, {this, &Showings::tally});
    EXPECT_EQ(traceOf([&] { ping.send(); }), "");
}

TEST_F(Showings, AnInnerWaitEndsByItselfOrWithItsShowing)
{
    ShowingScope wait(showing);
    wait.on(ping, mark('w'));
    showing.on(ping, mark('s'));
    EXPECT_EQ(traceOf([&] { ping.send(); }), "ws");
    wait.close();
    EXPECT_EQ(traceOf([&] { ping.send(); }), "s");

    wait.on(ping, mark('w'));
    showing.close();
    EXPECT_FALSE(wait.isOpen());
    EXPECT_EQ(traceOf([&] { ping.send(); }), "");

    // An inner wait that has already ended is not closed again by the showing's end.
    wait.on(ping, mark('w'));
    wait.close();
    wait.atClose(mark('e'));
    wait.close();
    EXPECT_EQ(traceOf([&] { showing.close(); }), "");
}

TEST_F(Showings, EndingsRunLastFirstAndOnce)
{
    showing.atClose(mark('1'));
    showing.atClose(mark('2'));
    EXPECT_EQ(traceOf([&] { showing.close(); }), "21");
    EXPECT_EQ(traceOf([&] { showing.close(); }), "");
}

TEST_F(Showings, AnAnimationStopsWhereItIsWhenTheShowingEnds)
{
    const Ref<gpu::Sprite> panel = create<gpu::Sprite>();
    showing.play(tween::to(panel, 1).x(100).tween());
    runtime::runFor(500);
    const double halfway = panel->x();
    EXPECT_GT(halfway, 0);
    showing.close();
    runtime::runFor(1000);
    EXPECT_EQ(panel->x(), halfway);
}

TEST_F(Showings, ADelayedCallIsCancelledByTheEndOfItsShowingOrByItsHandle)
{
    int ticks = 0;
    Handler<> tick;
    tick = {this, [&] {
                ++ticks;
                showing.delayedCall(1, tick);
            }};
    showing.delayedCall(1, tick);
    runtime::runFor(3500);
    EXPECT_EQ(ticks, 3);
    showing.close();
    runtime::runFor(3000);
    EXPECT_EQ(ticks, 3);

    // What a cancelled call holds is let go at once, not when it would have been due.
    Ref<Object> held = create<Object>();
    const Weak<Object> watched = held;
    showing.delayedCall(60, {this, [held] {}});
    held = nullptr;
    showing.close();
    EXPECT_FALSE(watched.lock());

    tween::DelayedCall once = showing.delayedCall(1, mark('o'));
    EXPECT_TRUE(once.isPending());
    once.kill();
    runtime::runFor(2000);
    EXPECT_EQ(trace, "");
}

TEST_F(Showings, ListenersLeaveTheirObjectsAndForgetTheDeadOnes)
{
    const Ref<gpu::Sprite> kept = create<gpu::Sprite>();
    Ref<gpu::Sprite> dropped = create<gpu::Sprite>();
    const gpu::EventType<gpu::Event>::Listener heard{this, [this] { trace += 'h'; }};
    showing.listen(kept, gpu::ADDED_TO_STAGE, heard);
    showing.listen(dropped, gpu::ADDED_TO_STAGE, heard);
    EXPECT_TRUE(kept->hasEventListener(gpu::ADDED_TO_STAGE));

    dropped = nullptr;
    showing.close();
    EXPECT_FALSE(kept->hasEventListener(gpu::ADDED_TO_STAGE));
}

/// A screen or dialog around the panels: a holder whose showing the panels shown in it join.
class Holder final : public gpu::Sprite, public ShowingHolder {
public:
    ShowingScope& showing() override { return _showing; }

private:
    ShowingScope _showing;
};

/// A panel that subscribes in its load and counts its clears.
class Panel final : public ShowingPanel<gpu::Sprite> {
public:
    int cleared = 0;

    void load(Signal& signal, const Handler<>& heard) { showing().on(signal, heard); }

private:
    void clearPanel() override { ++cleared; }
};

TEST_F(Showings, APanelStopsAtItsOwnClearAndWithTheShowingAroundIt)
{
    const Ref<Holder> holder = create<Holder>();
    const Ref<gpu::Sprite> between = holder->addChild(create<gpu::Sprite>());
    const Ref<Panel> panel = between->addChild(create<Panel>());
    const auto sendPing = [&] { ping.send(); };

    panel->load(ping, mark('p'));
    EXPECT_TRUE(holder->showing().isOpen());
    EXPECT_EQ(traceOf(sendPing), "p");
    panel->clear();
    EXPECT_EQ(panel->cleared, 1);
    EXPECT_EQ(traceOf(sendPing), "");
    EXPECT_TRUE(holder->showing().isOpen());

    // Loaded again in the same showing, it hears again, until the showing around it ends without clearing it.
    panel->load(ping, mark('q'));
    EXPECT_EQ(traceOf(sendPing), "q");
    holder->showing().close();
    EXPECT_FALSE(panel->showing().isOpen());
    EXPECT_EQ(traceOf(sendPing), "");
    EXPECT_EQ(panel->cleared, 1);
}

TEST_F(Showings, APanelJoinsTheNearestHolderWhenItOpensAndNoneOutsideOne)
{
    const Ref<Holder> outer = create<Holder>();
    const Ref<Panel> inner = outer->addChild(create<Panel>());
    const Ref<Panel> innermost = inner->addChild(create<Panel>());
    innermost->load(ping, mark('i'));
    inner->clear();
    EXPECT_EQ(traceOf([&] { ping.send(); }), "");

    // Not yet shown in a holder when it opened: only its own clear ends it.
    const Ref<Panel> loose = create<Panel>();
    loose->load(ping, mark('l'));
    outer->addChild(loose);
    outer->showing().close();
    EXPECT_EQ(traceOf([&] { ping.send(); }), "l");
    loose->clear();
    EXPECT_FALSE(ping.hasHandlers());
}

} // namespace
} // namespace mq

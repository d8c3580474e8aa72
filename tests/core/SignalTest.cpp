/*
 * Checks what a signal does when its handlers change it during a send: remove, add, clear,
 * destroy, send again or throw. Handlers append letters to a shared string, so one comparison
 * shows who was called and in what order. The common rules run against both signal classes; the
 * tests after them cover where the two differ, in repeated registration and in the place of
 * one-shot handlers.
 */
#include "platform/core/Signal.h"

#include "platform/core/Error.h"

#include <gmock/gmock.h>

namespace mq {
namespace {

/// Handlers a to d write their letter to `calls`; b then does whatever the test asks.
template <class S> class SignalFixture : public testing::Test, public Object {
protected:
    // Each call makes a new closure with an identity of its own, so two handlers of the same
    // letter are still different handlers.
    Handler<> letter(char name)
    {
        return {this, [this, name] { calls += name; }};
    }

    void addAbc()
    {
        for (const Handler<>& handler : {a, b, c})
            signal->addHandler(handler);
    }

    std::string send()
    {
        signal->send();
        // Returns the letters and empties the record, so that the next send starts afresh.
        return std::exchange(calls, {});
    }

    Ref<S> signal = create<S>();
    std::string calls;
    Handler<> duringB;
    Handler<> a = letter('a'), c = letter('c'), d = letter('d');
    // The action is taken out of `duringB` before it runs, so it happens once: a nested or later
    // send finds an empty handler there, and calling that does nothing.
    Handler<> b{this, [this] {
                    calls += 'b';
                    std::exchange(duringB, {})();
                }};
};

template <class S> using AnySignal = SignalFixture<S>;
using SignalKinds = testing::Types<Signal, SignalMax<>>;
TYPED_TEST_SUITE(AnySignal, SignalKinds);

TYPED_TEST(AnySignal, RemovalDuringASendSkipsOnlyWhatWasRemoved)
{
    // Removing `a` comes too late for the current send, as it has been called already. `c` is
    // still to come and is skipped at once.
    const struct {
        Handler<> removed;
        const char* first;
        const char* second;
    } cases[] = {{this->a, "abc", "bc"}, {this->b, "abc", "ac"}, {this->c, "ab", "ab"}};
    for (const auto& row : cases) {
        this->signal->removeAllHandlers();
        this->addAbc();
        this->duringB = {this, [&] { this->signal->removeHandler(row.removed); }};
        EXPECT_EQ(this->send(), row.first);
        EXPECT_EQ(this->send(), row.second);
    }
}

TYPED_TEST(AnySignal, AHandlerAddedDuringASendWaitsForTheNext)
{
    this->addAbc();
    // `b` loses its old place and gets a new one at the end. The send under way does not reach it
    // there, hence "abc" first and "acb" next.
    this->duringB = {this, [&] {
                         this->signal->removeHandler(this->b);
                         this->signal->addHandler(this->b);
                     }};
    EXPECT_EQ(this->send(), "abc");
    EXPECT_EQ(this->send(), "acb");
}

TYPED_TEST(AnySignal, ClearingOrDestroyingItEndsTheSend)
{
    this->addAbc();
    this->duringB = {this, [&] { this->signal->removeAllHandlers(); }};
    EXPECT_EQ(this->send(), "ab");
    EXPECT_FALSE(this->signal->hasHandlers());

    this->addAbc();
    // Drops the last reference to the signal while its `send` is still running, so `send` must not
    // touch the signal's handlers after `b` returns.
    this->duringB = {this, [&] { this->signal.reset(); }};
    EXPECT_EQ(this->send(), "ab");
}

TYPED_TEST(AnySignal, ANestedSendCallsAOneShotHandlerOnce)
{
    this->addAbc();
    this->signal->addOnce(this->d);
    this->duringB = {this, [&] { this->signal->send(); }};
    // The outer send calls a and b, the nested one a, b, c and d, and the outer one goes on with
    // c. By then `d` has been used up.
    EXPECT_EQ(this->send(), "ababcdc");
    EXPECT_EQ(this->send(), "abc");
}

TYPED_TEST(AnySignal, StaysUsableAfterAHandlerThrew)
{
    this->addAbc();
    this->duringB = [] { throw Error("broken"); };
    EXPECT_THROW(this->signal->send(), Error);
    this->signal->addHandler(this->d);
    // The first "ab" is left from the send that threw, as that one was made without emptying the
    // record.
    EXPECT_EQ(this->send(), "ab"
                            "abcd");
}

TYPED_TEST(AnySignal, ForgetsTheHandlersOfADeadOwner)
{
    auto owner = create<Object>();
    this->signal->addHandler({owner, [&] { this->calls += 'x'; }});
    owner.reset();
    EXPECT_FALSE(this->signal->hasHandlers());
    EXPECT_EQ(this->send(), "");
}

using PlainSignal = SignalFixture<Signal>;

TEST_F(PlainSignal, CountsEveryRegistrationAndCallsOneShotsLast)
{
    signal->addOnce(c);
    signal->addHandler(a);
    signal->addHandler(a);
    signal->addHandlerIfNotExists(a);
    // The one-shot registration of `c` does not count as existing, so `c` is added as a standing
    // handler as well. For `a` the call above changes nothing.
    signal->addHandlerIfNotExists(c);
    signal->addHandler(b);
    duringB = {this, [&] { signal->addOnce(d); }};
    // Standing handlers come first: a, a, c, b. Then the one-shots c and d; `d`, added while `b`
    // ran, is still in time for this send.
    EXPECT_EQ(send(), "aacb"
                      "cd");

    // Takes away one of the two registrations of `a`.
    signal->removeHandler(a);
    EXPECT_EQ(send(), "acb");
}

TEST_F(PlainSignal, ManyRemovalsKeepTheOrderOfTheRest)
{
    std::vector<Handler<>> others;
    for (int i = 0; i < 9; ++i)
        others.push_back(letter('x'));
    signal->addHandler(a);
    for (const Handler<>& other : others)
        signal->addHandler(other);
    signal->addHandler(b);
    signal->addOnce(c);
    // Nine of twelve registrations go, which has to leave a, b and the one-shot in order even if
    // the list is compacted on the way.
    for (const Handler<>& other : others)
        signal->removeHandler(other);
    EXPECT_TRUE(signal->hasHandlers());
    EXPECT_EQ(send(), "abc");
    EXPECT_EQ(send(), "ab");
    signal->removeHandler(a);
    signal->removeHandler(b);
    EXPECT_FALSE(signal->hasHandlers());
}

TEST_F(PlainSignal, EveryHandlerGetsTheSameArgumentsOneShotsLast)
{
    SignalAny<int, const std::string&> any;
    std::string seen;
    // Registered first but called last in the first send, and gone by the second.
    any.addOnce({this, [&](int number, const std::string& text) { seen += "once" + text + std::to_string(number); }});
    any.addHandler({this, [&](int number) { seen += std::to_string(number); }});
    any.addHandler({this, [&](int number, const std::string& text) { seen += text + std::to_string(number); }});
    any.send(4, "x");
    any.send(5, "y");
    EXPECT_EQ(seen, "4x4oncex4"
                    "5y5");
}

using MaxSignal = SignalFixture<SignalMax<>>;

TEST_F(MaxSignal, HoldsEachHandlerOnceInOneOrder)
{
    signal->addHandler(a);
    signal->addOnce(b);
    signal->addHandler(c);
    // Adding a standing handler again is ignored and does not move it. Switching between standing
    // and one-shot is an error in both directions, as the next two checks show.
    signal->addHandler(a);
    const auto illegal = testing::ThrowsMessage<Error>(testing::StrEq("Illegal operation"));
    EXPECT_THAT([&] { signal->addOnce(a); }, illegal);
    EXPECT_THAT([&] { signal->addHandler(b); }, illegal);
    // Within one send the addition and the removal of `d` cancel out. The one-shot `b` was called
    // in its place between a and c, and is missing from the second send.
    duringB = {this, [&] {
                   signal->addHandler(d);
                   signal->removeHandler(d);
               }};
    EXPECT_EQ(send(), "abc");
    EXPECT_EQ(send(), "ac");

    // An addition made during a send is judged when the send has ended.
    signal->addHandler(b);
    duringB = {this, [&] { signal->addOnce(c); }};
    EXPECT_THAT([&] { signal->send(); }, illegal);
    // The three handlers had run before the error was raised, and the refused addition leaves `c`
    // a standing handler.
    EXPECT_EQ(std::exchange(calls, {}), "acb");
    EXPECT_EQ(send(), "acb");
}

} // namespace
} // namespace mq

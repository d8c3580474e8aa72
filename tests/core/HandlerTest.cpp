/*
 * Checks that a handler ties a function to an owner: it passes on as many arguments as the
 * function takes, compares by owner and function, and does nothing once the owner is gone. A small
 * counting object stands in as the owner, and closures that write to local variables show which
 * calls arrived.
 */
#include "platform/core/Handler.h"

#include <gtest/gtest.h>

namespace mq {
namespace {

struct Counter : Object {
    int total = 0;

    void tick() { ++total; }
    void add(int amount) { total += amount; }
};

int freeTotal = 0;

void addToFreeTotal(int amount)
{
    freeTotal += amount;
}

TEST(Handler, PassesAsManyArgumentsAsTheFunctionTakes)
{
    const auto counter = create<Counter>();
    using Callback = Handler<int, const std::string&>;
    std::string seen;

    Callback(counter, &Counter::tick)(10, "a");
    Callback(counter, &Counter::add)(10, "b");
    // A handler can wrap another with fewer parameters; the inner one gets the leading argument.
    Callback(Handler<int>(counter, &Counter::add))(100, "c");
    Callback(counter, [&](int, std::string text) { seen = text; })(0, "d");
    const Callback free = addToFreeTotal;
    free(5, "e");

    // 1 from `tick`, which drops both arguments, then 10 and 100 from `add`.
    EXPECT_EQ(counter->total, 111);
    EXPECT_EQ(seen, "d");
    EXPECT_EQ(freeTotal, 5);
}

TEST(Handler, IsIdentifiedByOwnerAndFunction)
{
    const auto first = create<Counter>();
    const auto second = create<Counter>();
    const Handler<int> handler(first, &Counter::tick);

    EXPECT_TRUE(handler == Handler<>(first.get(), &Counter::tick));
    EXPECT_FALSE(handler == Handler<int>(second, &Counter::tick));
    EXPECT_FALSE(handler == Handler<int>(first, &Counter::add));

    const auto closure = [] {};
    // Closures cannot be compared, so identity comes from the wrapping: a copy of `stored` equals
    // it, while wrapping the same closure again gives a different handler.
    const Handler<> stored(first, closure);
    EXPECT_TRUE(stored == Handler<>(stored));
    EXPECT_FALSE(stored == Handler<>(first, closure));
}

TEST(Handler, FallsSilentWhenItsOwnerDies)
{
    int calls = 0;
    auto owner = create<Counter>();
    const Handler<> ofShared(owner, [&] { ++calls; });
    Handler<> ofLocal;
    {
        // An owner on the stack is watched too, without any reference to it being held.
        Counter local;
        ofLocal = {&local, [&] { ++calls; }};
        ofLocal();
    }
    ofShared();
    owner.reset();

    ofShared();
    ofLocal();
    // One call each while the owners lived; the two later calls did nothing.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(ofShared);
}

TEST(Handler, HoldsOwnerAndClosureWhileTheyReleaseThemselves)
{
    auto owner = create<Counter>();
    const Weak<Counter> observer = owner;
    Handler<> handler;
    std::string seen;
    // The closure drops the last outside reference to its owner and then the handler that stores
    // it, and still uses both. The call itself therefore has to keep them alive until it returns.
    // Forty characters are too many for the string's inner buffer in the common libraries, so its
    // text lies on the heap and early release would show.
    handler = {owner, [&, raw = owner.get(), captured = std::string(40, 'x')] {
                   owner.reset();
                   handler = nullptr;
                   raw->tick();
                   seen = captured;
               }};

    handler();
    EXPECT_EQ(seen, std::string(40, 'x'));
    EXPECT_FALSE(observer);
}

} // namespace
} // namespace mq

/*
 * Checks the order in which the frame callbacks run when the list changes between passes, during a
 * pass, after an error and while paused. `callback` makes one recorder per letter, `add` and
 * `remove` register it by its letter, and `pass` runs one frame and returns the letters that were
 * called. A test can put a one-time action under a letter to change the list from inside a pass.
 */
#include "game/utils/EnterFramer.h"

#include "platform/core/Error.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/UncaughtErrors.h"

#include <gmock/gmock.h>

namespace mq::game {
namespace {

class EnterFramerTest : public testing::Test, public Object {
protected:
    /// A callback that writes its letter and, the first time, does what `actions` holds for it.
    const EnterFramer::Callback& callback(char letter)
    {
        const EnterFramer::Callback made{this, [this, letter] {
                                             calls += letter;
                                             // Taken out of the map before it is run, so the
                                             // action happens once even if the callback is called
                                             // again or the action throws.
                                             std::exchange(actions[letter], {})();
                                         }};
        // The first callback made for a letter is kept, so that `remove` passes the same one that
        // `add` registered.
        return callbacks.try_emplace(letter, made).first->second;
    }

    void add(std::string_view letters)
    {
        for (const char letter : letters)
            EnterFramer::addEnterFrameUpdate(callback(letter));
    }

    void remove(std::string_view letters)
    {
        for (const char letter : letters)
            EnterFramer::removeEnterFrameUpdate(callback(letter));
    }

    std::string pass()
    {
        runtime::runFrame();
        return std::exchange(calls, {});
    }

    std::string calls;
    std::map<char, Handler<>> actions;
    std::map<char, EnterFramer::Callback> callbacks;
};

TEST_F(EnterFramerTest, TimeCountsFromTheFirstRegistration)
{
    int passed = 0;
    // These 5000 ms pass before the registration and must not show up in the event.
    runtime::advanceVirtualTime(5000);
    EnterFramer::addEnterFrameUpdate({this, [&](const EnterFrameEvent& event) { passed = event.timePassed; }});
    runtime::advanceVirtualTime(40);
    runtime::runFrame();
    EXPECT_EQ(passed, 40);
}

TEST_F(EnterFramerTest, ChangesDuringAPassNeitherSkipNorRepeat)
{
    const struct {
        const char *removed, *added, *first, *second;
    } cases[] = {
        {"b", "", "abdc", "adc"},     {"a", "", "abdc", "bdc"}, {"c", "", "abd", "abd"},
        {"", "eea", "abcd", "abcde"}, {"badc", "e", "ab", "e"},
    };
    // The second "a" in "abcda" is ignored, so the list is abcd. When "b" removes "a", "b" moves
    // into the free place and the last, "d", into the place of "b": "d" and "c" still run, and the
    // next pass is "bdc". Callbacks added during a pass wait for the next one.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.removed);
        add("abcda");
        actions['b'] = {this, [&] {
                            remove(row.removed);
                            add(row.added);
                        }};
        EXPECT_EQ(pass(), row.first);
        EXPECT_EQ(pass(), row.second);
        remove("abcde");
    }
}

TEST_F(EnterFramerTest, AFailingCallbackEndsItsPassButLeavesTheListInOrder)
{
    add("abc");
    // "c" misses this pass because of the error, while the "d" that was added before it must
    // survive.
    actions['b'] = {this, [this] {
                        add("d");
                        throw Error("broken");
                    }};
    EXPECT_EQ(pass(), "ab");
    EXPECT_THAT(test::takeUncaughtErrors(), testing::ElementsAre("broken"));

    // Between passes, changes take effect at once again.
    add("e");
    // The last callback fills the free place: abcde without "a" becomes ebcd.
    remove("a");
    EXPECT_EQ(pass(), "ebcd");
}

TEST_F(EnterFramerTest, APauseLastsUntilTheListWasEmpty)
{
    add("a");
    EnterFramer::pause();
    add("b");
    EXPECT_EQ(pass(), "");
    // Emptying the list is what ends the pause; `add` alone did not, as the empty pass above
    // shows.
    remove("ab");
    add("c");
    EXPECT_EQ(pass(), "c");
}

} // namespace
} // namespace mq::game

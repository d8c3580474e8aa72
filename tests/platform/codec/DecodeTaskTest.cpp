// Decoding work handed to the decoding threads, and what the frame loop gets back.

#include "platform/codec/DecodeTask.h"
#include "platform/codec/CodecError.h"
#include "tests/support/Thrown.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace mq::codec {
namespace {

TEST(DecodeTask, RunsOffTheCallersThreadAndIsNotDoneUntilItsWorkHasRun)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::thread::id ranOn;
    // The work blocks on the future until release is set, which makes the isDone check below free
    // of a race. The future is captured by value, the rest by reference, so finish must come
    // before ranOn is read.
    const auto task = DecodeTask::start([&, released] {
        released.wait();
        ranOn = std::this_thread::get_id();
    });

    EXPECT_FALSE(task->isDone());
    release.set_value();
    task->finish();
    EXPECT_TRUE(task->isDone());
    EXPECT_NE(ranOn, std::this_thread::get_id());
    // A default id belongs to no thread, so it would mean that the work never ran.
    EXPECT_NE(ranOn, std::thread::id());
}

TEST(DecodeTask, EachTaskKeepsItsOwnResultAndFailuresComeBackToWhoeverFinishes)
{
    constexpr int COUNT = 24;
    // Sized before the tasks start: each task keeps a reference to its own element, which growing
    // the vector would invalidate.
    std::vector<int> squares(COUNT);
    std::vector<std::shared_ptr<DecodeTask>> tasks;
    for (int i = 0; i < COUNT; ++i)
        tasks.push_back(DecodeTask::start([&square = squares[i], i] {
            if (i == 7)
                throw CodecError("picture 7 is damaged");
            square = i * i;
        }));

    // The tasks are finished in order, so those after the seventh show that its failure leaves the
    // others' results alone.
    for (int i = 0; i < COUNT; ++i) {
        if (i == 7) {
            EXPECT_EQ(test::thrownBy<CodecError>([&] { tasks[i]->finish(); }), "picture 7 is damaged");
            // The failure is handed over once; the task is over all the same.
            EXPECT_NO_THROW(tasks[i]->finish());
        } else {
            tasks[i]->finish();
            EXPECT_EQ(squares[i], i * i);
        }
    }
}

} // namespace
} // namespace mq::codec

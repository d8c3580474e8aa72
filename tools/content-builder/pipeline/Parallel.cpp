/*
 * Spreads a loop over threads that draw indices from one shared counter, while a semaphore common
 * to all loops limits how many helpers run at once.
 */
#include "pipeline/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <semaphore>
#include <thread>
#include <vector>

namespace mq::builder {

namespace {

std::counting_semaphore<>& spareCores()
{
    // One core is left out for the thread that calls; hardware_concurrency() may return 0.
    static std::counting_semaphore<> cores(std::max(std::thread::hardware_concurrency(), 1u) - 1);
    return cores;
}

/// Hands a core to the other loops when the thread that used it ends, however it ends.
struct CoreReturn {
    ~CoreReturn() { spareCores().release(); }
};

} // namespace

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next = 0;
    const auto assist = [&] {
        const CoreReturn coreReturn;
        for (std::size_t index = next++; index < count; index = next++)
            work(index);
    };
    std::vector<std::future<void>> assistants;
    for (std::size_t index = next++; index < count; index = next++) {
        // Asked again before each index, so cores freed meanwhile join in. try_acquire() never
        // waits, which keeps nested loops from blocking each other.
        while (next < count && spareCores().try_acquire())
            assistants.push_back(std::async(std::launch::async, assist));
        work(index);
    }
    // get() rethrows an assistant's failure. If work() throws above instead, the futures'
    // destructors still wait, so no assistant outlives the locals it refers to.
    for (auto& assistant : assistants)
        assistant.get();
}

} // namespace mq::builder

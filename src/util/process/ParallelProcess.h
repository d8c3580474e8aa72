/*
 * Adds each process, function or factory as an unnamed step that has nothing to wait for.
 */
#pragma once

#include "util/process/ProcessChain.h"

namespace mq {

/// Starts all its steps together and ends when all have ended.
class ParallelProcess final : public ProcessChain {
public:
    // Equal weights make the progress a plain mean: one of four steps ended and the rest at 0
    // gives 0.25.
    void addProcess(Ref<IAsyncProcess> process) { addItem(std::move(process), {}, 1); }
    void addFunc(const Handler<>& func) { addProcess(create<FuncProcess>(func)); }
    void addAsyncFunc(const AsyncFunc& func, const Supplier<double>& getProgressFunc = {},
                      const Handler<>& killFunc = {})
    {
        addProcess(create<AsyncFuncProcess>(func, getProgressFunc, killFunc));
    }
    void addDelayedProcess(const ProcessFactory& factory) { addProcess(create<DelayedProcess>(factory)); }

private:
    bool isReady(std::size_t) const override { return true; }
};

} // namespace mq

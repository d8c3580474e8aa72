/*
 * Turns functions and factories into steps of the chain, and lets the step now running be ended
 * from outside.
 */
#include "util/process/SerialProcess.h"

namespace mq {

void SerialProcess::addProcess(Ref<IAsyncProcess> process, std::string name, int weight)
{
    addItem(std::move(process), std::move(name), weight);
}

void SerialProcess::addFunc(const Handler<>& func, std::string name, int weight)
{
    addProcess(create<FuncProcess>(func), std::move(name), weight);
}

void SerialProcess::addAsyncFunc(const AsyncFunc& func, const Supplier<double>& getProgressFunc,
                                 const Handler<>& killFunc, std::string name, int weight)
{
    addProcess(create<AsyncFuncProcess>(func, getProgressFunc, killFunc), std::move(name), weight);
}

void SerialProcess::addDelayedProcess(const ProcessFactory& factory, std::string name, int weight)
{
    addProcess(create<DelayedProcess>(factory), std::move(name), weight);
}

void SerialProcess::onAsyncFuncDone()
{
    // Steps end in order, so doneCount() is the index of the running one. It reaches the size when
    // all have ended, or when kill() has emptied the chain.
    if (doneCount() >= items().size())
        return;
    if (const auto running = items()[doneCount()].process.as<AsyncFuncProcess>())
        running->onFuncDone();
}

} // namespace mq

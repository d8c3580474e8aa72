/*
 * Runs the work of single steps: the two function steps defer their call through BaseProcess,
 * while the delayed one forwards to the process its factory makes.
 */
#include "util/process/Steps.h"

#include "util/process/SerialProcess.h"

namespace mq {

void FuncProcess::start()
{
    defer({this, &FuncProcess::applyFunc});
}

void FuncProcess::applyFunc()
{
    _func();
    finish();
}

AsyncFuncProcess::AsyncFuncProcess(AsyncFunc func, Supplier<double> getProgressFunc, Handler<> killFunc)
    : _func(std::move(func)), _getProgressFunc(std::move(getProgressFunc)), _killFunc(std::move(killFunc))
{
}

void AsyncFuncProcess::start()
{
    defer({this, &AsyncFuncProcess::applyFunc});
}

void AsyncFuncProcess::stop()
{
    // Killed before the deferred call ran, the step has no work to stop.
    if (_isApplied && !isDone())
        _killFunc();
}

void AsyncFuncProcess::applyFunc()
{
    // Set before the call, since the function may kill this step while it runs.
    _isApplied = true;
    _func({this, &AsyncFuncProcess::onFuncDone});
}

bool DelayedProcess::execute(const Handler<>& callback, bool dontCallIfDoneAtOnce, bool syncMode, bool syncChildren)
{
    const Ref self(this);
    _process = _factory();
    // A kill() from inside the factory found _process still null, so the new process must not be
    // started here.
    if (_isKilled)
        return false;
    if (!_process)
        _process = create<SerialProcess>();
    return _process->execute(callback, dontCallIfDoneAtOnce, syncMode, syncChildren);
}

void DelayedProcess::kill()
{
    _isKilled = true;
    if (_process)
        _process->kill();
}

} // namespace mq

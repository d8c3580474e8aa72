#include "util/process/BaseProcess.h"

#include <unordered_map>
#include <utility>

namespace mq {

namespace {

/// Handlers do not own, so a chain that its maker has let go of would otherwise vanish half-way.
std::unordered_map<const BaseProcess*, Ref<BaseProcess>>& runningProcesses()
{
    static std::unordered_map<const BaseProcess*, Ref<BaseProcess>> processes;
    return processes;
}

} // namespace

bool BaseProcess::execute(const Handler<>& callback, bool dontCallIfDoneAtOnce, bool syncMode, bool syncChildren)
{
    if (_isKilled)
        return false;
    const Ref self(this);
    runningProcesses()[this] = self;
    _callback = callback;
    _syncMode = syncMode;
    _syncChildren = syncChildren;

    start();

    _hasExecuteReturned = true;
    if (!_isDone || _isKilled)
        return false;
    if (dontCallIfDoneAtOnce)
        _callback = nullptr;
    reportEnd();
    return !_callback;
}

void BaseProcess::kill()
{
    if (std::exchange(_isKilled, true))
        return;
    const Ref self(this);
    if (AsyncCallManager::instance)
        AsyncCallManager::instance->removeTask(_pendingCall);
    letGo();
    stop();
}

void BaseProcess::finish()
{
    if (_isKilled || std::exchange(_isDone, true))
        return;
    if (_hasExecuteReturned)
        reportEnd();
}

void BaseProcess::defer(const Handler<>& call)
{
    const Ref self(this);
    if (!AsyncCallManager::instance)
        call();
    else if (const CallTask task = AsyncCallManager::instance->addTask(call, _syncMode))
        _pendingCall = task;
}

void BaseProcess::reportEnd()
{
    if (_callback)
        defer({this, &BaseProcess::callBack});
    else
        letGo();
}

void BaseProcess::callBack()
{
    const Handler<> callback = _callback;
    letGo();
    callback();
}

void BaseProcess::letGo()
{
    _callback = nullptr;
    // Taken out before it is released: dying may end other processes, which come here too.
    const auto released = runningProcesses().extract(this);
}

} // namespace mq

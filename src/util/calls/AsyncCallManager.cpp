#include "util/calls/AsyncCallManager.h"

#include "platform/runtime/Runtime.h"

namespace mq {

void AsyncCallManager::init()
{
    instance = this;
    runtime::onEnterFrame().addHandler({this, &AsyncCallManager::onEnterFrame});
    onEnterFrame();
}

CallTask AsyncCallManager::addTask(const Handler<>& func, bool sync)
{
    if (sync) {
        func();
        return 0;
    }
    if (!_processingAllowed || _taskListProcessingInProgress) {
        _taskList.emplace(++_lastTask, func);
        return _lastTask;
    }
    // This call runs whatever the check finds; the check is for the calls that it hands over in turn.
    checkBudget();
    func();
    checkBudget();
    return 0;
}

void AsyncCallManager::onEnterFrame()
{
    _frameStartStamp = runtime::getTimer();
    _processingAllowed = true;
    // A call that throws leaves this set until the next frame, so that new calls cannot overtake the waiting ones.
    _taskListProcessingInProgress = true;
    while (_processingAllowed && !_taskList.empty()) {
        _taskList.extract(_taskList.begin()).mapped()();
        checkBudget();
    }
    _taskListProcessingInProgress = false;
}

void AsyncCallManager::checkBudget()
{
    _processingAllowed = _processingAllowed && runtime::getTimer() - _frameStartStamp < _maxTimePerFrame;
}

} // namespace mq

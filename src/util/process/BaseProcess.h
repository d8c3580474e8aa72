#pragma once

#include "util/calls/AsyncCallManager.h"
#include "util/process/IAsyncProcess.h"

namespace mq {

/// The contract of IAsyncProcess::execute, kept once for all steps and chains: a subclass starts its work in start()
/// and calls finish() when it has ended, from inside start() or at any later time.
class BaseProcess : public Object, public IAsyncProcess {
public:
    bool execute(const Handler<>& callback = {}, bool dontCallIfDoneAtOnce = false, bool syncMode = false,
                 bool syncChildren = false) final;
    void kill() final;

protected:
    virtual void start() = 0;
    /// Stops whatever start() has set going.
    virtual void stop() {}

    /// Only the first report counts, and none after kill().
    void finish();
    /// Makes a call within the frame budget, or at once when there is no AsyncCallManager. kill() withdraws it.
    void defer(const Handler<>& call);

    bool isDone() const { return _isDone; }
    bool isKilled() const { return _isKilled; }
    bool syncChildren() const { return _syncChildren; }

private:
    void reportEnd();
    void callBack();
    void letGo();

    Handler<> _callback;
    CallTask _pendingCall = 0;
    bool _syncMode = false;
    bool _syncChildren = false;
    bool _hasExecuteReturned = false;
    bool _isDone = false;
    bool _isKilled = false;
};

} // namespace mq

#pragma once

#include "util/Supplier.h"
#include "util/process/BaseProcess.h"

namespace mq {

/// The function of an asynchronous step. It is given the handler to call when its work is done:
/// `void loadTexts(const Handler<>& done)`.
using AsyncFunc = Handler<const Handler<>&>;
using ProcessFactory = Supplier<Ref<IAsyncProcess>>;

/// A step that has ended when its function returns.
class FuncProcess final : public BaseProcess {
public:
    explicit FuncProcess(Handler<> func) : _func(std::move(func)) {}

    double getProgress() const override { return isDone() ? 1 : 0; }

private:
    void start() override;
    void applyFunc();

    Handler<> _func;
};

/// A step that has ended when its function says so.
class AsyncFuncProcess final : public BaseProcess {
public:
    /// `killFunc` is called when the step is killed while the function's work is under way.
    explicit AsyncFuncProcess(AsyncFunc func, Supplier<double> getProgressFunc = {}, Handler<> killFunc = {});

    void onFuncDone() { finish(); }
    double getProgress() const override { return isDone() ? 1 : _getProgressFunc(); }

private:
    void start() override;
    void stop() override;
    void applyFunc();

    AsyncFunc _func;
    Supplier<double> _getProgressFunc;
    Handler<> _killFunc;
    bool _isApplied = false;
};

/// A step that makes its real process only when it is reached, and is that process from then on.
/// When the factory gives none, the step has ended.
class DelayedProcess final : public Object, public IAsyncProcess {
public:
    explicit DelayedProcess(ProcessFactory factory) : _factory(std::move(factory)) {}

    bool execute(const Handler<>& callback = {}, bool dontCallIfDoneAtOnce = false, bool syncMode = false,
                 bool syncChildren = false) override;
    void kill() override;
    double getProgress() const override { return _process ? _process->getProgress() : 0; }

private:
    ProcessFactory _factory;
    Ref<IAsyncProcess> _process;
    bool _isKilled = false;
};

} // namespace mq

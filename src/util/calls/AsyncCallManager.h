#pragma once

#include "platform/core/Handler.h"

#include <cstdint>
#include <map>

namespace mq {

/// The budget that the step chains may spend in one frame.
class IAsyncCallManager {
public:
    virtual ~IAsyncCallManager() = default;

    /// In milliseconds.
    virtual int maxTimePerFrame() const = 0;
    virtual void setMaxTimePerFrame(int milliseconds) = 0;
};

/// Identifies a queued call. Handles are never reused, and 0 is none.
using CallTask = std::uint64_t;

/// Spreads work over frames: a call runs at once while the frame's budget lasts, and otherwise waits its turn.
/// At least one waiting call runs in every frame, and no call is interrupted.
class AsyncCallManager final : public Object, public IAsyncCallManager {
public:
    /// The manager made last, for as long as somebody owns it.
    static inline Weak<AsyncCallManager> instance;

    int maxTimePerFrame() const override { return _maxTimePerFrame; }
    void setMaxTimePerFrame(int milliseconds) override { _maxTimePerFrame = milliseconds; }

    /// Gives 0 when the call has already run, as it always has with `sync`.
    CallTask addTask(const Handler<>& func, bool sync = false);
    /// Harmless for a call that has already run.
    void removeTask(CallTask task) { _taskList.erase(task); }

private:
    void init() override;
    void onEnterFrame();
    void checkBudget();

    int _maxTimePerFrame = 0;
    /// Handles only grow, so the map's order is the order of arrival.
    std::map<CallTask, Handler<>> _taskList;
    CallTask _lastTask = 0;
    std::int64_t _frameStartStamp = 0;
    bool _processingAllowed = false;
    bool _taskListProcessingInProgress = false;
};

} // namespace mq

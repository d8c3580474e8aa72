/*
 * Runs the registered callbacks from one shared Ticker, to which the static methods forward. The
 * first listener hooks the ticker to the runtime's frame signal, and removing the last unhooks it.
 * During a pass, additions wait in a queue and removals correct the running index, so callbacks
 * can change the list they are called from.
 */
#include "game/utils/EnterFramer.h"

#include "platform/core/Numbers.h"
#include "platform/core/ScopeExit.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <vector>

namespace mq::game {

namespace {

class Ticker : public Object {
public:
    using Callback = EnterFramer::Callback;

    void add(const Callback& callback)
    {
        if (!callback || std::ranges::count(_listeners, callback) || std::ranges::count(_listenersAddQueue, callback))
            return;
        if (_updateInProgress) {
            _listenersAddQueue.push_back(callback);
            return;
        }
        _listeners.push_back(callback);
        if (_listeners.size() == 1) {
            // Restarts the clock, so that the first pass does not report the time spent without
            // listeners.
            _lastTimeStamp = runtime::getTimer();
            runtime::onEnterFrame().addHandlerIfNotExists({this, &Ticker::runPass});
        }
    }

    void remove(const Callback& callback)
    {
        // A callback that is added and removed within one pass thus never runs.
        std::erase(_listenersAddQueue, callback);
        if (const auto found = std::ranges::find(_listeners, callback); found != _listeners.end())
            removeAt(found - _listeners.begin());
    }

    void unsubscribe() { runtime::onEnterFrame().removeHandler({this, &Ticker::runPass}); }

private:
    void removeAt(std::ptrdiff_t index)
    {
        // The gap moves to the running slot first, so that the callback which fills it still gets its turn.
        if (_updateInProgress && index <= _updateIterator) {
            // With A B C D and C running, removing A gives C B A D, then C B D. The iterator steps
            // back to B, so D is next.
            std::swap(_listeners[index], _listeners[_updateIterator]);
            index = _updateIterator--;
        }
        std::swap(_listeners[index], _listeners.back());
        // Kept until the method returns, so that anything its destruction sets off finds the list
        // already consistent.
        const Callback released = std::move(_listeners.back());
        _listeners.pop_back();
        if (_listeners.empty())
            unsubscribe();
    }

    void runPass()
    {
        const std::int64_t now = runtime::getTimer();
        const EnterFrameEvent event{trunc32(static_cast<double>(now - std::exchange(_lastTimeStamp, now)))};

        _updateInProgress = true;
        const ScopeExit finish([this] {
            // Cleared first, or add() would queue the callbacks again. The scope exit does this
            // even when a callback throws.
            _updateInProgress = false;
            for (const Callback& callback : std::exchange(_listenersAddQueue, {}))
                add(callback);
        });
        for (_updateIterator = 0; _updateIterator < std::ssize(_listeners); ++_updateIterator) {
            // A copy, because the callback may remove itself from the list while it runs.
            if (const Callback callback = _listeners[_updateIterator])
                callback(event);
            else
                removeAt(_updateIterator);
        }
    }

    bool _updateInProgress = false;
    std::ptrdiff_t _updateIterator = 0;
    std::int64_t _lastTimeStamp = 0;
    std::vector<Callback> _listeners;
    std::vector<Callback> _listenersAddQueue;
};

Ticker& ticker()
{
    static Ticker instance;
    return instance;
}

} // namespace

void EnterFramer::addEnterFrameUpdate(const Callback& callback)
{
    ticker().add(callback);
}

void EnterFramer::addEnterFrameUpdate(ShowingScope& showing, const Callback& callback)
{
    ticker().add(callback);
    showing.atClose(unowned([callback] { ticker().remove(callback); }));
}

void EnterFramer::removeEnterFrameUpdate(const Callback& callback)
{
    ticker().remove(callback);
}

void EnterFramer::pause()
{
    ticker().unsubscribe();
}

} // namespace mq::game

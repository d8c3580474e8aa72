#pragma once

#include "platform/runtime/Runtime.h"

#include <deque>
#include <tuple>

namespace mq {

/// Runs at most `max` items at once, in the order they were pushed. An item is the arguments of one call of the
/// handler, and runs until its owner reports it complete.
template <class... Args> class LimitedQueue final : public Object {
public:
    /// `forcedDelayFrames` are waited before each start.
    LimitedQueue(int max, Handler<Args&...> onAdvance, int forcedDelayFrames = 0)
        : _max(max), _onAdvance(std::move(onAdvance)), _forcedDelayFrames(forcedDelayFrames)
    {
    }

    void push(Args... args)
    {
        _items.emplace_back(std::move(args)...);
        advance();
    }

    void onItemComplete()
    {
        --_currentCount;
        advance();
    }

    bool pause() const { return _pause; }
    /// A start that is already waiting out its frames still happens.
    void setPause(bool pause)
    {
        _pause = pause;
        advance();
    }

private:
    void advance()
    {
        while (!_pause && !_items.empty() && _currentCount < _max) {
            ++_currentCount;
            std::tuple<Args...> item = std::move(_items.front());
            _items.pop_front();
            if (_forcedDelayFrames > 0)
                runtime::callAfterFrames(_forcedDelayFrames, {this, [this, item = std::move(item)]() mutable {
                                                                  std::apply(_onAdvance, item);
                                                              }});
            else
                std::apply(_onAdvance, item);
        }
    }

    int _max;
    Handler<Args&...> _onAdvance;
    int _forcedDelayFrames;
    std::deque<std::tuple<Args...>> _items;
    int _currentCount = 0;
    bool _pause = false;
};

} // namespace mq

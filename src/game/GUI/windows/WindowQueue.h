#pragma once

#include "game/GUI/windows/IWindow.h"

#include <deque>

namespace mq::game {

/// The windows that wait to be opened, highest priority first and otherwise in order of arrival.
class WindowQueue final {
public:
    /// The callback follows every enqueue().
    explicit WindowQueue(const Handler<>& callback) : _callback(callback) {}

    /// Negative when `a` goes first. Priorities less than 1 apart are equal.
    static int defaultCompareFunction(const IWindow& a, const IWindow& b);

    void enqueue(const Ref<IWindow>& window);
    /// These two give none when the queue is empty.
    Ref<IWindow> peek() const { return _queue.empty() ? nullptr : _queue.front(); }
    Ref<IWindow> dequeue();
    void remove(const Ref<IWindow>& window) { std::erase(_queue, window); }

private:
    Handler<> _callback;
    std::deque<Ref<IWindow>> _queue;
};

} // namespace mq::game

/*
 * Sorts windows as they arrive, so that the next one to open is at the front.
 */
#include "game/GUI/windows/WindowQueue.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace mq::game {

int WindowQueue::defaultCompareFunction(const IWindow& a, const IWindow& b)
{
    // Priorities 5 for `a` and 3 for `b` give -2, so `a` goes first; 5 and 4.5 give 0 after
    // truncation.
    return trunc32(b.priority() - a.priority());
}

void WindowQueue::enqueue(const Ref<IWindow>& window)
{
    // Stops at the first window that the new one strictly precedes, so equals keep their order of
    // arrival. With none found it goes to the end.
    const auto place = std::ranges::find_if(
        _queue, [&](const Ref<IWindow>& waiting) { return defaultCompareFunction(*window, *waiting) < 0; });
    _queue.insert(place, window);
    _callback();
}

Ref<IWindow> WindowQueue::dequeue()
{
    Ref<IWindow> first = peek();
    if (first)
        _queue.pop_front();
    return first;
}

} // namespace mq::game

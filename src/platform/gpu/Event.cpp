/*
 * Keeps one flat list of listener entries, each pairing the address of an event kind with a
 * handler, and calls the matching ones in the order they were added.
 */
#include "platform/gpu/Event.h"

#include <algorithm>

namespace mq::gpu {

void EventListeners::add(const EventKind& type, const HandlerBase& listener)
{
    // Handlers that have become empty stay in the list until the next add; until then
    // hasEventListener() passes over them.
    std::erase_if(_listeners, [](const Entry& entry) { return !entry.listener; });
    if (listener && !holds({&type, listener}))
        _listeners.push_back({&type, listener});
}

void EventListeners::remove(const EventKind& type, const HandlerBase& listener)
{
    std::erase(_listeners, Entry{&type, listener});
}

void EventListeners::removeEventListeners(const EventKind& type)
{
    std::erase_if(_listeners, [&](const Entry& entry) { return entry.type == &type; });
}

bool EventListeners::hasEventListener(const EventKind& type) const
{
    return std::any_of(_listeners.begin(), _listeners.end(),
                       [&](const Entry& entry) { return entry.type == &type && entry.listener; });
}

bool EventListeners::holds(const Entry& entry) const
{
    return std::find(_listeners.begin(), _listeners.end(), entry) != _listeners.end();
}

void EventListeners::callListeners(const EventKind& type, const Event& event, void* typedEvent)
{
    if (!hasEventListener(type))
        return;
    // Walks a copy, since a listener may add or remove others. Asking holds() before each call
    // leaves out those removed meanwhile, and added ones are not in the copy.
    for (const Entry& entry : std::vector(_listeners))
        if (entry.type == &type && !event.isStoppedImmediately() && holds(entry))
            entry.listener.invoke(&typedEvent);
}

} // namespace mq::gpu

#pragma once

#include "platform/core/Handler.h"

#include <span>
#include <vector>

namespace mq::gpu {

class DisplayObject;

/// What every event of the display list carries. It lives for the length of its dispatch only.
class Event {
public:
    /// The object that the event happened to.
    DisplayObject* target = nullptr;
    /// The object whose listener is running: the target, or an ancestor as the event bubbles.
    DisplayObject* currentTarget = nullptr;

    /// No further object gets the event.
    void stopPropagation() { _isStopped = true; }
    /// Nor does any further listener of this object.
    void stopImmediatePropagation() { _isStopped = _isStoppedImmediately = true; }

    bool isStopped() const { return _isStopped; }
    bool isStoppedImmediately() const { return _isStoppedImmediately; }

private:
    bool _isStopped = false;
    bool _isStoppedImmediately = false;
};

/// A kind of event, told from the others by its address; declare one as `inline constexpr EventType<…>`.
struct EventKind {
    const char* name;
};

template <class E> struct EventType : EventKind {
    using Listener = Handler<E&>;
};

/// These two reach every object of the subtree, parents first, while it is on the stage.
inline constexpr EventType<Event> ADDED_TO_STAGE{{"addedToStage"}};
inline constexpr EventType<Event> REMOVED_FROM_STAGE{{"removedFromStage"}};

/// The listeners of one display object, by kind of event.
///
///     card->addEventListener(gpu::TOUCH, {this, &Hand::onCardTouch});
///
/// A listener added twice is held once. During a dispatch a removed listener is not called any more, and an added
/// one waits for the next event.
class EventListeners {
public:
    template <class E> void addEventListener(const EventType<E>& type, const typename EventType<E>::Listener& listener)
    {
        add(type, listener);
    }
    template <class E>
    void removeEventListener(const EventType<E>& type, const typename EventType<E>::Listener& listener)
    {
        remove(type, listener);
    }
    void removeEventListeners(const EventKind& type);
    void removeEventListeners() { _listeners = {}; }
    bool hasEventListener(const EventKind& type) const;

protected:
    /// `typedEvent` is the same event as the type that the listeners take. The caller keeps this object alive.
    void callListeners(const EventKind& type, const Event& event, void* typedEvent);

private:
    struct Entry {
        const EventKind* type;
        HandlerBase listener;

        bool operator==(const Entry&) const = default;
    };

    void add(const EventKind& type, const HandlerBase& listener);
    void remove(const EventKind& type, const HandlerBase& listener);
    bool holds(const Entry& entry) const;

    std::vector<Entry> _listeners;
};

} // namespace mq::gpu

#pragma once

#include "platform/gpu/Event.h"
#include "platform/runtime/Input.h"

#include <optional>

namespace mq::gpu {

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

/// The one finger. From Began to Ended it stays with the object that it came down on, wherever it goes.
struct Touch {
    TouchPhase phase = TouchPhase::Hover;
    /// In the stage's coordinates.
    Point position;
    /// An Ended that the player did not make: the window lost the pointer, or input was stopped.
    bool cancelled = false;
    /// The touched object and the ancestors that it had when the touch reached it, innermost first.
    std::vector<Ref<DisplayObject>> chain;

    DisplayObject* target() const { return chain.empty() ? nullptr : chain.front().get(); }
    /// On that object or on one of its descendants.
    bool isTouching(const DisplayObject* object) const;
    Point getLocation(const DisplayObject* space) const;
};

class TouchEvent : public Event {
public:
    TouchEvent(const Touch& touch, runtime::Modifiers keys) : modifiers(keys), _touch(touch) {}

    const runtime::Modifiers modifiers;

    /// The touch, when it is on that object (or below it) and in that phase. An object that the pointer has just
    /// left gets an event without a touch on it.
    const Touch* getTouch(const DisplayObject* object, std::optional<TouchPhase> phase = {}) const;
    const Touch* getTouch(const Ref<const DisplayObject>& object, std::optional<TouchPhase> phase = {}) const
    {
        return getTouch(object.get(), phase);
    }

private:
    const Touch& _touch;
};

/// Bubbles from the touched object to the stage.
inline constexpr EventType<TouchEvent> TOUCH{{"touch"}};

} // namespace mq::gpu

#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"
#include "platform/runtime/Input.h"

#include <string>

namespace mq::vec {

class InteractiveObject;

/// What all input events of the vector list share. An event goes to its target and then up to the stage.
struct Event {
    Ref<InteractiveObject> target;
    bool isStopped = false;
    bool isDefaultPrevented = false;

    /// The handlers of the current object still run.
    void stopPropagation() { isStopped = true; }
    /// Keeps a text field from acting on the key or the typed text.
    void preventDefault() { isDefaultPrevented = true; }
};

enum class Mouse {
    Down,
    Up,
    /// To the pressed object, when the button is released somewhere else.
    ReleaseOutside,
    Click,
    /// In place of the second click, for an object that has double clicks enabled.
    DoubleClick,
    Move,
    Wheel,
    /// The target changed; these two go up to the stage like the rest.
    Over,
    Out,
    /// The pointer entered or left an object with its descendants; only that object hears of it.
    RollOver,
    RollOut,
};

/// "click", "rollOver", "mouseOver" and so on.
const char* nameOf(Mouse type);

struct MouseEvent : Event {
    Mouse type = Mouse::Move;
    Point stagePosition;
    /// In the target's space.
    Point localPosition;
    /// Lines of a wheel turn; positive is away from the user.
    int delta = 0;
    runtime::Modifiers modifiers;
};

struct KeyboardEvent : Event {
    runtime::Key key = runtime::Key::Unknown;
    runtime::Modifiers modifiers;
};

/// Text that is about to enter an input field.
struct TextEvent : Event {
    std::string text;
};

} // namespace mq::vec

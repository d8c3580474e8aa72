#pragma once

#include "platform/core/Geometry.h"

#include <string>
#include <variant>

namespace mq::runtime {

/// Digits and letters have the codes of their upper-case ASCII characters; see keyOf().
enum class Key {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    F1 = 112,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Backquote = 192,
    LeftBracket = 219,
    RightBracket = 221,
    /// The device's back key; Escape on a keyboard.
    Back = 0x1000016,
};

/// The key of a digit or an upper-case letter.
constexpr Key keyOf(char character)
{
    // Such keys go by their character's code and have no names among the enumerators.
    return static_cast<Key>(character); // NOLINT(clang-analyzer-optin.core.EnumCastOutOfRange)
}

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

/// The pointer and its one button, in the window's pixels.
struct MouseEvent {
    enum class Type {
        Move,
        Down,
        Up,
        /// The pointer is gone: it left the window, or was taken away in the middle of a press.
        Leave,
    };

    Type type = Type::Move;
    Point position;
    Modifiers modifiers;
    /// 2 on the Down and the Up of a double click's second press.
    int clickCount = 1;
};

struct WheelEvent {
    /// In lines, three to a notch; positive away from the player.
    int delta = 0;
    Point position;
    Modifiers modifiers;
};

struct KeyEvent {
    Key key = Key::Unknown;
    bool isDown = true;
    Modifiers modifiers;
    bool isDefaultPrevented = false;

    /// Left alone, a press of Back ends the application.
    void preventDefault() { isDefaultPrevented = true; }
};

/// Typed characters.
struct TextInputEvent {
    std::string text;
};

struct ResizeEvent {
    int width = 0;
    int height = 0;
};

/// The application goes to the background (its window is minimised), or comes back.
struct ActivationEvent {
    bool isActive = true;
};

using InputEvent = std::variant<MouseEvent, WheelEvent, KeyEvent, TextInputEvent, ResizeEvent, ActivationEvent>;

} // namespace mq::runtime

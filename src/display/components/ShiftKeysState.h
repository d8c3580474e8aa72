#pragma once

namespace mq::display {

/// What the display supports saw at the last click, press or release that they reported.
struct ShiftKeysState {
    static inline bool shiftPressed = false;
    static inline bool ctrlPressed = false;
    /// Whether the last release was over the display that had been pressed.
    static inline bool isInBounds = false;
};

} // namespace mq::display

#pragma once

#include "platform/core/Value.h"

#include <string>

namespace mq::game {

/// An event record for scrolling views. The scroller itself tells its receivers directly and sends none.
struct ScrollEvent {
    static constexpr const char* TWEEN_COMPLETE = "myTweenComplete";
    static constexpr const char* MASK_WIDTH = "myMaskWidth";
    static constexpr const char* MASK_HEIGHT = "myMaskHeight";
    static constexpr const char* ENTER_FRAME = "myEnterFrame";
    static constexpr const char* MOUSE_DOWN = "onMouseDown";
    static constexpr const char* MOUSE_MOVE = "onMouseMove";
    static constexpr const char* MOUSE_UP = "onMouseUp";
    static constexpr const char* TOUCH_TWEEN_UPDATE = "touchTweenUpdate";
    static constexpr const char* TOUCH_TWEEN_COMPLETE = "touchTweenComplete";

    std::string type;
    Value param;
    bool bubbles = false;
    bool cancelable = false;
};

} // namespace mq::game

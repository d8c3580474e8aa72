#pragma once

#include "platform/core/Numbers.h"

namespace mq {

/// How large the log viewer is drawn. Set these before the viewer is made.
struct LogSettings {
    static inline double headerScaleX = 1;
    static inline double headerScaleY = 1;
    static inline double listScaleX = 1;
    static inline double listScaleY = 1;
    /// Dragging scrolls the list.
    static inline bool listScrollEnabled = false;

    /// The height of one line of the list, which is also its scroll step.
    static int lineHeight() { return trunc32(20 * listScaleY); }
};

} // namespace mq

#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"

#include <string>

namespace mq::gpu {
class DisplayObject;
}

namespace mq::display {

/// How far the visual editor has moved one display object from where it stood at its first move.
struct EditData {
    Weak<gpu::DisplayObject> target;
    /// The object's translation and size at the first move.
    Rectangle origRect;
    int dx = 0;
    int dy = 0;
    /// Never changed by the editor.
    int dw = 0;
    int dh = 0;

    explicit EditData(const Ref<gpu::DisplayObject>& object);

    bool isEmpty() const { return dx == 0 && dy == 0 && dw == 0 && dh == 0; }
    /// " x: +3 y: -10", leaving out what has not changed.
    std::string print() const;
};

} // namespace mq::display

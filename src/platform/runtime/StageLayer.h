#pragma once

#include "platform/runtime/Input.h"

namespace mq::gpu {
class Painter;
}

namespace mq::runtime {

/// A display list as the stage sees it. There are two: the overlay is drawn above the scene and is asked first
/// about input. Each handler returns whether it has used the event up, so that the scene must not get it.
class StageLayer {
public:
    virtual ~StageLayer() = default;

    /// The painter's space is the window's pixels.
    virtual void draw(gpu::Painter& painter) = 0;
    /// While true, the window keeps its last picture.
    virtual bool isSuspended() const { return false; }

    /// A press that the scene has got stays with the scene until it ends, whatever the overlay answers meanwhile.
    virtual bool handleMouse(const MouseEvent& event) = 0;
    virtual bool handleKey(KeyEvent& event) = 0;
    virtual bool handleWheel(const WheelEvent&) { return false; }
    virtual void handleText(const TextInputEvent&) {}
    virtual bool wantsHandCursor() const = 0;
};

} // namespace mq::runtime

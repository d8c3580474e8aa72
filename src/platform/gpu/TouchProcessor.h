#pragma once

#include "platform/gpu/Stage.h"
#include "platform/gpu/Touch.h"

namespace mq::gpu {

/// Turns the pointer into the one touch, and sends its events through the display list.
class TouchProcessor : public Object {
public:
    explicit TouchProcessor(Ref<Stage> stage) : _stage(std::move(stage)) {}

    /// The event's position is in the stage's coordinates.
    void handle(const runtime::MouseEvent& event);
    /// Ends a press as cancelled and leaves whatever is hovered.
    void cancel();

    bool isOverHandCursor() const;

private:
    bool isPressed() const { return _touch.phase == TouchPhase::Began || _touch.phase == TouchPhase::Moved; }
    std::vector<Ref<DisplayObject>> chainAt(Point position) const;
    void advance(TouchPhase phase, std::vector<Ref<DisplayObject>> chain, const runtime::MouseEvent& event);

    Ref<Stage> _stage;
    Touch _touch;
};

} // namespace mq::gpu

#pragma once

#include "platform/gpu/Sprite.h"

namespace mq::display {

/// A frame one unit thick that shows a developer where a box lies.
class DebugFrame : public gpu::Sprite {
public:
    explicit DebugFrame(std::uint32_t color) : _color(color) {}

    /// Makes `frame` a new topmost child of `parent`, or disposes it; nothing happens when it already is as asked.
    static void toggle(Ref<DebugFrame>& frame, bool show, gpu::DisplayObjectContainer& parent, std::uint32_t color);

    void resize(double width, double height);

private:
    std::uint32_t _color;
};

} // namespace mq::display

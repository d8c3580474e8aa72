#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::display {
class NativeTextArea;
}

namespace mq::game {

/// A speech bubble that hangs from its origin and extends to the left.
class UsualHintItem final : public gpu::Sprite {
public:
    static constexpr double MIN_WIDTH = 200;

    void load(const std::string& title, const std::string& text);
    /// Slides the bubble, never the pointer, so that it stays between these x of the parent's space where it can.
    void keepWithin(double left, double right);

private:
    void init() override;
    void placeBubble(double shift);

    Ref<gpu::Image> _bubble;
    Ref<gpu::Image> _pointer;
    Ref<display::NativeTextArea> _text;
    Ref<display::NativeTextArea> _title;
};

} // namespace mq::game

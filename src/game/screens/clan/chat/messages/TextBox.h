#pragma once

#include "game/screens/clan/chat/ChatParts.h"
#include "platform/gpu/Image.h"

namespace mq::game {

/// The dark well in which a message quotes what its author wrote. A text too long for it is set smaller.
class TextBox final : public gpu::Sprite {
public:
    TextBox(const ChatParts& parts, Point size);

    void setText(const std::string& text);

private:
    Ref<gpu::Image> _well;
    Ref<display::NativeTextArea> _label;
};

} // namespace mq::game

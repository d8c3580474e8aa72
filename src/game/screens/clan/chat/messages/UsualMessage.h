#pragma once

#include "game/screens/clan/chat/messages/BaseClanMessage.h"

namespace mq::game {

/// A speech bubble: the player's own points right, a clan mate's left.
class UsualMessage final : public BaseClanMessage {
public:
    using BaseClanMessage::BaseClanMessage;

    void animateShow() override;

private:
    void init() override;
    void showMessage() override;

    Ref<gpu::Image> _arrow;
    Ref<display::NativeTextArea> _sender;
    Ref<display::NativeTextArea> _text;
    Ref<display::NativeTextArea> _rank;
    bool _isOwn = false;
};

} // namespace mq::game

#pragma once

#include "game/screens/clan/chat/messages/BaseClanMessage.h"

namespace mq::game {

/// A notice that somebody has joined, left, or changed rank.
class SystemMessage final : public BaseClanMessage {
public:
    using BaseClanMessage::BaseClanMessage;

private:
    void init() override;
    void showMessage() override;

    Ref<display::NativeTextArea> _title;
    Ref<display::NativeTextArea> _notice;
};

} // namespace mq::game

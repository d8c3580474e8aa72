#pragma once

#include "game/screens/clan/chat/messages/BaseClanMessage.h"

namespace mq::game {

class TextBox;

/// A stranger's request to join, which elders and higher ranks answer.
class JoinClanMessage final : public BaseClanMessage {
public:
    using BaseClanMessage::BaseClanMessage;

private:
    void init() override;
    void showMessage() override;

    Ref<display::NativeTextArea> _title;
    Ref<display::NativeTextArea> _sender;
    Ref<display::BitmapTextArea> _rate;
    Ref<gpu::Image> _cup;
    Ref<TextBox> _text;
    Ref<CustomButton> _decline;
    Ref<CustomButton> _accept;
};

} // namespace mq::game

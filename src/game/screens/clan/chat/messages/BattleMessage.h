/*
 * Declares the chat view of a battle invitation, whose parts are built in init() and refilled by
 * showMessage() at each load().
 */
#pragma once

#include "game/screens/clan/chat/messages/BaseClanMessage.h"

namespace mq::game {

class TextBox;

/// An invitation to a friendly battle.
class BattleMessage final : public BaseClanMessage {
public:
    using BaseClanMessage::BaseClanMessage;

private:
    void init() override;
    void showMessage() override;
    void onJoinBattleClick();

    Ref<display::NativeTextArea> _title;
    Ref<display::NativeTextArea> _sender;
    Ref<display::NativeTextArea> _rank;
    Ref<display::BitmapTextArea> _rate;
    Ref<gpu::Image> _cup;
    Ref<TextBox> _call;
    // Disabled on the player's own invitation.
    Ref<TextFieldButton> _join;
};

} // namespace mq::game

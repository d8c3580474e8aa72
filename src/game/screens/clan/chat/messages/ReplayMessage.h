/*
 * Declares a clan chat entry that adds an icon, texts, a quoted-text box, a row for two sides with
 * a score, and two buttons to the shared message base.
 */
#pragma once

#include "game/screens/clan/chat/messages/BaseClanMessage.h"

namespace mq::game {

class TextBox;

/// A recorded battle that the clan can watch.
class ReplayMessage final : public BaseClanMessage {
public:
    using BaseClanMessage::BaseClanMessage;

private:
    void init() override;
    void showMessage() override;
    void showHeading();
    /// "You" for the reader's own share.
    std::string sharerName() const;
    void showPlayers(double top);

    // What one of the two opponents takes up in the row; the fixed array below leaves room for
    // exactly two.
    struct Side {
        Ref<gpu::Image> panel;
        Ref<display::NativeTextArea> name;
    };

    Ref<gpu::Image> _icon;
    Ref<display::NativeTextArea> _title;
    Ref<display::NativeTextArea> _description;
    Ref<TextBox> _text;
    Ref<gpu::Sprite> _playersRow;
    std::array<Side, 2> _sides;
    Ref<gpu::Image> _scorePlate;
    Ref<display::BitmapTextArea> _score;
    Ref<CustomButton> _info;
    Ref<CustomButton> _watch;
};

} // namespace mq::game

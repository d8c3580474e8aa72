#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Sprite.h"

namespace mq::game {

/// The face of the friendly-battle button, and of the button that withdraws the offer.
class BattleBtnContent final : public gpu::Sprite {
public:
    explicit BattleBtnContent(const ScreenLabels& labels);

    void showBattle(int width);
    void showCancel();

private:
    Ref<display::NativeTextArea> _title;
    Ref<display::NativeTextArea> _cancel;
};

/// The face of the request button: its caption, or the time until the next request.
class RequestCardBtnContent final : public gpu::Sprite {
public:
    RequestCardBtnContent(const ScreenLabels& labels, int width, int height);

    void showUsualState() { showTimer(false); }
    void showTimerState() { showTimer(true); }
    void setTimerValue(int seconds);

private:
    void showTimer(bool shown);

    Rectangle _face;
    Ref<display::NativeTextArea> _request;
    Ref<display::NativeTextArea> _timer;
};

/// A pin that points at a card request above or below the chat's window.
class CanSendCardPanel final : public gpu::Sprite {
public:
    explicit CanSendCardPanel(bool isTop);
};

} // namespace mq::game

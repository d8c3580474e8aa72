#pragma once

#include "game/view/transitions/ScreensAnimation.h"

namespace mq::game {

/// Slides both screens down on the way in, and up on the way back.
class DefaultAnimation final : public ScreensAnimation {
public:
    void start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone) override;

private:
    void onTimelineDone();
    void complete() override;

    Ref<tween::Timeline> _incoming;
    Ref<tween::Timeline> _outgoing;
    int _running = 0;
};

} // namespace mq::game

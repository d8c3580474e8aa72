#pragma once

#include "platform/vector/Sprite.h"

namespace mq {

/// Something to click in the log viewer. It answers a click by fading in again.
class FadingButton : public vec::Sprite {
public:
    static constexpr int ANIMATION_LENGTH = 45;

    Signal onClick;

protected:
    void init() override;

private:
    void handleClick();
    void fade();

    int _framesLeft = 0;
};

} // namespace mq

#pragma once

#include "platform/gpu/Image.h"

namespace mq::tween {
class Tween;
}

namespace mq::game {

/// The sign that pulses while the connection is lost.
class LostConnectionIcon final : public gpu::Image {
public:
    /// Starts the pulse anew, at full opacity.
    void activate();
    void deactivate();

private:
    void init() override;

    Ref<tween::Tween> _pulse;
};

} // namespace mq::game

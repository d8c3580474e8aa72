#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::game {

/// The band with the profile's heading, across the screen above what scrolls.
class PlayerScreenTitle final : public gpu::Sprite {
public:
    static constexpr int WIDTH = 1150;

    explicit PlayerScreenTitle(const ScreenLabels& labels) : _labels(labels) {}

    /// The band always spans the design width; `width` is not needed for it.
    void updateContentPosition(double width = WIDTH);

private:
    void init() override;

    ScreenLabels _labels;
    Ref<gpu::Image> _bg;
    Ref<display::NativeTextArea> _label;
};

} // namespace mq::game

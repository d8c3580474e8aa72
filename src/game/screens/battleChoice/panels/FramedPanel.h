#pragma once

#include "platform/gpu/Sprite.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

/// The frame of the two blocks that stand side by side at the top of the main screen.
class FramedPanel : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 328;

    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override { return HEIGHT; }

protected:
    /// Overrides call it first.
    void init() override;
};

} // namespace mq::game

#pragma once

#include "platform/gpu/Sprite.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

class CustomButton;
class ReplayModeManager;

/// The controls of a replay: quit, pause and speed.
class ReplaySpeedPanel final : public gpu::Sprite, public ILayoutMeasurable {
public:
    void load(const Ref<ReplayModeManager>& manager);
    void updateButtonStates();

    int baseWidth() const override { return 120; }
    int baseHeight() const override { return 375; }

private:
    void init() override;

    Weak<ReplayModeManager> _manager;
    Ref<CustomButton> _pauseButton;
    Ref<CustomButton> _speedButton;
};

} // namespace mq::game

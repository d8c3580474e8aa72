#pragma once

#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

class CustomButton;
class ReplayModeManager;

/// The controls of a replay: quit, pause and speed.
class ReplaySpeedPanel final : public gpu::Sprite, public ILayoutMeasurable {
public:
    /// Follows the manager's pause and speed for the rest of the showing.
    void load(ShowingScope& showing, const Ref<ReplayModeManager>& manager);

    int baseWidth() const override { return 120; }
    int baseHeight() const override { return 375; }

private:
    void init() override;
    void updateButtonStates();

    Weak<ReplayModeManager> _manager;
    Ref<CustomButton> _pauseButton;
    Ref<CustomButton> _speedButton;
};

} // namespace mq::game

#pragma once

#include "game/screens/battle/hud/HudLabels.h"

namespace mq::battle {
struct WorldState;
}

namespace mq::game {

/// The banner that opens the overtime, and the countdown of the last seconds before and within it. Its labels are
/// centred on x 0.
class OverTimePanel final : public gpu::Sprite {
public:
    /// A label has been added, so the panel's size has changed.
    Signal onChange;

    void renderState(const battle::WorldState& state);
    /// A banner or a number on show stays, so that a rollback does not cut it short.
    void clear();
    void resize(int hudWidth) { _baseWidth = hudWidth; }

private:
    void init() override;
    void countDown(int seconds);
    void showBanner();
    void fadeBanner();
    void removeBanner();
    void popIn(double fromScale, double seconds);

    Ref<display::NativeTextArea> _title;
    Ref<display::NativeTextArea> _description;
    Ref<display::NativeTextArea> _seconds;
    int _baseWidth = 0;
    int _lastSecond = 0;
    bool _isFirstState = true;
    bool _timeWasAdded = false;
};

} // namespace mq::game

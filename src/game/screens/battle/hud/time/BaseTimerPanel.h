#pragma once

#include "game/screens/battle/hud/HudLabels.h"
#include "platform/core/Numbers.h"
#include "platform/gpu/Image.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::battle {
struct WorldState;
}

namespace mq::game {

/// The time left in the battle, which turns red and gains a mark in the overtime. Its size for layout leaves the mark
/// out.
class BaseTimerPanel : public gpu::Sprite, public ILayoutMeasurable {
public:
    void renderState(const battle::WorldState& state);
    void clear() { showOvertime(false); }

    int baseWidth() const override { return trunc32(_bg->x() + _bg->width()); }
    int baseHeight() const override { return trunc32(_bg->height()); }

protected:
    /// Makes the parts, for the subclass to place.
    void build(const Ref<gpu::Texture>& background, Ref<display::BitmapTextArea> timeLabel, int overtimeSize);
    virtual void placeTime() = 0;

    Ref<gpu::Image> _bg;
    Ref<gpu::Image> _hourglass;
    Ref<display::BitmapTextArea> _time;
    Ref<display::NativeTextArea> _overtime;

private:
    void showOvertime(bool isOvertime);
};

} // namespace mq::game

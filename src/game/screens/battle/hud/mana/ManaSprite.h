#pragma once

#include "game/screens/battle/hud/HudLabels.h"
#include "game/screens/battle/hud/mana/ManaProgressBar.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

struct EnterFrameEvent;

/// A player's mana in one row: the icon, the count of whole points, and the bar.
class ManaSprite : public gpu::Sprite, public ILayoutMeasurable {
public:
    void load(const Ref<gpu::Texture>& icon, const ManaBarTextures& textures);
    /// The count jumps when the mana falls, and pulses to each point gained.
    void setPbValue(double mana);
    void clear() { _bar->clear(); }

    int baseWidth() const override { return _baseWidth; }
    int baseHeight() const override { return ROW_HEIGHT; }

protected:
    static constexpr int ROW_HEIGHT = 80;

    Ref<ManaProgressBar> _bar;

private:
    void playManaCountAnim();
    void showCount();
    void advance(const EnterFrameEvent& frame);

    Ref<display::BitmapTextArea> _count;
    Ref<skeletal::Armature> _manaTFshell;
    int _baseWidth = 1;
    double _mana = 0;
};

} // namespace mq::game

#pragma once

#include "game/screens/battle/hud/mana/ManaIce.h"
#include "game/screens/battle/hud/mana/ManaPbComponent.h"
#include "platform/tween/DelayedCall.h"

namespace mq::game {

/// The bar is divided into this many points and is full at exactly this value, whatever the balance allows.
inline constexpr int FULL_MANA = 10;
/// The seconds for which the mana has to stay full before the waves start.
inline constexpr double FULL_MANA_WAVE_DELAY = 0.5;

struct ManaBarTextures {
    struct Division {
        Ref<gpu::Texture> end;
        Ref<gpu::Texture> middle;
    };

    Ref<gpu::Texture> fill;
    Division grey;
    Division light;
    Division glow;
    Ref<gpu::Texture> background;
};

/// A bar of ten divisions that flashes each point as it completes, and runs a wave of glow while it is full.
class ManaProgressBar final : public gpu::Sprite {
public:
    /// The fill is empty at 0 and whole at `maxValue`.
    void setup(const ManaBarTextures& textures, double maxValue);
    void setValue(double value);
    /// Follows the battle with the ice.
    void update(const battle::WorldState& state, const battle::GameLogic& logic) { _ice->update(state, logic); }
    void clear();

private:
    void showFill(double value);
    void followFullState(double value);
    void startWave();

    Ref<gpu::Image> _fill;
    std::array<Ref<ManaPbComponent>, FULL_MANA> _divisions;
    Ref<ManaIce> _ice;
    const Ref<tween::Timeline> _wave = create<tween::Timeline>();
    tween::DelayedCall _waveStart;
    double _maxValue = 1;
    double _lastValue = 0;
    bool _isAfterFull = false;
};

} // namespace mq::game

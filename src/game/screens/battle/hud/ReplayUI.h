#pragma once

#include "game/screens/battle/hud/BaseBattleUI.h"
#include "game/screens/battle/views/CachedViewController.h"

namespace mq::game {

class BuildingBar;
class UnitBar;

/// The HUD of a replay.
class ReplayUI final : public BaseBattleUI {
public:
    void initialize(BaseScreen& owner) override;
    void renderState(const battle::WorldState& state, battle::WorldLogic& logic) override;
    void clear() override;
    /// The screen moves it together with the arena.
    const Ref<gpu::Sprite>& hpBarsLayer() const { return _hpBarsLayer; }

private:
    Ref<gpu::Sprite> _hpBarsLayer;
    Ref<CachedViewController<UnitBar>> _unitBars;
    Ref<CachedViewController<BuildingBar>> _buildingBars;
};

} // namespace mq::game

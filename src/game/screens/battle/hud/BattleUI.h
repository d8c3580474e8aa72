#pragma once

#include "game/screens/battle/hud/BaseBattleUI.h"
#include "game/screens/battle/views/CachedViewController.h"

namespace mq::game {

class BuildingBar;
class DeployTimerView;
class UnitBar;

/// The HUD of a battle that the player fights.
class BattleUI final : public BaseBattleUI {
public:
    void initialize(BaseScreen& owner) override;
    void renderState(const battle::WorldState& state, battle::WorldLogic& logic) override;
    void clear() override;
    /// Opens the exit dialog.
    void onQuitClick();

private:
    Ref<gpu::Sprite> _hudSprite;
    Ref<CachedViewController<UnitBar>> _unitBars;
    Ref<CachedViewController<DeployTimerView>> _deployClocks;
    Ref<CachedViewController<BuildingBar>> _buildingBars;
};

} // namespace mq::game

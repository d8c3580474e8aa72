#pragma once

#include "game/screens/battle/hud/BaseBattleUI.h"
#include "game/screens/battle/views/CachedViewController.h"

namespace mq::game {

class BuildingBar;
class ReplayCardsPanel;
class ReplaySpeedPanel;
class ReplayTimerPanel;
class ScorePanel;
class UnitBar;

/// The HUD of a replay: both players' cards and mana, and the playback controls.
class ReplayUI final : public BaseBattleUI {
public:
    ReplayUI() : BaseBattleUI(45) {}

    void initialize(BaseScreen& owner) override;
    void load() override;
    void renderState(const battle::WorldState& state, battle::WorldLogic& logic) override;
    void clear() override;

    /// The screen moves it together with the arena.
    const Ref<gpu::Sprite>& hpBarsLayer() const { return _hpBarsLayer; }

private:
    void init() override;
    void updateLayout() override;

    Ref<gpu::Sprite> _hpBarsLayer;
    Ref<CachedViewController<UnitBar>> _unitBars;
    Ref<CachedViewController<BuildingBar>> _buildingBars;
    Ref<ReplayTimerPanel> _timer;
    Ref<ReplaySpeedPanel> _controls;
    Ref<ScorePanel> _score;
    Ref<ReplayCardsPanel> _bottomStrip;
    Ref<ReplayCardsPanel> _topStrip;
};

} // namespace mq::game

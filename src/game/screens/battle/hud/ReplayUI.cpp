#include "game/screens/battle/hud/ReplayUI.h"

#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/views/BuildingBar.h"
#include "game/screens/battle/views/UnitBar.h"

namespace mq::game {

void ReplayUI::initialize(BaseScreen& owner)
{
    _hpBarsLayer = addChild(create<gpu::Sprite>());
    BaseBattleUI::initialize(owner);
    _unitBars = create<CachedViewController<UnitBar>>(_hpBarsLayer, screen->renderInfo);
    _buildingBars = create<CachedViewController<BuildingBar>>(_hpBarsLayer, screen->renderInfo);
}

void ReplayUI::renderState(const battle::WorldState& state, battle::WorldLogic&)
{
    _unitBars->update(state, state.gameState->units);
    _buildingBars->update(state, state.gameState->buildings);
}

void ReplayUI::clear()
{
    _unitBars->clear();
    _buildingBars->clear();
}

} // namespace mq::game

#include "game/screens/battle/hud/BattleUI.h"

#include "game/GUI/windows/WindowsHelper.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/views/BuildingBar.h"
#include "game/screens/battle/views/DeployTimerView.h"
#include "game/screens/battle/views/UnitBar.h"

namespace mq::game {

void BattleUI::initialize(BaseScreen& owner)
{
    _hudSprite = addChild(create<gpu::Sprite>());
    BaseBattleUI::initialize(owner);
    _unitBars = create<CachedViewController<UnitBar>>(_hudSprite, screen->renderInfo);
    _deployClocks = create<CachedViewController<DeployTimerView>>(_hudSprite, screen->renderInfo);
    _buildingBars = create<CachedViewController<BuildingBar>>(_hudSprite, screen->renderInfo);
}

void BattleUI::renderState(const battle::WorldState& state, battle::WorldLogic&)
{
    _unitBars->update(state, state.gameState->units);
    _deployClocks->update(state, state.gameState->clientLogger.deployEvents);
    _buildingBars->update(state, state.gameState->buildings);
}

void BattleUI::clear()
{
    _unitBars->clear();
    _deployClocks->clear();
    _buildingBars->clear();
}

void BattleUI::onQuitClick()
{
    WindowsHelper::showBattleExitWindow();
}

} // namespace mq::game

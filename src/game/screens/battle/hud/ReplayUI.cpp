/*
 * Composes the replay HUD from bars, timer, score, card strips and speed controls, and passes each
 * battle state on to them. The sprites come from init(), while the bar caches follow in
 * initialize(); renderState() and clear() use those caches, so initialize() must have run before
 * either.
 */
#include "game/screens/battle/hud/ReplayUI.h"

#include "game/module/modeManagers/ReplayModeManager.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/hud/ScorePanel.h"
#include "game/screens/battle/hud/replay/ReplayCardsPanel.h"
#include "game/screens/battle/hud/replay/ReplaySpeedPanel.h"
#include "game/screens/battle/hud/replay/ReplayTimerPanel.h"
#include "game/screens/battle/views/BuildingBar.h"
#include "game/screens/battle/views/UnitBar.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void ReplayUI::init()
{
    // Added first, so the bars are drawn beneath the panels.
    _hpBarsLayer = addChild(create<gpu::Sprite>());
    _timer = addChild(create<ReplayTimerPanel>());
    _controls = addChild(create<ReplaySpeedPanel>());
    _score = addChild(create<ScorePanel>(true));
    _bottomStrip = addChild(create<ReplayCardsPanel>(true));
    _topStrip = addChild(create<ReplayCardsPanel>(false));
}

void ReplayUI::initialize(BaseScreen& owner)
{
    BaseBattleUI::initialize(owner);
    // The caches need the layer from init() and the screen's renderInfo, so neither can be built
    // before these exist.
    _unitBars = create<CachedViewController<UnitBar>>(_hpBarsLayer, screen->renderInfo);
    _buildingBars = create<CachedViewController<BuildingBar>>(_hpBarsLayer, screen->renderInfo);
}

void ReplayUI::load()
{
    BaseBattleUI::load();
    _controls->load(showing(), ReplayModeManager::instance());
}

void ReplayUI::renderState(const battle::WorldState& state, battle::WorldLogic& logic)
{
    BaseBattleUI::renderState(state, logic);
    _unitBars->update(state, state.gameState->units);
    _buildingBars->update(state, state.gameState->buildings);
    _timer->renderState(state);
    _score->renderState(logic);
    _bottomStrip->renderState(state, logic.gameLogic);
    _topStrip->renderState(state, logic.gameLogic);
}

// Timer and score are left alone here, as the next renderState() gives them fresh values.
void ReplayUI::clear()
{
    _unitBars->clear();
    _buildingBars->clear();
    _bottomStrip->clear();
    _topStrip->clear();
    BaseBattleUI::clear();
}

void ReplayUI::updateLayout()
{
    const LayoutBox hud(0, 0, baseWidth(), baseHeight());
    LayoutUtil::moveToSameRight(_timer, hud);
    // Timer and score share the right edge; the score's wider gap in a replay leaves the middle to
    // the timer.
    LayoutUtil::moveToSameCenterY(_timer, hud, 20);
    LayoutUtil::moveToSameCenterY(_controls, hud);
    LayoutUtil::moveToSameRight(_score, hud);
    LayoutUtil::moveToSameCenterY(_score, hud);
    // The strip is resized before it is aligned, so that the alignment uses its final size. The
    // top strip is only resized and keeps its own position.
    _bottomStrip->resize(hud.width());
    LayoutUtil::moveToSameBottom(_bottomStrip, hud);
    _topStrip->resize(hud.width());
    BaseBattleUI::updateLayout();
}

} // namespace mq::game

/*
 * Shows a clock whose hand is set from game time on each update instead of playing by itself.
 * load() builds it just for plays that place units; otherwise `_clock` stays empty and update()
 * hides the view. Hidden is also what isReadyToDie() reports, so a finished timer is not kept for
 * a death.
 */
#include "game/screens/battle/views/DeployTimerView.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/gfx/Textures.h"
#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/screens/battle/views/DeployEvents.h"

namespace mq::game {

void DeployTimerView::load(const battle::DeployEvent& event, const Ref<RenderInfo>& renderInfo)
{
    _lastStamp = renderInfo->gameTime();
    if (!placesUnits(event, *renderInfo->gameLogic))
        return;
    _startTime = event.timeStamp;
    _deployTime = deployTimeOf(event, *renderInfo->gameLogic);
    setPosition(renderInfo->viewPort->logicToView(event.x, event.y));

    _clock = AssetsByUnit::getAsset("Main")->createFastArmature("mc/clock_" +
                                                                std::string(AnimUtil::colorByOwner(event.owner)));
    _clock->animation().gotoAndStop("ani1");

    constexpr double BACK_SIZE = 45;
    const Ref<gpu::Image> back = addChild(create<gpu::Image>(GameSYS::textures->bg.vfx_battle_01_02()));
    back->readjustSize(BACK_SIZE, BACK_SIZE);
    back->alignPivot();
    // The clock is added after its backing and so is drawn over it; the backing is then centred on
    // the clock's bounds.
    back->setPosition(addChild(_clock->display())->bounds().center());
}

void DeployTimerView::update(const battle::WorldState& state)
{
    _lastStamp = state.timeManager.gameTime;
    const double deployPassed = _lastStamp - _startTime;
    setVisible(_clock && deployPassed < _deployTime);
    // Visible implies that `_clock` exists and the fraction is below 1: 250 ms into a deploy of
    // 1000 gives 0.25.
    if (visible())
        _clock->animation().gotoAndStop("ani1", 0, deployPassed / _deployTime);
}

} // namespace mq::game

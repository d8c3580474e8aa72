/*
 * Plays a tinted flash once at the place of a deploy event. load() decides whether there is a
 * flash at all; without one _armature stays null, and update() then only keeps the time. When the
 * clip completes, its handler hides the view.
 */
#include "game/screens/battle/views/SpawnView.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/screens/battle/views/DeployEvents.h"

namespace mq::game {

void SpawnView::load(const battle::DeployEvent& event, const Ref<RenderInfo>& renderInfo)
{
    const battle::GameLogic& logic = *renderInfo->gameLogic;
    _lastStamp = renderInfo->gameTime();
    if (!placesUnits(event, logic))
        return;

    constexpr double TINT = 200;
    _armature = AssetsByUnit::getAsset("top VFX")->createFastArmature("white");
    _armature->setManualColorTransform(AnimUtil::isOwn(event.owner) ? gpu::ColorTransform{.blueOffset = TINT}
                                                                    : gpu::ColorTransform{.redOffset = TINT});
    _armature->onComplete.addHandler({this, &SpawnView::hide});
    addChild(_armature->display());
    setScale(AnimUtil::artLib(event.libId).dsEffectSize);
    setPosition(renderInfo->viewPort->logicToView(event.x, event.y));

    // The flash ends with the deploy at the latest, so a view that is made late shows only its end, or nothing.
    const double length = _armature->animation().gotoAndPlay("0", {.playTimes = 1})->totalTime();
    // In seconds, like the clip's length. With a clip of 0.8 and 0.3 left of the deploy, the clip
    // skips 0.5 and plays its last 0.3. If the deploy ended 0.2 ago, it is advanced by 1.0, which
    // is past its end.
    const double remaining = (event.timeStamp + deployTimeOf(event, logic) - _lastStamp) / 1000;
    if (remaining < length)
        _armature->advanceTime(length - remaining);
}

void SpawnView::update(const battle::WorldState& state)
{
    if (_armature)
        _armature->advanceTime((state.timeManager.gameTime - _lastStamp) / 1000);
    _lastStamp = state.timeManager.gameTime;
}

} // namespace mq::game

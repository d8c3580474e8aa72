/*
 * Plays a pooled clip over a dying unit and fades the unit's own animation meanwhile. load() takes
 * the clip from its pool, update() drives the clip and the fade until the clip's period has
 * passed, and clear() returns the clip, so each load() needs one clear(). The caller adds
 * display() to the scene itself.
 */
#include "game/screens/battle/views/UnitDeathAnimation.h"

#include "frameworks/skeletal/StarMC.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/StarMCPool.h"
#include "game/lib/AssetLibrary.h"
#include "game/screens/battle/AnimUtil.h"
#include "platform/tween/Ease.h"

namespace mq::game {

void UnitDeathAnimation::load(Ref<gpu::DisplayObject> parentAnimation, std::string_view owner,
                              const battle::UnitLibItem& kind)
{
    const std::string symbol =
        kind.isBuildingOrTower ? "bld_blow/vfx" : "unit_blow_" + std::string(AnimUtil::colorByOwner(owner)) + "/vfx";
    _parentAnimation = std::move(parentAnimation);
    _pool = GameSYS::assets->getSimpleMCPool(AssetLibrary::instance()->getItemByName("top VFX"),
                                             AssetLibItem::COLOR_NONE, symbol);
    _mc = _pool->pop();
    _mc->display()->setScale(kind.dsEffectSize);
    _mc->gotoAndPlay("ani1", {.playTimes = 1});
    // A pooled clip still shows the last frame of its previous blow.
    _mc->advanceTime(0);
}

bool UnitDeathAnimation::update(int elapsed)
{
    constexpr double FADE_TIME = 400;
    _time += elapsed;
    _mc->advanceTime(elapsed / 1000.0);
    if (_time / 1000.0 >= _mc->period())
        return false;
    // The fade is complete at 400 ms, and the cap keeps the unit invisible for the rest of a
    // longer clip. At 100 ms the ease is given 0.25.
    _parentAnimation->setAlpha(1 - tween::applyEase(tween::DEFAULT_EASE, std::min(_time / FADE_TIME, 1.0)));
    return true;
}

void UnitDeathAnimation::clear()
{
    _mc->display()->removeFromParent();
    _mc = _pool->push(_mc);
}

Ref<gpu::DisplayObject> UnitDeathAnimation::display() const
{
    return _mc->display();
}

} // namespace mq::game

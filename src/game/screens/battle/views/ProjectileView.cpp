/*
 * Shows one projectile of the battle as a flying animation. load() takes an animation from
 * AssetsByUnit, and launch() derives its offsets, angle and times from the recorded launch. From
 * then on update() only moves the animation to the projectile's place and passes on the elapsed
 * time. Once the projectile has gone, prepareToDie() plays the impact until the animation says it
 * is done, and clear() hands the animation back and resets the view for the next load().
 */
#include "game/screens/battle/views/ProjectileView.h"

#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/screens/battle/animations/BaseProjectileAnimation.h"
#include "game/screens/battle/animations/DirectionalAnimation.h"

namespace mq::game {

namespace {

/// The log keeps only the latest launches; a shot that it has forgotten starts anew from where it is.
battle::ProjectileLaunchData launchOf(const battle::Projectile& projectile, const Ref<battle::Unit>& target,
                                      const RenderInfo& renderInfo)
{
    if (const auto logged = renderInfo.gameState->clientLogger.getProjectileLauchData(projectile.id))
        return *logged;
    battle::Dot to = target ? *target : battle::Dot(projectile.targetX, projectile.targetY);
    if (std::isnan(to.x) || std::isnan(to.y))
        to = {};
    // The launch time is now, so launch() gets a `timeFlown` of 0 and a path that covers only the
    // rest of the way.
    return {projectile.id, projectile.sourceUnitLibId, projectile.x, projectile.y, to.x, to.y, renderInfo.gameTime()};
}

} // namespace

void ProjectileView::load(const battle::Projectile& projectile, const Ref<RenderInfo>& renderInfo)
{
    id = projectile.id;
    _vp = renderInfo->viewPort;
    _lastStamp = renderInfo->gameTime();
    _anim = AssetsByUnit::getAnimationByProjectile(trunc32(projectile.sourceUnitLibId),
                                                   AnimUtil::colorByOwner(projectile.owner));
    // A shooter without an animation gets a plain base animation, which is not launched, so that
    // the other methods can use _anim without a check.
    if (_anim)
        launch(projectile, renderInfo);
    else
        _anim = create<BaseProjectileAnimation>();
}

void ProjectileView::launch(const battle::Projectile& projectile, const Ref<RenderInfo>& renderInfo)
{
    const battle::GameLogic& logic = *renderInfo->gameLogic;
    const Ref<battle::Unit> target = logic.getTargetById(projectile.target);
    const battle::ProjectileLaunchData data = launchOf(projectile, target, *renderInfo);
    const battle::FirePoint& firePoint = AnimUtil::artLib(data.unitLibId).firePoint;
    // In field units, for the angle at the fire point and the flight time. `way` below is the same
    // flight on the screen, from the fire point to the body, and gives the angle that is drawn.
    const battle::Dot path(data.toX - data.fromX, data.toY - data.fromY);

    // A body is above its feet on the screen, whichever way the field is turned.
    const double bodyHeight = target ? logic.libByUnit(*target).animationHeight : 0;
    const Point finishOffset{0, std::isnan(bodyHeight) ? 0 : -bodyHeight};
    const Point start = _vp->logicToView(data.fromX, data.fromY) + Point{firePoint.dx, firePoint.dy};
    const Point way = _vp->logicToView(data.toX, data.toY) + finishOffset - start;

    // The last argument marks a flight no longer than twice the fire point's radius: with a radius
    // of 20, a way of 40 or less on the screen.
    _anim->load(this, renderInfo, projectile, trunc32(projectile.sourceUnitLibId),
                AnimUtil::colorByOwner(projectile.owner), way.length() <= 2 * firePoint.radius);
    _anim->launch({.startOffset = firePoint.getPointFromAngle(path.angle(), _vp->isFlipped()),
                   .finishOffset = finishOffset,
                   .position = _vp->dotToPoint(projectile),
                   .angle = DirectionalAnimation::quantizeAngle(std::atan2(way.y, way.x), false),
                   .flightTime = path.getLength() / projectile.speed,
                   .timeFlown = renderInfo->gameTime() - data.launchedAt});
}

void ProjectileView::update(const battle::WorldState& state)
{
    update(state, state.gameState->projectileById(id));
}

void ProjectileView::update(const battle::WorldState& state, const Ref<battle::Projectile>& projectile)
{
    const Point position = _vp->dotToPoint(*projectile);
    _anim->setPosition(position);
    _anim->update(trunc32(state.timeManager.gameTime - _lastStamp), position);
    _lastStamp = state.timeManager.gameTime;
}

bool ProjectileView::isReadyToDie() const
{
    return _anim->isReadyToDie();
}

void ProjectileView::prepareToDie(const battle::WorldState& state)
{
    // The first step of dying counts from the last update and each later one from the step before,
    // so no time is played twice. After an update at 1000, calls at 1050 and 1080 pass 50 and 30.
    _anim->prepareToDie(trunc32(state.timeManager.gameTime - _lastDeathStamp.value_or(_lastStamp)));
    _lastDeathStamp = state.timeManager.gameTime;
}

void ProjectileView::clear()
{
    _anim->clear();
    // This leaves _anim null, so update() and isReadyToDie() must not be called again before the
    // next load().
    AssetsByUnit::pushProjectileAnimation(std::exchange(_anim, nullptr));
    // What the next load() does not set.
    _vp = nullptr;
    _lastDeathStamp.reset();
    id = NaN;
}

Ref<gpu::DisplayObject> ProjectileView::display()
{
    return _anim;
}

} // namespace mq::game

/*
 * Turns a shot along the path on which it is drawn, if it rotates, and puts the burst at the
 * logged hit point. Launching records the first drawn place, and each later step is measured from
 * the one before.
 */
#include "game/screens/battle/animations/projectiles/CommonProjectileAnimation.h"

namespace mq::game {

void CommonProjectileAnimation::launch(const ProjectileFlight& flight)
{
    FlyingProjectileAnimation::launch(flight);
    _lastDrawnAt = flight.position + offset();
    if (_rotates)
        pointAlong(*_shot->display(), polar(1, flight.angle));
}

void CommonProjectileAnimation::update(int elapsed, Point position)
{
    FlyingProjectileAnimation::update(elapsed, position);
    // Without elapsed time the step may be zero and have no direction.
    if (_rotates && elapsed > 0) {
        const Point drawnAt = position + offset();
        pointAlong(*_shot->display(), drawnAt - std::exchange(_lastDrawnAt, drawnAt));
    }
}

void CommonProjectileAnimation::onArrived()
{
    const auto& hits = renderInfo->gameState->clientLogger.projectileHits;
    const auto hit = std::ranges::find(hits, projectileId, &battle::ProjectileHitData::id);
    // If the log holds no such hit, the projectile's own place serves.
    const Point ground = hit == hits.end() ? position() : renderInfo->viewPort->logicToView(hit->x, hit->y);
    renderInfo->topLayer->addChild(_ending)->setPosition(ground + offset());
}

} // namespace mq::game

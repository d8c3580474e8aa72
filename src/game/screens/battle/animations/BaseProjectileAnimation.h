#pragma once

#include "game/screens/battle/RenderInfo.h"

namespace mq::game {

class ProjectileView;

/// How a shot flies, as seen when its view is made. Places are in view units, times in battle milliseconds.
struct ProjectileFlight {
    /// From the projectile's place on the ground to where it is drawn: at the muzzle, and on the target's body.
    Point startOffset;
    Point finishOffset;
    Point position;
    /// From the muzzle to the target, in radians, snapped to 30 degrees.
    double angle = 0;
    double flightTime = 0;
    double timeFlown = 0;
};

/// The look of one shot from its launch to its impact; this class itself shows nothing. Its view keeps it at the
/// projectile's place on the ground.
class BaseProjectileAnimation : public gpu::Sprite {
public:
    Ref<RenderInfo> renderInfo;
    /// "blue" or "red"; empty until it has been loaded.
    std::string color;
    Weak<ProjectileView> view;
    /// The shooter's kind.
    int unitLibId = 0;
    /// The target is too near the muzzle for a flight to be drawn.
    bool targetInRadius = false;
    double projectileId = NaN;

    virtual void load(const Ref<ProjectileView>& projectileView, const Ref<RenderInfo>& info,
                      const battle::Projectile& projectile, int sourceUnitLibId, std::string_view ownerColor,
                      bool isTargetInRadius)
    {
        view = projectileView;
        renderInfo = info;
        projectileId = projectile.id;
        unitLibId = sourceUnitLibId;
        color = ownerColor;
        targetInRadius = isTargetInRadius;
    }
    virtual void launch(const ProjectileFlight&) {}
    virtual void update(int /*elapsed*/, Point /*position*/) {}
    virtual void clear() {}
    /// Replaces update() from the moment the projectile has arrived, until the animation is ready to die.
    virtual void prepareToDie(int /*elapsed*/) {}
    virtual bool isReadyToDie() const { return true; }
};

} // namespace mq::game

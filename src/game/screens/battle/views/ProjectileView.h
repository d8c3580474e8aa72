#pragma once

#include "game/screens/battle/views/ICachedView.h"

namespace mq::game {

class BaseProjectileAnimation;

/// A shot on the arena. It works out the flight once, and then keeps its animation at the projectile's place.
class ProjectileView final : public Object, public ICachedView {
public:
    double id = NaN;

    void load(const battle::Projectile& projectile, const Ref<RenderInfo>& renderInfo);
    void update(const battle::WorldState& state) override;
    /// The same with the view's projectile as the state holds it.
    void update(const battle::WorldState& state, const Ref<battle::Projectile>& projectile);
    double timeStamp() const override { return _lastStamp; }
    bool isReadyToDie() const override;
    void prepareToDie(const battle::WorldState& state) override;
    void clear() override;
    /// A crowd fires several shots a frame, and each would otherwise be a new view.
    bool canLoadAgain() const override { return true; }
    Ref<gpu::DisplayObject> display() override;

private:
    void launch(const battle::Projectile& projectile, const Ref<RenderInfo>& renderInfo);

    Ref<ViewPort> _vp;
    Ref<BaseProjectileAnimation> _anim;
    double _lastStamp = 0;
    /// The game time up to which the impact has been played.
    std::optional<double> _lastDeathStamp;
};

} // namespace mq::game

#pragma once

#include "game/screens/battle/animations/BaseProjectileAnimation.h"
#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

/// A shot whose clip drifts from the muzzle's height to the target's as it flies, and that ends in an effect.
class FlyingProjectileAnimation : public BaseProjectileAnimation {
public:
    FlyingProjectileAnimation(Ref<display::StarMC> shot, Ref<display::MultiAtlasMC> ending)
        : _shot(std::move(shot)), _ending(std::move(ending))
    {
    }

    void launch(const ProjectileFlight& flight) override;
    void update(int elapsed, Point position) override;
    void prepareToDie(int elapsed) override;
    bool isReadyToDie() const override { return _ending->parent() && !_ending->visible(); }
    void clear() override { _ending->removeFromParent(); }

protected:
    void init() override { addChild(_shot->display()); }
    /// Attaches and places the ending, when the shot has arrived.
    virtual void onArrived() = 0;

    /// From the projectile's place on the ground to where the shot is drawn now.
    Point offset() const;

    const Ref<display::StarMC> _shot;
    const Ref<display::MultiAtlasMC> _ending;

private:
    ProjectileFlight _flight;
};

} // namespace mq::game

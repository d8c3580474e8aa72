#pragma once

#include "game/screens/battle/RenderInfo.h"

namespace mq::game {

/// The view of one entity of the battle, kept by a CachedViewController. Each kind also has
/// `load(const Entity&, const Ref<RenderInfo>&)`, which is called once, right after its creation.
class ICachedView {
public:
    virtual ~ICachedView() = default;

    /// The game time of the last update. A view that also sets it while dying is not advanced twice at one time.
    virtual double timeStamp() const = 0;
    /// It has nothing more to show once its entity has gone.
    virtual bool isReadyToDie() const = 0;
    /// Replaces update() after the entity's death, until the view is ready to die.
    virtual void prepareToDie(const battle::WorldState& state) = 0;
    /// Gives back what it borrowed. The view is not used again, unless it can load another entity.
    virtual void clear() = 0;
    /// After clear(), load() may give it the entity of another id: its kind comes and goes many times a second.
    virtual bool canLoadAgain() const { return false; }
    virtual void update(const battle::WorldState& state) = 0;
    virtual Ref<gpu::DisplayObject> display() = 0;
};

/// A view that is its own display.
class CachedSprite : public gpu::Sprite, public ICachedView {
public:
    double timeStamp() const final { return _lastStamp; }
    Ref<gpu::DisplayObject> display() final { return this; }

protected:
    double _lastStamp = 0;
};

} // namespace mq::game

#pragma once

#include "game/screens/battle/RenderInfo.h"

namespace mq::game {

class UnitView;

/// The look of one troop, building or spell. AssetsByUnit hands it out for one unit after another: load(), the calls
/// of each frame, clear(). Times are battle milliseconds.
///
/// In a frame the view calls setDirection(), the notifications, update() and setColorTransform(), in that order.
class BaseUnitAnimation : public gpu::Sprite {
public:
    Ref<RenderInfo> renderInfo;
    int unitId = 0;
    Ref<const battle::UnitLibItem> unitLib;
    /// "blue" or "red".
    std::string color;
    /// Empty in the placement preview.
    Weak<UnitView> view;

    /// Overrides call this first, then attach and restart their clips.
    virtual void load(const Ref<UnitView>& unitView, int id, const Ref<const battle::UnitLibItem>& kind,
                      const Ref<RenderInfo>& info, std::string_view ownerColor)
    {
        view = unitView;
        unitId = id;
        unitLib = kind;
        renderInfo = info;
        color = ownerColor;
    }
    /// After onDeath() it is called with a null unit until the animation is ready to die.
    virtual void update(const battle::Unit* /*unit*/, int /*elapsed*/) {}
    /// A new attack cycle has begun.
    virtual void onAttackStarted() {}
    /// The attack clip is due, and starts that far in so that its hit meets the battle's.
    virtual void onAttackReallyStarted(int /*startOffset*/) {}
    virtual void onDeath() {}
    /// Takes a vector in field units; the unit is null in the placement preview.
    virtual void setDirection(double /*dx*/, double /*dy*/, bool /*flipped*/, const battle::Unit* /*unit*/) {}
    virtual void onStartedMoving() {}
    virtual void onStopped() {}
    /// Drops what belongs to this unit, and takes its clips out of the shared layers.
    virtual void clear() {}
    /// None restores the plain look.
    virtual void setColorTransform(const std::optional<gpu::ColorTransform>&) {}
    virtual bool isReadyToDie() const { return true; }
    /// The attack cycle has just run out.
    virtual void doneAttack() {}
    virtual double getAttackAnimDuration() const { return 0; }
    /// False when it plays a death effect of its own instead of the common one.
    virtual bool isUsualDeathAnim() const { return true; }
};

} // namespace mq::game
